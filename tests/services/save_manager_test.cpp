/*
 * Checks the save manager from the first start to logging out: when a save reaches the disk, what
 * happens to files that cannot be read or written, which stored values are refused and which are
 * pulled into range, and how levels and objectives are read and reported. Most tests follow one
 * path: prepare a file or change the progress, push the data or restart, then look at the disk,
 * the memory and the logged errors. takeErrors is called where errors are expected, and matching
 * the whole list also shows that nothing else was logged.
 */
#include "events/facebook_manager.h"
#include "events/parse_manager.h"
#include "services/save/simple_crypt.h"
#include "services/save_fixture.h"

#include <filesystem>
#include <fmt/core.h>
#include <sys/stat.h>

using namespace testing;
using platform::WriteStep;

namespace {

// Made with OpenSSL's Blowfish, from <SPC C="4321" L="3" PN="Zoë"/>.
constexpr const char* CIPHERED = "VuDtf1UBGnV9HsYp/QdERDqqvPvYIrkP6GuxnZ1I1s4Hs3taf2Wvqg==";
constexpr const char* KEY = "XvoRPbqn";

LevelDefinitions level(int moves) {
    return SaveTest::playableLevel(moves);
}

std::string levelFile(int moves) {
    return writeXml(level(moves));
}

} // namespace

// No player has logged in, so there is no progress to change. The calls must pass without effect
// and without creating one, and the player's level falls back to 1.
TEST_F(SaveTest, AFirstStartWritesAnEmptySaveAndChangesNeedAProgress) {
    EXPECT_THAT(onDisk().playersList.players, IsEmpty());
    saves().setCoins(5);
    saves().setLife(3);
    saves().resetGuest();
    saves().logout();
    saves().pushData();
    EXPECT_FALSE(saves().addObjective("ChapterOz1", 1, "a"));
    EXPECT_EQ(saves().getPlayerLevel(), 1);
    EXPECT_EQ(saves().saveProgress(), nullptr);
}

TEST_F(SaveTest, ASaveTooSoonAfterTheLastWaitsThroughPurgesAndTheBackground) {
    logIn();
    wait(1.1);
    saves().setCoins(1);
    saves().pushData();
    wait(0.3);
    saves().setCoins(2);
    saves().pushData();
    defaultJuggler().purge();
    runtime().deactivate();
    wait(0.5);
    EXPECT_EQ(coinsOnDisk(), 1);
    wait(0.5);
    EXPECT_EQ(coinsOnDisk(), 2);
}

TEST_F(SaveTest, QuittingWritesAWaitingSaveAtOnce) {
    logIn();
    saves().setCoins(2);
    saves().pushData();
    // restart gives no chance to save, so the coins read after it can only have been written by
    // this call, which does not wait as pushData may.
    saves().pushDataNow();
    restart();
    EXPECT_EQ(saves().coins(), 2);
}

TEST_F(SaveTest, AWaitingSaveDoesNotPassToTheNextPlayer) {
    logIn();
    saves().setCoins(7);
    saves().pushData();
    // The new player becomes the current one while the guest's save may still be waiting. The
    // seven coins must go to the guest's record, and the new one must stay empty.
    saves().addPlayer("42", "Bo", SavePlayer::TYPE_FACEBOOK, "");
    wait(2);
    EXPECT_EQ(coinsOnDisk(), 7);
    EXPECT_EQ(onDisk().getPlayer("42")->data, "");
}

TEST_F(SaveTest, AFailedWriteLeavesAWholeSaveAndTheNextOneMakesUpForIt) {
    logIn();
    // Whichever step fails, the file on disk must still be the previous whole one, with coins 1.
    // Every pass saves 1 again first, so that the old and the new state can be told apart.
    for (const WriteStep failing : {WriteStep::OPEN, WriteStep::WRITE, WriteStep::SYNC, WriteStep::RENAME}) {
        saves().setCoins(1);
        saves().pushDataNow();
        machine.files().failsAt = failing;
        saves().setCoins(2);
        saves().pushDataNow();
        // A second failure in a row is not logged again: one message is expected for the two.
        saves().pushDataNow();
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("could not be saved")));
        EXPECT_EQ(coinsOnDisk(), 1);

        machine.files().failsAt.reset();
        // Nothing has changed since the failed attempts, yet this push must write, so a failed
        // save may not count as done. The restart then proves it from the disk.
        saves().pushDataNow();
        restart();
        EXPECT_EQ(saves().coins(), 2);
    }
}

TEST_F(SaveTest, WhatCannotBeReadIsKeptBesideTheSave) {
    const auto kept = [&](const char* name) { return machine.files().read(SAVE.parent() / name); };
    // One text is cut off in the middle, the other is whole XML with the wrong root. Both are set
    // aside, and an empty save takes their place.
    for (const char* broken : {"<SPSC cp=\"Local", "<html/>"}) {
        ASSERT_TRUE(machine.files().write(SAVE, broken));
        restart();
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("qvr_savedata.xml:1: ")));
        EXPECT_THAT(onDisk().playersList.players, IsEmpty());
    }
    // The number in the name goes up, so a later unreadable save does not overwrite an earlier
    // one.
    EXPECT_EQ(kept("unreadable_save_1.txt"), "<SPSC cp=\"Local");
    EXPECT_EQ(kept("unreadable_save_2.txt"), "<html/>");

    // A progress that cannot be read leaves the save unread too, kept whole even when the disk refuses it at first.
    saves().addPlayer(SavePlayer::GUEST_ID, "Ann", SavePlayer::TYPE_GUEST, "<SPC C=\"9");
    // Read before the restart, to compare the kept file with it byte for byte. The outer XML is
    // sound here; only the progress inside the player's data is cut off.
    const std::string withBrokenProgress = machine.files().read(SAVE).value();
    // With opening refused, the start can neither keep the unreadable save nor replace it. Once
    // the disk works again, saveFilePlayers does both.
    machine.files().failsAt = WriteStep::OPEN;
    restart();
    machine.files().failsAt.reset();
    saves().saveFilePlayers();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("qvr_savedata.xml, the progress of LocalGuest:1: "),
                                          HasSubstr("its copy cannot be read either"),
                                          HasSubstr("cannot be kept as unreadable_save_3.txt")));
    EXPECT_EQ(kept("unreadable_save_3.txt"), withBrokenProgress);
    EXPECT_THAT(onDisk().playersList.players, IsEmpty());

    // One that comes in later is kept on its own.
    logIn();
    // This text comes from a caller and not from the save, so it alone is kept, under a name and
    // number of its own. The player is left with a progress that can be used.
    saves().setSaveProgress("<SPC C=\"9");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("a progress cannot be read")));
    EXPECT_EQ(kept("unreadable_progress_1.txt"), "<SPC C=\"9");
    EXPECT_EQ(progress().playerName, "Ann");
}

// An editor may write the save again in UTF-16, which is still the same XML.
TEST_F(SaveTest, ASaveWrittenAgainInUtf16IsReadAsItWas) {
    const std::u16string save = u"<SPSC cp=\"\"><spl><Ps><SavePlayer n=\"Zoë 🍄\" id=\"LocalGuest\" t=\"guest\"/>"
                                u"</Ps></spl></SPSC>";
    for (const bool bigEndian : {false, true}) {
        // The byte order mark tells the reader which byte of a unit comes first. The loop then
        // splits the units to match: 'Z' is 00 5A in big endian and 5A 00 in little endian. The
        // mushroom lies outside the 16-bit range and takes two units, so surrogate pairs are
        // covered too.
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char16_t unit : save) {
            const char high = static_cast<char>(unit >> 8);
            const char low = static_cast<char>(unit & 0xFF);
            bytes += bigEndian ? std::string{high, low} : std::string{low, high};
        }
        ASSERT_TRUE(machine.files().write(SAVE, bytes));
        // Without its copy beside it, the save can only be read from the UTF-16 file itself.
        ASSERT_TRUE(machine.files().remove(SAVE.parent() / "qvr_savedata_copy.xml"));
        restart();
        EXPECT_THAT(takeErrors(), IsEmpty());
        EXPECT_EQ(saves().savePlayers().getGuest()->name, "Zoë 🍄");
    }
}

// A pipe would hold the start up for ever, waiting for a writer.
TEST_F(SaveTest, WhatIsNotARegularFileIsNotReadAndIsSetAsideLikeAnUnreadableSave) {
    const std::string save = machine.files().locate(SAVE);
    // mkfifo fails on a path that exists, so the save has to go first.
    ASSERT_TRUE(machine.files().remove(SAVE));
    ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0);
    restart();
    EXPECT_THAT(takeErrors(), ElementsAre("the save cannot be read: " + save + ": it is not a regular file"));
    logIn();
    saves().pushDataNow();
    // The pipe itself was moved, not its content copied, which frees the name for a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(machine.files().locate(SAVE.parent() / "unreadable_save_1.txt")));
    EXPECT_EQ(onDisk().getGuest()->name, "Ann");
}

TEST_F(SaveTest, AnUnreadableSaveThatCannotBeKeptAsideIsLeftWholeAndNothingIsWrittenOverIt) {
    ASSERT_TRUE(machine.files().write(SAVE, "<SPSC cp=\"Local"));
    // Renaming fails, so the broken save cannot be moved out of the way. Writing the new one would
    // destroy the only copy of it, so both pushes must leave the file alone, and they add no
    // message to the one from the start.
    machine.files().failsAt = WriteStep::RENAME;
    restart();
    logIn();
    saves().pushDataNow();
    saves().pushDataNow();
    EXPECT_THAT(takeErrors(),
                ElementsAre(StartsWith("the save cannot be read: " + machine.files().locate(SAVE) + ":1: "),
                            "the unreadable save cannot be kept as unreadable_save_1.txt, so the game is not "
                            "saved; every later save will try again"));
    EXPECT_EQ(machine.files().read(SAVE), "<SPSC cp=\"Local");

    machine.files().failsAt.reset();
    // One push makes up for both steps: it moves the old file aside and then writes the current
    // state.
    saves().pushDataNow();
    EXPECT_EQ(machine.files().read(SAVE.parent() / "unreadable_save_1.txt"), "<SPSC cp=\"Local");
    EXPECT_EQ(onDisk().getGuest()->name, "Ann");
}

// A count that the game could never have written makes its progress one that is not taken, and says which count.
TEST_F(SaveTest, StoredCountsOutOfTheirBoundsAreNotTakenAndNoAdditionWrapsThemRound) {
    // The first three are attribute texts, put into the XML unchanged. read is what the manager
    // must then hold as coins, lives and bombs, and named is the expected complaint, null where
    // the progress is taken.
    struct Case {
        const char *coins, *lives, *bombs;
        std::tuple<int, int, int> read;
        const char* named;
    };
    // One bad count costs the whole progress: coins "12" beside lives "999" read as 0 coins, 5
    // lives and 0 bombs, not as 12 with the lives cut down.
    const std::tuple<int, int, int> fresh{0, SaveProgress::MAX_LIFES, 0};
    for (const Case& stored : {Case{"99999999999999999999", "3", "2", fresh,
                                    R"(C="99999999999999999999" is no whole number from 0 to 99999999)"},
                               Case{"-1000", "3", "2", fresh, R"(C="-1000" is no whole number from 0 to 99999999)"},
                               Case{"12", "999", "2", fresh, R"(L="999" is no whole number from 0 to 5)"},
                               Case{"12", "3", "-4", fresh, R"(Q="-4" is no whole number from 0 to 99999999)"},
                               Case{"12", "3", "2", {12, 3, 2}, nullptr}}) {
        SCOPED_TRACE(stored.coins);
        saves().setSaveProgress(
            fmt::format(R"(<SPC C="{}" L="{}"><SPU><SPUA><SPUC I="bomb" Q="{}"/></SPUA></SPU></SPC>)", stored.coins,
                        stored.lives, stored.bombs));
        EXPECT_EQ(std::tuple(saves().coins(), saves().life(), progress().powerups.getPowerupQuantity("bomb")),
                  stored.read);
        if (stored.named)
            EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(stored.named)));
        else
            EXPECT_THAT(takeErrors(), IsEmpty());
    }

    logIn();
    // One below the maximum, so that 99,999,998 + 27 would pass it. The sum stops at 99,999,999,
    // as the bombs do when 3 are added to a full count.
    saves().setCoins(SaveProgress::MAX_COINS - 1);
    saves().addCoins(27);
    progress().powerups.setPowerupQuantity("bomb", SavePowerup::MAX_QUANTITY);
    progress().powerups.addPowerupQuantity("bomb", 3);
    saves().pushDataNow();
    EXPECT_EQ(coinsOnDisk(), 99'999'999);
    EXPECT_EQ(saves().coins(), 99'999'999);
    EXPECT_EQ(progress().powerups.getPowerupQuantity("bomb"), 99'999'999);
    // The extremes of int test the sum itself: the result must be held to 0 or the maximum, not to
    // whatever an overflow leaves.
    saves().addCoins(INT_MIN);
    EXPECT_EQ(saves().coins(), 0);
    saves().addCoins(INT_MAX);
    EXPECT_EQ(saves().coins(), 99'999'999);

    // Nor is a count out of bounds ever written, whoever set it.
    progress().coins = -7;
    // Set directly on the fields, past the manager's setters, so it is the writing that pulls them
    // into bounds: -7 becomes 0 and 9 becomes 5.
    progress().life = 9;
    const XmlDocument written(writeXml(progress()), "progress");
    EXPECT_EQ(std::pair(written.root().integer("C"), written.root().integer("L")), std::pair(0, 5));
}

// The old text holds just coins, lives and a name. Reading it adds what the configuration calls
// for: records for the chapter's three levels and the book with its locks.
TEST_F(SaveTest, AnOldCipheredProgressIsReadAndCompleted) {
    saves().setSaveProgress(CIPHERED);
    EXPECT_EQ(progress().coins, 4321);
    EXPECT_EQ(progress().playerName, "Zoë");
    EXPECT_THAT(progress().saveChapters, SizeIs(3));
    EXPECT_THAT(progress().saveBooks, ElementsAre(FieldsAre("oz", true, "0,1,1,1,1,1")));
}

TEST(SimpleCrypt, AgreesWithAnotherBlowfishAndRefusesRubbish) {
    EXPECT_EQ(SimpleCrypt::encrypt(R"(<SPC C="4321" L="3" PN="Zoë"/>)", KEY), CIPHERED);
    // A text of 65,536 bytes is refused with an empty result, not cut short.
    EXPECT_EQ(SimpleCrypt::encrypt(std::string(65536, 'x'), KEY), std::nullopt);
    EXPECT_EQ(SimpleCrypt::decrypt(CIPHERED, "AAAAAAAA"), std::nullopt);
    EXPECT_EQ(SimpleCrypt::decrypt(CIPHERED, ""), std::nullopt);
    // The rubbish fails in different ways: nothing at all, characters outside base64, three bytes
    // that fill no block of eight, and one whole block that does not decrypt to a valid text.
    for (const char* rubbish : {"", "not base64!", "AAAA", "AAAAAAAAAAA="})
        EXPECT_EQ(SimpleCrypt::decrypt(rubbish, KEY), std::nullopt) << rubbish;
}

TEST_F(SaveTest, LoggingOutKeepsOnlyTheGuestWithAllItHasEarned) {
    logIn("42", SavePlayer::TYPE_FACEBOOK);
    saves().logout();
    // The name comes from the fixture's dictionary, under the key guestName.
    EXPECT_EQ(Game::currentPlayer().name, "Gast");
    saves().setCoins(70);
    // Logging out as the guest must not start it afresh: the 70 coins stay.
    saves().logout();
    EXPECT_EQ(saves().coins(), 70);

    logIn("42", SavePlayer::TYPE_FACEBOOK);
    saves().setCoins(900);
    saves().pushData();
    std::string told;
    Broadcaster::addAppListener(events::ParseManager::UPDATE_PLAYER_DATA, run, [&] { told += "data "; });
    Broadcaster::addAppListener(events::FacebookManager::MARK_NOT_CONNECTED, run, [&] { told += "gone"; });
    // The order matters: the player's data is announced while the player is still connected, and
    // the end of the connection after it. The wait then gives the save pushed before a chance to
    // go off late, and the guest must still have 70 coins, not 900.
    saves().logout();
    wait(2);
    EXPECT_EQ(told, "data gone");
    EXPECT_EQ(saves().coins(), 70);
    EXPECT_EQ(onDisk().currentPlayer, "");
    EXPECT_THAT(onDisk().playersList.players, ElementsAre(Field(&SavePlayer::id, SavePlayer::GUEST_ID)));
}

TEST_F(SaveTest, ObjectivesSetTheLevelsStateAndEarnStars) {
    ship("package_external_xmls/ChapterOz12.xml", levelFile(20));
    restart();
    logIn();
    std::vector<std::string> submitted;
    // Registered before the first progress is set, because reading a progress already submits
    // scores.
    Broadcaster::addAppListener(events::ParseManager::SUBMIT_SCORE, run,
                                [&](const std::string&, const std::string& level, int score,
                                    const std::string& objectives, int state, int tries) {
                                    submitted.push_back(level + " " + std::to_string(score) + " " + objectives + " " +
                                                        std::to_string(state) + " " + std::to_string(tries));
                                });
    const std::string progress =
        R"(<SPC><SC><SCC ID="ChapterOz11" ST="4" BS="70"/>)"
        R"(<SCC ID="ChapterOz12" ST="1" BS="9" TY="3"><SO><SOC OID="x"/></SO></SCC></SC></SPC>)";
    saves().setSaveProgress(progress);
    EXPECT_THAT(submitted, ElementsAre("ChapterOz12 9 x 1 3")) << "only the open record, with its own values";
    saves().setSaveProgress(progress);
    EXPECT_THAT(submitted, ElementsAre("ChapterOz12 9 x 1 3", "ChapterOz12 9 x 1 3")) << "once per reading";
    submitted.clear();
    // Read without objectives this time, so that both stars and state start from nothing earned.
    // This reading submits as well, which is the first of the three entries expected below.
    saves().setSaveProgress(
        R"(<SPC><SC><SCC ID="ChapterOz11" ST="4"/><SCC ID="ChapterOz12" ST="1" BS="9"/></SC></SPC>)");
    EXPECT_EQ(saves().getCurrentChapter("oz"), "ChapterOz1");
    EXPECT_EQ(saves().getPlayerLevel(), 1);

    EXPECT_TRUE(saves().addObjective("ChapterOz1", 2, "a"));
    // An objective already reached returns false and submits nothing, so it cannot earn its stars
    // twice.
    EXPECT_FALSE(saves().addObjective("ChapterOz1", 2, "a"));
    EXPECT_TRUE(saves().addObjective("ChapterOz1", 2, "b"));
    // Each new objective lifts the state by one, from 1 to 2 to 3, and joins the list with a
    // comma.
    EXPECT_THAT(submitted, ElementsAre("ChapterOz12 9  1 0", "ChapterOz12 9 a 2 0", "ChapterOz12 9 a,b 3 0"));
    EXPECT_EQ(saves().getCurrentChapter("oz"), "");

    EXPECT_EQ(saves().getPlayerLevel(), 1) << "remembered until it is calculated again";
    saves().calculateLevel();
    // Objectives a and b give 1 + 3 = 4 stars. The first 3 pay for rank 2, which leaves 1.
    // ChapterOz11 adds none, since its record lists no objective.
    EXPECT_EQ(saves().getLevelStars(), (PlayerRank{2, 1, 4}));
    EXPECT_EQ(Game::currentPlayer().level, 2);
}

TEST_F(SaveTest, AnUpdatedLevelIsPlayedUnlessItIsBroken) {
    const auto store = [&](const std::string& id, const std::string& shipped, const std::string& stored) {
        ship("package_external_xmls/" + id + ".xml", shipped);
        ASSERT_TRUE(machine.files().write(platform::inStorage("package_external_xmls/" + id + ".xml"), stored));
    };
    // Three pairs of files: a sound update replaces the shipped 10 moves with 11, one cut off
    // after 90 characters gives way to the shipped 20, and the third has nothing to fall back on,
    // as its shipped text is empty and its update lacks a BonusConfig.
    store("ChapterOz11", levelFile(10), levelFile(11));
    store("ChapterOz12", levelFile(20), levelFile(21).substr(0, 90));
    store("ChapterOz13", "", levelFile(31));

    // Every level is read at start, so a broken one is named before anybody plays it.
    restart();
    EXPECT_THAT(takeErrors(), IsSupersetOf({HasSubstr("ChapterOz12.xml:1: "), HasSubstr("needs a <BonusConfig>")}));
    EXPECT_EQ(saves().getLevelDefinitions("ChapterOz11")->chapterLevel.moves, 11);
    // Asking twice gives the same object, so the level is not read anew each time.
    EXPECT_EQ(saves().getLevelDefinitions("ChapterOz11"), saves().getLevelDefinitions("ChapterOz11"));
    EXPECT_EQ(saves().getLevelDefinitions("ChapterOz12")->chapterLevel.moves, 20);
    EXPECT_EQ(saves().getLevelDefinitions("ChapterOz13"), nullptr);
    // The book has three levels, so a fourth is simply unknown: null, with no error logged.
    EXPECT_EQ(saves().getLevelDefinitions("ChapterOz14"), nullptr);
    EXPECT_THAT(takeErrors(), IsEmpty());
}

// A build without one of its files would play on with something else in its place, unseen.
TEST_F(SaveTest, AShippedFileThatIsMissingIsAnError) {
    unship("package_external_xmls/ChapterOz12.xml");
    // The levels are read at the start, so the gap is reported before anyone asks for the level.
    restart();
    EXPECT_THAT(takeErrors(), ElementsAre("the shipped file package_external_xmls/ChapterOz12.xml is missing"));
    EXPECT_EQ(saves().getLevelDefinitions("ChapterOz12"), nullptr);
}

TEST_F(SaveTest, AStoredLevelThatCouldNotBePlayedGivesWayToTheShippedOne) {
    // Each spoil breaks one thing in a level that is otherwise playable, so that the one logged
    // fault can only come from that.
    const struct {
        std::function<void(LevelDefinitions&)> spoil;
        std::string fault;
    } cases[] = {
        {[](LevelDefinitions& level) {
             // Added up as int, 12 and INT_MAX would overflow; the limit for a single weight
             // refuses the level before such a sum matters.
             level.chapterLevel.spawnOdds.gems = {{"red", 12}, {"blue", INT_MAX}};
         },
         R"(odds="2147483647" weighs a gem above the most a level may (1000))"},
        {[](LevelDefinitions& level) { level.chapterLevel.moves = 0; },
         R"(moves="0" and time="0": a level needs moves or a time above 0)"},
        {[](LevelDefinitions& level) { level.chapterLevel.moves = -3; },
         R"(moves="-3" and time="0": a level needs moves or a time above 0)"},
        {[](LevelDefinitions& level) { level.chapterLevel.time = -1; },
         R"(moves="11" and time="-1": a level needs moves or a time above 0)"},
        {[](LevelDefinitions& level) {
             // The first element is the main objective. One of a kind that is not counted would
             // stay at 0 and the level could not be won.
             level.chapterLevel.objectiveList.elements[0].type = "ObjectiveManager_fillcount";
         },
         R"(type="ObjectiveManager_fillcount" is no main objective that the game counts)"},
        {[](LevelDefinitions& level) {
             // A weight of 0 or below offers nothing, and "bonus" does not count as a gem to draw,
             // whatever its weight.
             level.chapterLevel.spawnOdds.gems = {{"red", 0}, {"blue", -4}, {"bonus", 30}};
         },
         "the spawn odds offer no gem to draw"},
        {[](LevelDefinitions& level) { level.spacePoints.borderSpace.slot.clear(); },
         "<BorderSpace> has no <Slot>: a level needs places on its border and in its garden"},
        {[](LevelDefinitions& level) { level.spacePoints.gardenSpace.slot.clear(); },
         "<GardenSpace> has no <Slot>: a level needs places on its border and in its garden"},
    };
    const platform::Path stored = platform::inStorage("package_external_xmls/ChapterOz11.xml");
    ship("package_external_xmls/ChapterOz11.xml", levelFile(10));
    for (const auto& [spoil, fault] : cases) {
        LevelDefinitions spoilt = level(11);
        spoil(spoilt);
        ASSERT_TRUE(machine.files().write(stored, writeXml(spoilt)));
        restart();
        EXPECT_THAT(takeErrors(), ElementsAre(machine.files().locate(stored) + ":1: " + fault +
                                              "; the shipped copy is read instead"));
        // The stored copy has 11 moves or a spoilt number, the shipped one 10, so 10 shows which
        // was read.
        EXPECT_EQ(saves().getLevelDefinitions("ChapterOz11")->chapterLevel.moves, 10);
    }

    // Objectives beside the main one may be of any kind: they stay at 0.
    LevelDefinitions playable = level(11);
    playable.chapterLevel.objectiveList.elements[1].type = "ObjectiveManager_fillcount";
    playable.chapterLevel.objectiveList.elements.push_back({.id = "c", .type = "unknown"});
    ASSERT_TRUE(machine.files().write(stored, writeXml(playable)));
    restart();
    EXPECT_EQ(saves().getLevelDefinitions("ChapterOz11")->chapterLevel.moves, 11);
}

TEST_F(SaveTest, StoredValuesOutOfTheirRangeAreNamedAndReadIntoIt) {
    // The progress sits as escaped XML inside the d attribute. Volumes, states and scores out of
    // range are pulled to the nearest bound with a message and the rest is kept, unlike coins,
    // lives and power-ups, where a bad count costs the whole progress.
    ASSERT_TRUE(machine.files().write(
        SAVE,
        R"(<SPSC cp="LocalGuest"><spl><Ps><SavePlayer id="LocalGuest" t="guest" s="1e30" m="-0.5" )"
        R"(d="&lt;SPC&gt;&lt;SC&gt;&lt;SCC ID=&quot;ChapterOz11&quot; ST=&quot;9&quot; BS=&quot;-40&quot;/&gt;)"
        R"(&lt;SCC ID=&quot;ChapterOz12&quot; ST=&quot;-1&quot; BS=&quot;700&quot;/&gt;&lt;/SC&gt;&lt;/SPC&gt;"/>)"
        R"(</Ps></spl></SPSC>)"));
    restart();
    const std::string file = machine.files().locate(SAVE);
    EXPECT_THAT(takeErrors(),
                ElementsAre(file + R"(:1: s="1e30" is above 1, and reads as 1)",
                            file + R"(:1: m="-0.5" is below 0, and reads as 0)",
                            file + R"(, the progress of LocalGuest:1: ST="9" is above 4, and reads as 4)",
                            file + R"(, the progress of LocalGuest:1: BS="-40" is below 0, and reads as 0)",
                            file + R"(, the progress of LocalGuest:1: ST="-1" is below 0, and reads as 0)"));
    EXPECT_EQ(Game::currentPlayer().sfxVolume, 1);
    EXPECT_EQ(Game::currentPlayer().musicVolume, 0);
    // ST="9" was cut to 4, the highest state, and ST="-1" to 0, which is locked. The score of 700
    // beside the bad state is untouched.
    EXPECT_EQ(saves().getSaveChapter("ChapterOz11")->state(), LevelRecordState::FINISHED_3);
    EXPECT_EQ(saves().getSaveChapter("ChapterOz11")->bestScore, 0);
    EXPECT_EQ(saves().getSaveChapter("ChapterOz12")->state(), LevelRecordState::LOCKED);
    EXPECT_EQ(saves().getSaveChapter("ChapterOz12")->bestScore, 700);

    // The corrected values are written back, so the messages come once and the next start is
    // silent.
    saves().pushDataNow();
    const std::string written = machine.files().read(SAVE).value();
    EXPECT_THAT(written, HasSubstr(R"( s="1" m="0" )"));
    restart();
    EXPECT_THAT(takeErrors(), IsEmpty()) << "what is written back is within range";
}
