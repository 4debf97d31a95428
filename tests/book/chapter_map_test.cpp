/*
 * Checks the map of levels on a chapter's page: which nodes are open, where the portrait stands
 * and what a tap on a node leads to. The parameterised tests run on a tablet and on a phone, each
 * with a game newly started by SetUp. They write level states or scores into the save, open the
 * book and compare the page with the save after the animations. The last test needs no game and
 * reads a path's XML directly.
 */
#include "book/map/character_portrait.h"
#include "book_test.h"
#include "engine/xml/xml_mapper.h"
#include "events/blocked_panel.h"
#include "events/chapter_path.h"
#include "events/game.h"
#include "events/interface_events.h"
#include "models/chapter_path_element.h"
#include "models/level/level_definitions.h"
#include "playtest/bot/bot.h"
#include "playtest/sight.h"
#include "playtest/summaries.h"
#include "services/sound/qvr_sound_manager.h"

namespace {

using namespace LevelRecordState;

class ChapterMapTest : public BookTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        BookTest::SetUp();
        startOn(GetParam());
    }

    // The level that the portrait stands on; 0 while it is hidden or under way.
    static int portraitLevel() {
        // The positions must match exactly, so a portrait still gliding between two nodes is on
        // neither.
        const CharacterPortrait& portrait = page().chapterPath().portrait();
        for (const LevelButton* node : page().chapterPath().nodes())
            if (portrait.visible && node->position() == portrait.position())
                return node->level();
        return 0;
    }
};

INSTANTIATE_TEST_SUITE_P(Devices, ChapterMapTest, testing::Values("tablet", "phone"));

TEST_P(ChapterMapTest, ThePortraitEndsOnTheLevelToPlayNextAndOnlyAWinOpensOne) {
    // In the second case level 2 is won and level 3 still locked, so 3 opens and draws the
    // portrait. In the first, level 2 is merely open, so 3 stays locked. In the last no level is
    // left to play and the portrait stands on none.
    const struct {
        std::vector<int> before;
        std::vector<int> after;
        int portrait;
    } CASES[] = {
        {{FINISHED_1, OPEN, LOCKED, LOCKED, LOCKED}, {FINISHED_1, OPEN, LOCKED, LOCKED, LOCKED}, 2},
        {{FINISHED_3, FINISHED_1, LOCKED, LOCKED, LOCKED}, {FINISHED_3, FINISHED_1, OPEN, LOCKED, LOCKED}, 3},
        {{2, 2, 2, 2, OPEN}, {2, 2, 2, 2, OPEN}, 5},
        {{2, 3, 4, 7, 2}, {2, 3, 4, 7, 2}, 0},
    };
    for (const auto& [before, after, portrait] : CASES) {
        SCOPED_TRACE(testing::PrintToString(before));
        setStates("ChapterWonderland2", before);
        openAt("ChapterWonderland2");
        // Opening a node and moving the portrait take time, so the result is read only after both.
        game->wait(5);
        for (int level = 1; level <= 5; ++level) {
            EXPECT_EQ(node(level).state(), after[level - 1]);
            EXPECT_EQ(Game::saveManager().getSaveChapter(books::levelId("ChapterWonderland2", level))->state(),
                      after[level - 1]);
        }
        EXPECT_EQ(portraitLevel(), portrait);
    }
}

TEST_P(ChapterMapTest, ASentPortraitGlidesForTwoSecondsToAboveThePointAndAHiddenOneStays) {
    setStates("ChapterWonderland2", {FINISHED_1, OPEN, LOCKED, LOCKED, LOCKED});
    openAt("ChapterWonderland2");
    game->wait(2);
    const CharacterPortrait& portrait = page().chapterPath().portrait();
    const Point start = portrait.position();
    appBroadcast(events::ChapterPath::MOVE_PORTRAIT, 100.0, 200.0);
    game->wait(1);
    // The portrait stops 50 above the point it is sent to, at y 150 for 200. After one of the two
    // seconds it is halfway there, give or take 4.
    EXPECT_NEAR(portrait.x, (start.x + 100) / 2, 4);
    EXPECT_NEAR(portrait.y, (start.y + 150) / 2, 4);
    game->wait(1.1);
    EXPECT_EQ(portrait.position(), Point(100, 150));

    setStates("ChapterWonderland2", {2, 2, 2, 2, 2});
    openAt("ChapterWonderland2");
    // Fetched again because the book has been opened anew; with every level won, the portrait is
    // hidden.
    const CharacterPortrait& hidden = page().chapterPath().portrait();
    ASSERT_FALSE(hidden.visible);
    const Point still = hidden.position();
    appBroadcast(events::ChapterPath::MOVE_PORTRAIT, 100.0, 200.0);
    game->wait(2.5);
    EXPECT_EQ(hidden.position(), still);
}

TEST_P(ChapterMapTest, FromTheShelfThroughAWonLevelAndBackTheNextOpensAndStaysOpen) {
    Game::saveManager().saveProgress()->toggleStoryboard("ChapterWonderland1");
    // Plenty of moves, so that the bot can win the level.
    Game::saveManager().getLevelDefinitions("ChapterWonderland11")->chapterLevel.moves = 99;
    game->enterBook();
    game->wait(1);
    game->tap(Constants::center());
    waitForPages();
    // Level 2 is still locked, so this tap must leave the book on the screen.
    game->tap(placeOf(2));
    ASSERT_TRUE(screen()) << "a locked node started its level";
    game->wait(1);

    game->tap(placeOf(1));
    game->tapText("tap to continue");
    playtest::Bot(*game).autoplay();
    // Taken before the summary is left, but read only once the book is open again and the path has
    // been revealed.
    const std::vector<std::string>& sounds = heard();
    playtest::leaveSummary(*game);
    waitForPages();
    game->wait(5);
    EXPECT_TRUE(node(1).finished());
    EXPECT_EQ(portraitLevel(), 2);
    EXPECT_THAT(sounds, testing::IsSupersetOf({QVRSoundManager::SFX_REVEAL_PATH, QVRSoundManager::SFX_OPEN_NODE}));

    // Starting the game afresh shows that the opened node comes from the save and not from the
    // page's memory.
    runtime().quit();
    startOn(GetParam());
    openAt("ChapterWonderland1");
    EXPECT_EQ(node(2).state(), OPEN);
}

TEST_P(ChapterMapTest, ALevelStartedFromThePopupAndGivenUpLeadsBackToItsPage) {
    Game::saveManager().saveProgress()->toggleStoryboard("ChapterWonderland3");
    openAt("ChapterWonderland3");
    game->tap(placeOf(1));
    game->wait(2);
    game->tapText("play");
    game->tapText("tap to continue");
    ASSERT_EQ(Game::shownScreen(), "ChapterWonderland3");
    game->waitUntil("the board", playtest::boardIsWithinReach);
    game->back();
    game->tapText("quit round");
    game->waitForText("lives remaining");
    game->tapText("continue");
    waitForPages();
    // Pages count from 0, so chapter 3 is page 2.
    EXPECT_EQ(shownPage(), 2);
}

TEST_P(ChapterMapTest, TheFirstLevelNeedsALifeAndOnceWonGoesThroughThePopup) {
    openAt("ChapterWonderland1");
    // Both counts are references that go on counting, so they are taken before the taps.
    const int& refusals = count(events::Game::OUT_OF_LIFE);
    const int& popups = count(events::InterfaceEvents::OPEN_LEVEL_POPUP);
    Game::saveManager().setLife(0);
    game->tap(placeOf(1));
    EXPECT_EQ(refusals, 1);
    ASSERT_TRUE(screen());

    game->back();
    game->wait(2);
    // A best score alone makes the level count as won here; the test leaves its state as it is.
    // The tap then opens the popup instead of asking for a life.
    Game::saveManager().getSaveChapter("ChapterWonderland11")->bestScore = 100;
    game->tap(placeOf(1));
    EXPECT_EQ(popups, 1);
}

TEST_P(ChapterMapTest, AChapterWithoutItsPackageSaysSoOnceAndStartsNothing) {
    options.packages = false;
    // SetUp has already started a game with packages, so it is started again for the option to
    // take effect.
    startOn(GetParam());
    const int& errors = count(events::Game::ERROR_POPUP);
    const int& popups = count(events::InterfaceEvents::OPEN_LEVEL_POPUP);
    openAt("ChapterWonderland2");
    EXPECT_EQ(errors, 1);
    // The path stays on the page but fades, less strongly on a phone.
    EXPECT_DOUBLE_EQ(page().chapterPath().alpha, Constants::isPhone() ? 0.2 : 0.05);

    game->back();
    game->wait(1);
    game->tap(placeOf(1));
    EXPECT_EQ(popups, 0);

    game->tap(bookmark(1));
    game->wait(1);
    // The first chapter needs no package: its page opens and adds no error.
    EXPECT_EQ(shownPage(), 0);
    EXPECT_EQ(errors, 1);

    // Word that the chapter was unlocked makes only its own page look again.
    game->tap(bookmark(2));
    game->wait(2);
    // A copy, unlike the reference it is taken from: coming back to the page may itself have
    // raised the count.
    const int shown = errors;
    appBroadcast(events::BlockedPanel::UNLOCK, std::string("ChapterWonderland3"));
    EXPECT_EQ(errors, shown);
    appBroadcast(events::BlockedPanel::UNLOCK, std::string("ChapterWonderland2"));
    EXPECT_EQ(errors, shown + 1);
}

TEST_P(ChapterMapTest, AMissingLevelRecordIsMadeAgain) {
    // A record's id is the chapter's id followed by the level's number, so this removes level 2 of
    // the first chapter.
    std::erase_if(Game::saveManager().saveProgress()->saveChapters,
                  [](const SaveChapter& record) { return record.id == "ChapterWonderland12"; });
    setStates("ChapterWonderland1", {FINISHED_1});
    openAt("ChapterWonderland1");
    game->wait(5);
    // The record has to be made before it can be opened, which the win of level 1 then does.
    EXPECT_EQ(Game::saveManager().getSaveChapter("ChapterWonderland12")->state(), OPEN);
}

TEST(ChapterPathElementTest, CutsFractionsOffAndReadsUselessScalesAsOne) {
    // Fractions are cut towards zero: 91.35 gives 91 and -0.5 gives 0, not -1. A scale of 0, one
    // that is no number and one left out all read as 1, while -1 is kept.
    const auto path = readXml<ChapterPathElement>(XmlDocument(R"(<ChapterPathElement>
        <ChapterNode id="level_1" x="91.35" y="-0.5"/>
        <ChapterLayeredElement scaleX="0" scaleY="wide"/>
        <ChapterPathImage id="level_1" scaleX="-1" image="road"/>
    </ChapterPathElement>)",
                                                              "path"));
    EXPECT_EQ(path.getNodePosition("level_1"), Point(91, 0));
    // An unknown id gives the origin for a node but null for an image, so only the image's caller
    // can tell that it is missing.
    EXPECT_EQ(path.getNodePosition("level_2"), Point());
    EXPECT_EQ(Point(path.layersElements[0].scaleX, path.layersElements[0].scaleY), Point(1, 1));
    EXPECT_EQ(Point(path.paths[0].scaleX, path.paths[0].scaleY), Point(-1, 1));
    EXPECT_EQ(path.getPathImage("level_2"), nullptr);
}

} // namespace
