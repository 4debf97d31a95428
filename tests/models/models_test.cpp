/*
 * Reads small XML texts into the models and checks the values, defaults and errors that come out,
 * and builds some models directly to check their lookups. Level files, configuration, hints,
 * update records and saves each have their own tests, which need no running game. Those that write
 * a record read it back as well, so that both directions must agree. The log of errors is shared
 * by the whole process, so the test that reads it clears it first.
 */
#include "engine/xml/xml_mapper.h"
#include "models/books.h"
#include "models/config/public_config.h"
#include "models/config/qvr_config.h"
#include "models/hints_list.h"
#include "models/level/level_definitions.h"
#include "models/save/save_players.h"
#include "models/save/save_progress.h"
#include "models/update_xml.h"
#include "platform/log.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

template <class T>
T read(std::string_view text) {
    return readXml<T>(XmlDocument(text, "test.xml"));
}

constexpr std::string_view LEVEL = R"(<LevelDefinitions>
  <SpacePoints>
    <BorderSpace><Slot id="10" x="1" x2="26" y2="856" args="3,hop"/><Slot id="2"/></BorderSpace>
    <GardenSpace/>
  </SpacePoints>
  <ChapterLevel moves="" time="60"hidebar="true">
    <ObjectiveList>
      <ObjectiveItem id="a" stars="1"/><ObjectiveItem id="b" stars="2" mainObjective="true"/>
      <ObjectiveItem id="c"/><ObjectiveItem id="d"/>
    </ObjectiveList>
    <BrickLayer data="0,0,0,0,0,0,0,0,2"/>
    <GemBoard>
      <GemBoardRow index="6" gems="locked, r,r,r,r,r, block"/>
      <GemBoardRow index="0" gems="extra,red@powerup_bomb,r,r,r,r,r,r"/>
      <GemBoardRow index="1" gems="r,r,r,r,r,r,r"/><GemBoardRow index="2" gems="r,r,r,r,r,r,r"/>
      <GemBoardRow index="3" gems="r,r,r,r,r,r,r"/><GemBoardRow index="4" gems="r,r,r,r,r,r,r"/>
      <GemBoardRow index="5" gems="r,r,r,r,r,r,r"/>
    </GemBoard>
    <SpawnOdds/>
    <Mice><Mouse/><Mouse health="2" skinName="rat" flying="true" distancePerMove="0"/></Mice>
  </ChapterLevel>
</LevelDefinitions>)";

} // namespace

TEST(LevelFile, ReadsLimitsObjectivesBoardAndRings) {
    LevelDefinitions level = read<LevelDefinitions>(LEVEL);
    ChapterLevel& settings = level.chapterLevel;
    EXPECT_FALSE(settings.isMoveBased());
    // Written "hidebar" in the file, the attribute does not set hideBar.
    EXPECT_FALSE(settings.hideBar);
    // Four objectives are in the file and three are kept.
    EXPECT_THAT(settings.getObjectiveItems(), SizeIs(3));
    EXPECT_EQ(settings.getMainObjective()->id, "b");
    EXPECT_EQ(settings.getStars("b"), 2);
    EXPECT_EQ(settings.getStars("z"), 0);

    // Cells are named by column, then by row counted from the other end: index 6 is row 0 and
    // index 0 is row 6. A row keeps its last seven cells, so "extra" is dropped and the red gem
    // stands in column 0.
    EXPECT_THAT(settings.gemBoard->cell(0, 0), FieldsAre(GemIds::RANDOM, true, ""));
    EXPECT_THAT(settings.gemBoard->cell(6, 0), FieldsAre(GemIds::BLOCK, false, ""));
    EXPECT_THAT(settings.gemBoard->cell(0, 6), FieldsAre(GemIds::RED, false, "powerup_bomb"));
    // The data runs row by row, seven to a row: the ninth value, at 7 * 1 + 1 = 8, belongs to cell
    // (1, 1). Cells beyond the end of the data get 0.
    EXPECT_EQ(settings.destroyableLayer.hits(1, 1), 2);
    EXPECT_EQ(settings.destroyableLayer.hits(6, 6), 0);
    // A mouse without attributes gets the defaults; a distance written as 0 stays 0 and does not
    // become 7.
    EXPECT_THAT(settings.mice, ElementsAre(FieldsAre(5, "toto", false, 7), FieldsAre(2, "rat", true, 0)));

    level.spacePoints.usePhonePositions();
    // The slots come in the order of their ids as numbers, 2 before 10, though the file has them
    // the other way round. On the phone x2 takes the place of x, so 1 becomes 26.
    const std::vector<Slot>& border = level.spacePoints.borderSpace.slot;
    EXPECT_THAT(border[0].argsArray, ElementsAre(""));
    EXPECT_EQ(border[1].x, 26);
    EXPECT_EQ(border[1].intArg(0), 3);
    EXPECT_TRUE(border[1].isHop());
}

TEST(LevelFile, RefusesWhatCouldNotBePlayed) {
    // None of the cuts contains a line break, so the line numbers still fit the text above. A
    // missing element is reported at the line of its parent.
    const std::pair<std::string_view, const char*> cuts[] = {
        {", block", "test.xml:13: a board row needs seven cells"},
        {R"(<GemBoardRow index="5" gems="r,r,r,r,r,r,r"/>)", "test.xml:12: a board needs seven rows"},
        {"<SpawnOdds/>", "test.xml:6: <ChapterLevel> has no <SpawnOdds>"},
        {"<GardenSpace/>", "test.xml:2: <SpacePoints> has no <GardenSpace>"},
    };
    for (const auto& [cut, message] : cuts) {
        const std::string text = std::string(LEVEL).erase(LEVEL.find(cut), cut.size());
        EXPECT_THAT([&] { read<LevelDefinitions>(text); }, ThrowsMessage<XmlError>(StrEq(message)));
    }
}

TEST(LevelFile, RefusesOddsAboveTheMostALevelMayWeigh) {
    // The 12 is the length of the replaced tag. Odds of exactly 1000 pass, and the error names the
    // second gem, one line further down.
    const std::string text = std::string(LEVEL).replace(LEVEL.find("<SpawnOdds/>"), 12,
                                                        R"(<SpawnOdds><GemOdd type="red" odds="1000"/>
                                                           <GemOdd type="blue" odds="2147483647"/></SpawnOdds>)");
    EXPECT_THAT([&] { read<LevelDefinitions>(text); },
                ThrowsMessage<XmlError>(
                    StrEq(R"(test.xml:20: odds="2147483647" weighs a gem above the most a level may (1000))")));
}

// They are blue gems, as they always were; but whoever made the file hears of it.
TEST(LevelFile, NamesWhatNamesNoGemAndDealsItBlue) {
    std::string text(LEVEL);
    text.replace(text.find("<SpawnOdds/>"), 12, R"(<SpawnOdds><GemOdd type="saphire"/><GemOdd type="red"/>
        <GemOdd type="bonus" specialGem="Oz"/><GemOdd type="saphire"/></SpawnOdds>)");
    // Six commas make seven empty cells in the row of index 1, which is row 5 of the board. Each
    // unknown name is reported once, however often it occurs, in the order of reading.
    text.replace(text.find("r,r,r,r,r,r,r"), 13, ",,,,,,");
    text.replace(text.find("locked, r,r"), 11, "locked, bleu,r");
    platform::clearLog();
    const LevelDefinitions level = read<LevelDefinitions>(text);
    EXPECT_THAT(platform::loggedErrors(),
                ElementsAre(R"(test.xml:12: the start board's cells deal blue gems for what names no gem: "bleu", "")",
                            R"(test.xml:19: the spawn odds deal blue gems for what names no gem: "saphire", "Oz")"));
    platform::clearLog();
    EXPECT_EQ(level.chapterLevel.gemBoard->cell(1, 0).kind, GemIds::BLUE);
    EXPECT_EQ(level.chapterLevel.gemBoard->cell(4, 5).kind, GemIds::BLUE);

    read<LevelDefinitions>(LEVEL);
    EXPECT_THAT(platform::loggedErrors(), IsEmpty()) << "a row's cells beyond seven are not read";
}

TEST(Vocabulary, NamesAndIdsFindTheirRows) {
    int meterItems = 0;
    for (int kind = 0; kind < GemIds::COUNT; ++kind) {
        EXPECT_EQ(GemIds::getGemId(GemIds::name(kind)), kind);
        meterItems += GemIds::isMeterItem(kind);
    }
    EXPECT_EQ(meterItems, 36);
    // Names are matched with their case, and what is not found becomes blue.
    EXPECT_EQ(GemIds::getGemId("Red"), GemIds::BLUE);
    EXPECT_EQ(GemIds::getGemId(""), GemIds::BLUE);
    EXPECT_EQ(GemIds::getGemId("r"), GemIds::RANDOM);
    EXPECT_EQ(GemIds::gemTypes[GemIds::CRATE], "crate");
    EXPECT_EQ(GemIds::S_HOLY_WATER, "holywater");
    EXPECT_EQ(GemIds::textureName(GemIds::HOLY_WATER), "gem_holywater");
    GemIds::setupGemIds();
    EXPECT_EQ(GemIds::getGemId(GemIds::S_SHERE_KHAN), GemIds::SHERE_KHAN);

    EXPECT_EQ(books::findChapter("ChapterOz34").item(), GemIds::AXE);
    for (const char* unknown : {"ChapterOz", "ChapterOz7", "Oz1"})
        EXPECT_EQ(books::findChapter(unknown).bonusItem(), GemIds::PENSWORD);
}

TEST(Config, StarsWalkThroughThePlayerLevels) {
    const PlayerConfig config{{3, 4, 4, 5}, {{1, 0}, {2, 100}}};
    // The levels take 3, 4, 4 and 5 stars, and the last step repeats. With 22 stars, 16 fill the
    // four steps and 5 more the repeated one, which leaves 1 of 5 on level 6.
    const std::pair<int, PlayerRank> cases[] = {{0, {1, 0, 3}}, {3, {2, 0, 4}}, {10, {3, 3, 4}}, {22, {6, 1, 5}}};
    for (const auto& [stars, rank] : cases)
        EXPECT_EQ(config.rankFor(stars), rank) << stars;
    // A level beyond the table gets its last row.
    EXPECT_EQ(config.getLevelItem(9).coins, 100);
}

TEST(Config, TheFirstPriceHoldsAndAMissingOneIsDear) {
    const CoinsPricing prices =
        read<PublicConfig>(R"(<VedEr><CoPc><CoPcI k="2" v="7"/><CoPcI k="2" v="8"/></CoPc></VedEr>)").coinsPricing;
    EXPECT_EQ(prices.getPowerupPrice("powerup_crossfire"), 7);
    EXPECT_EQ(prices.getPowerupPrice("powerup_bonus"), 10000);
    EXPECT_EQ(prices.getCoinsPrice(CoinsPricing::PACKAGE_LIFE), 10000);
}

TEST(Hints, ALevelsOwnShutOutTheRest) {
    const HintsList list{{{"ozbook", "oz"}, {"General", "any"}, {"ChapterOz23", "own"}, {"", "untagged"}}};
    EXPECT_EQ(list.getHint(0.99)->body, "any");
    // Two hints are in the draw, the general one first and the book's second: 0.49 * 2 falls on
    // the first and 0.5 * 2 on the second. A hint for the chapter itself leaves both out.
    EXPECT_EQ(list.getHint(0.49, "ozbook", "ChapterOz11")->body, "any");
    EXPECT_EQ(list.getHint(0.5, "ozbook", "ChapterOz11")->body, "oz");
    EXPECT_EQ(list.getHint(0, "ozbook", "ChapterOz23")->body, "own");
    EXPECT_EQ(HintsList{}.getHint(0), nullptr);
}

TEST(UpdateRecord, RemembersForcedVersionsPerDevice) {
    UpdateXML record = read<UpdateXML>(R"(<upx v="5" f="ChapterOz2,2,1;broken,1"><ufd/></upx>)");
    // The entry with only two fields is skipped.
    EXPECT_THAT(record.forcedDownloads(), ElementsAre(FieldsAre("ChapterOz2", 2, 1)));
    record.savePackage("ChapterOz2", 1, 1);
    record.savePackage("ChapterOz2", 2, 1);
    // The first two calls share the last argument and leave one entry, now at version 2. This one
    // differs there, so it gets its own entry and 7 does not replace the 2.
    record.savePackage("ChapterOz2", 7, 0);
    record = read<UpdateXML>(writeXml(record));
    EXPECT_THAT(record.forceList, SizeIs(2));
    EXPECT_EQ(record.getPackageVersion("ChapterOz2"), 2);
}

TEST(SaveFile, AStoredProgressSurvivesReadingAndWriting) {
    const std::string progress =
        R"(<SPC SN="3" C="250" TU="1798305764123" L="2" PN="Zoë &amp; co" CB="1" WP="true" T="m,d" storyboards="A:1" )"
        R"(OL="1"><SC><SCC ID="ChapterOz34" ST="2" BS="1200" TY="4"><SO><SOC OID="a34"/></SO></SCC></SC>)"
        R"(<SB><SBC bID="x" UL="true" CL="0,1"/><SBC bID="y" UL="false"/></SB>)"
        R"(<SPU><SPUA><SPUC I="powerup_bomb" Q="2"/></SPUA></SPU></SPC>)";
    SavePlayers file;
    // The progress is XML stored inside XML, so its own "&amp;" must be escaped once more and come
    // back unchanged. The level goes in as 0 and is read as 1.
    file.playersList.players.push_back({.id = "7", .data = progress, .level = 0});
    file = read<SavePlayers>(writeXml(file));
    EXPECT_EQ(file.getPlayer("7")->level, 1);

    const SaveProgress loaded = read<SaveProgress>(file.getPlayer("7")->data);
    // The comparison is by character, so the attributes above must stand in the order in which
    // they are written. TU needs more than 32 bits.
    EXPECT_EQ(writeXml(loaded), progress);
    EXPECT_EQ(loaded.getSaveBooksString(), R"({"0":{"bookId":"x","unlocked":true,"chaptersLocked":"0,1"},)"
                                           R"("1":{"bookId":"y","unlocked":false,"chaptersLocked":""}})");

    // What a hand-made file leaves out is empty, not the default of a new record.
    const SavePlayer bare =
        read<SavePlayers>(R"(<SPSC><spl><Ps><SavePlayer id="1"/></Ps></spl></SPSC>)").playersList.players.front();
    EXPECT_EQ(std::tuple(bare.sfxVolume, bare.musicVolume, bare.tutorialEnabled, bare.level),
              std::tuple(0.0, 0.0, false, 1));
    const SaveProgress empty = read<SaveProgress>("<SPC/>");
    EXPECT_EQ(std::pair(empty.life, empty.openLevels()), std::pair(0, 1));
}

TEST(SaveFile, StoryboardsAreMatchedByTheirWholeId) {
    SaveProgress progress;
    progress.toggleStoryboard("ChapterOz1Final");
    // Asking adds the missing id with 0, as the next line shows, so this call changes the record.
    // The longer id that begins the same way does not count as a match.
    EXPECT_FALSE(progress.storyboardViewed("ChapterOz1"));
    EXPECT_EQ(progress.storyboards, "ChapterOz1Final:1,ChapterOz1:0");
    progress.toggleStoryboard("ChapterOz1");
    EXPECT_TRUE(progress.storyboardViewed("ChapterOz1"));
    EXPECT_EQ(progress.storyboards, "ChapterOz1Final:1,ChapterOz1:1");
}

TEST(SaveFile, AScoreIsSubmittedWhenALevelOpensOrAWonOneChanges) {
    const struct {
        int from, bestScore, to;
        bool submits;
    } cases[] = {{0, 0, 1, true}, {0, 900, 2, false}, {1, 900, 1, false}, {2, 0, 3, false}, {2, 900, 3, true}};
    // Opening a level, 0 to 1, submits even without a score. From 0 straight to 2 nothing is sent
    // despite the 900, and a won level needs both a new state and a score above 0.
    for (const auto& [from, bestScore, to, submits] : cases) {
        SaveChapter record;
        record.setStateNoSave(from);
        record.bestScore = bestScore;
        EXPECT_EQ(record.submitsOnChangeTo(to), submits) << from << " to " << to;
    }
}
