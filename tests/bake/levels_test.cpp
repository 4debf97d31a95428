/*
 * Bakes small level files, made of one fixed chapter plus a few lines per case, and checks both
 * what comes out and what is refused. Good levels are written to XML and read back through the
 * game's own mapper, so the expectations hold for what the game receives. Bad lines must throw a
 * bake::Error; the cases for level 1 also check the reported line, which ties them to the length
 * of the shared chapter text. At the end the baker's table of goals is held against the kinds the
 * game counts.
 */
#include "bake/levels/goal_kinds.h"
#include "bake/levels/level_checks.h"
#include "engine/xml/xml_mapper.h"
#include "events/objective_manager.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

constexpr const char* CHAPTER = R"(meter 9
moves 20
odds blue:1 green:1 red:1 purple:1 dice_1:1 corn:1
offer bomb time* hyperstar
border straw 3
goal score 100
goal matches 1
goal matches 2
level 1
)";
// Opens with a line break, so a case's lines need none at their end, and closes with one, so lines
// appended for level 2 start cleanly.
constexpr const char* LAST_LEVEL = R"(
level 2
board _...... ....... ....... ....... ....... ....... .......
odds bonus:20
boss Tin Man pivot=10,20 win=cheer_,3,4
)";
constexpr int FIRST_OWN_LINE = 10;
constexpr int LAST_LEVEL_LINE = 11;

// The first text goes into level 1, the last into level 2. Either the parser or the checks that
// follow may throw.
std::vector<bake::LevelSource> bakeWith(const std::string& first, const std::string& last = "") {
    bake::Phrases phrases;
    for (const char* name : {"score", "matches", "all_bricks", "gem_rock", "pickup_garden_item", "pickup_border_item"})
        phrases[std::string("objective_") + name];
    // The subscript alone creates the entry; an empty phrase is enough here. There is none for
    // gem_red, on which the "no phrase" case depends.
    phrases["ozChapter2BonusTitle"];
    auto levels =
        bake::parseLevels("a.levels", CHAPTER + first + LAST_LEVEL + last, books::findChapter("ChapterOz2"), phrases);
    bake::checkLevels(levels);
    return levels;
}

LevelDefinitions asTheGameReadsIt(const bake::LevelSource& level) {
    return readXml<LevelDefinitions>(XmlDocument(writeXml(level.file), level.id));
}

// A level's own goal lines replace the chapter's as a set, so a main goal needs two more beside
// it. The closing line break lets a case append further lines.
std::string goals(const std::string& main) {
    return "goal " + main + "\ngoal score 1\ngoal score 2\n";
}

} // namespace

TEST(BakeLevels, ALevelIsItsChaptersDefaultsAndItsOwnLines) {
    const auto levels = bakeWith("time 60\nodds corn:0 axe:3\nborder bare 5(hop)\ngarden kalidah 2(1-3)\n"
                                 "board R=red@powerup_bomb\n  R.....X ....... ....... ....... ....... ....... .2.....");
    // The chapter's six odds lose corn and gain axe, which makes six again. The time limit turns
    // the chapter's 20 moves into 0.
    LevelDefinitions first = asTheGameReadsIt(levels[0]);
    const ChapterLevel& settings = first.chapterLevel;
    EXPECT_THAT(std::pair(settings.moves, settings.time), Pair(0, 60));
    EXPECT_EQ(settings.recommendedPowerup, "powerup_time");
    EXPECT_THAT(settings.spawnOdds.gems, AllOf(SizeIs(6), Contains(FieldsAre("axe", 3, ""))));
    EXPECT_EQ(first.chapterLevel.getMainObjective()->id, "a21");
    EXPECT_THAT(settings.gemBoard->cell(0, 6), FieldsAre(GemIds::RED, false, "powerup_bomb"));
    EXPECT_EQ(settings.gemBoard->cell(6, 6).kind, GemIds::BLOCK);
    EXPECT_EQ(settings.destroyableLayer.hits(1, 0), 2);
    EXPECT_EQ(first.spacePoints.borderSpace.slot[3].type, "");
    EXPECT_TRUE(first.spacePoints.borderSpace.slot[5].isHop());
    EXPECT_THAT(first.spacePoints.gardenSpace.slot[2],
                FieldsAre(2, "kalidah", 200, 320, 472, 70, 683, ElementsAre("1", "2", "3")));

    // Level 2 has no border line and keeps the chapter's straw in slot 3, which level 1's own
    // border line removed.
    const LevelDefinitions last = asTheGameReadsIt(levels[1]);
    EXPECT_EQ(last.spacePoints.borderSpace.slot[3].type, "straw");
    EXPECT_EQ(last.bonusConfig->characterConfig.name, "Tin Man");
    EXPECT_THAT(last.bonusConfig->characterConfig.hit, FieldsAre("b02ch02_bonus_hit_", 10, 20));
    EXPECT_THAT(last.bonusConfig->characterConfig.win, FieldsAre("cheer_", 3, 4));
}

// Mistakes that belong to the level as a whole are reported at its "level" line, 9 or 11, the
// others at the line that holds them. For instance, "red:0 axe:1" leaves three of the chapter's
// four colours, as axe is none.
TEST(BakeLevels, WhatCannotBePlayedStopsTheBakeAtItsLine) {
    const struct {
        std::string lines;
        const char* message;
        int line = FIRST_OWN_LINE;
    } cases[] = {
        {"moves 0", "moves or time", 9},
        {"mvoes 3", "no \"mvoes\""},
        {"moves 3 stars=2", "no option"},
        {"board ....... .......", "seven rows"},
        {"board ...XXXX XXXXXXX XXXXXXX ..XX..X ..XX..X XXXXXXX .LL.XXX", "no room for a move"},
        {"board X...... ....... ....... ....... ....... ....... .......\n"
         "bricks 1...... ....... ....... ....... ....... ....... .......",
         "under a block"},
        {"odds red:0 axe:1", "four of them colours"},
        {"odds corn:0 dice_3:1", "fills the meter"},
        {"goal score 5", "three goals", 9},
        {goals("fillcount 1"), "does not count"},
        {goals("gem_red 1"), "no phrase"},
        {goals("score 0"), "above 0"},
        {goals("all_bricks 1"), "only 0 of 1"},
        {goals("gem_rock 2") + "board O...... ....... ....... ....... ....... ....... .......", "only 1 of 2"},
        {goals("pickup_garden_item 6") + "garden mushroom 1(2) 2", "only 5 of 6"},
        {goals("pickup_border_item 2") + "garden crate 1(4)\nborder dirt 4 5", "only 1 of 2"},
        {"border straw 9-11", "slot 10 must stay free"},
        {"border empty 1", "cannot stand in the border"},
        {"border straw 40", "no free slot 40"},
        {"garden teapot 1(0,3)", "that holds a cup"},
        {"garden flamingo 1(0,1)", "that holds a flamingo"},
        {"garden spider 1(40)", "must name a border slot"},
        {"garden kalidah 1(2-4)", "its own slot"},
        {"garden kalidah 1(1-4)\ngarden crow 4", "no bare slot 4"},
        {"boss Lion pivot=1,1", "only a chapter's last level"},
        {"board _...... ....... ....... ....... ....... ....... .......", "main goal of ChapterOz21", LAST_LEVEL_LINE},
    };
    for (const auto& [lines, message, line] : cases)
        EXPECT_THAT(([&, lines = lines] { bakeWith(lines); }),
                    ThrowsMessage<bake::Error>(
                        AllOf(StartsWith("a.levels:" + std::to_string(line) + ": "), HasSubstr(message))))
            << lines;
}

TEST(BakeLevels, ALastLevelCannotLeanOnTheMetersCues) {
    // Two crows satisfy a goal of three on level 1, but on the last level they count for only 2.
    const std::string crows = goals("pickup_garden_item 3") + "garden crow 1 2";
    EXPECT_NO_THROW(bakeWith(crows));

    const std::pair<std::string, const char*> cases[] = {
        {crows, "only 2 of 3"},
        {"meter hidden", "visible meter"},
        {"odds bonus:0", "bonus odds"},
        {"script chaseBuck,15,5", "no chase or herd"},
        {"garden cattle 1", "no chase or herd"},
        {"level 3", "only a chapter's last level"},
    };
    for (const auto& [lines, message] : cases)
        EXPECT_THAT(([&, lines = lines] { bakeWith("", lines); }), ThrowsMessage<bake::Error>(HasSubstr(message)))
            << lines;
}

TEST(BakeLevels, TheGameCountsEveryKindOfGoal) {
    // The score is not among COUNTED_KINDS and has to be added by hand.
    std::vector<std::string_view> counted{events::ObjectiveManager::SCORE.name};
    for (const auto& event : events::ObjectiveManager::COUNTED_KINDS)
        counted.push_back(event.name);
    for (const bake::GoalKind& kind : bake::GOAL_KINDS)
        EXPECT_THAT(counted, Contains(std::string(bake::OBJECTIVE_PREFIX) + kind.name));
}
