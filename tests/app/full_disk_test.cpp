#include "playtest/bot/bot.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/save/save_manager.h"
#include "support/game_test.h"

#include <algorithm>
#include <regex>

namespace {

class FullDiskTest : public GameTest {
protected:
    void win(const char* level) {
        game->enterLevel(level);
        playtest::Bot(*game).autoplay();
        EXPECT_TRUE(isWon(level));
    }

    static bool isWon(const char* level) {
        return Game::saveManager().getSaveChapter(level)->state() >= LevelRecordState::FINISHED_1;
    }

    bool shows(const char* phrase) const {
        const std::vector<std::string> texts = game->texts();
        return std::ranges::count(texts, LanguageManager::instance().getPhrase(phrase)) == 1;
    }

    platform::Files& files() { return game->machine().files(); }

    static inline const platform::Path SAVE = platform::inStorage("qvr_savedata/qvr_savedata.xml");
    static inline const platform::Path COPY = platform::inStorage("qvr_savedata/qvr_savedata_copy.xml");
};

// The player is told once, and may play on: each later save tries again.
TEST_F(FullDiskTest, IsToldOnScreenOnceAndCostsNeitherTheOldSaveNorTheGame) {
    start();
    win("ChapterWonderland11");

    start([](platform::Platform& machine) { machine.files().failsAt = platform::WriteStep::WRITE; });
    game->loginAsGuest();
    Game::saveManager().pushDataNow();
    game->step();
    EXPECT_TRUE(shows("saveFailing"));
    game->tapText(LanguageManager::instance().getPhrase("back"));
    game->step();
    EXPECT_FALSE(shows("saveFailing"));
    win("ChapterWonderland12");
    win("ChapterWonderland13");
    EXPECT_FALSE(shows("saveFailing"));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("could not be saved")));

    start().loginAsGuest();
    EXPECT_TRUE(isWon("ChapterWonderland11"));
    EXPECT_FALSE(isWon("ChapterWonderland12"));
}

// A save cut short, or with a NUL in it, comes back from the copy of the last save that was read back whole. Where
// the copy is damaged too, a new game begins, and both files are kept.
TEST_F(FullDiskTest, ADamagedSaveComesBackFromItsCopyAndThePlayerIsTold) {
    start();
    win("ChapterWonderland11");
    start();
    const std::string whole = files().read(SAVE).value();
    ASSERT_EQ(files().read(COPY), whole);

    for (const std::string& damaged :
         {whole.substr(0, whole.size() / 2), whole.substr(0, 40) + '\0' + whole.substr(41)}) {
        start([&](platform::Platform& machine) { ASSERT_TRUE(machine.files().write(SAVE, damaged)); });
        game->waitForText(LanguageManager::instance().getPhrase("saveRestoredFromCopy"));
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("the save cannot be read")));
        EXPECT_EQ(files().read(SAVE), whole);
        game->loginAsGuest();
        EXPECT_TRUE(isWon("ChapterWonderland11"));
    }
    EXPECT_EQ(files().read(SAVE.parent() / "unreadable_save_1.txt"), whole.substr(0, whole.size() / 2));

    start([&](platform::Platform& machine) {
        ASSERT_TRUE(machine.files().write(SAVE, whole.substr(0, 100)));
        ASSERT_TRUE(machine.files().write(COPY, whole.substr(0, 200)));
    });
    game->waitForText(LanguageManager::instance().getPhrase("saveStartedAnew"));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("the save cannot be read"),
                                                   testing::HasSubstr("its copy cannot be read either")));
    game->loginAsGuest();
    EXPECT_FALSE(isWon("ChapterWonderland11"));
    EXPECT_EQ(files().read(SAVE.parent() / "unreadable_save_3.txt"), whole.substr(0, 100));
}

// One byte changed in a player's progress leaves the save's own XML whole: the save is still not read back whole, so
// the copy stands in unchanged.
// A progress that cannot be read, or that holds a count the game could never have written, inside a save that parses.
TEST_F(FullDiskTest, AProgressDamagedInsideAWholeSaveComesBackFromTheCopy) {
    start();
    win("ChapterWonderland11");
    start();
    const std::string whole = files().read(SAVE).value();
    std::smatch coins;
    ASSERT_TRUE(std::regex_search(whole, coins, std::regex(" C=&quot;[0-9]+&quot;")));
    const size_t tag = whole.find("&lt;/SCC>", whole.size() / 2);
    ASSERT_NE(tag, std::string::npos);
    std::string damagedTag = whole;
    damagedTag.replace(tag, 9, "&lt;/SCX>");
    std::string damagedCount = whole;
    damagedCount.replace(coins.position(), coins.length(), " C=&quot;1000000000000000000000000000000&quot;");

    for (const std::string& damaged : {damagedTag, damagedCount}) {
        start([&](platform::Platform& machine) { ASSERT_TRUE(machine.files().write(SAVE, damaged)); });
        game->waitForText(LanguageManager::instance().getPhrase("saveRestoredFromCopy"));
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("the save cannot be read"),
                                                                      testing::HasSubstr("the progress of"))));
        EXPECT_EQ(files().read(COPY), whole);
        EXPECT_EQ(files().read(SAVE), whole);
        game->loginAsGuest();
        EXPECT_TRUE(isWon("ChapterWonderland11"));
    }
    EXPECT_EQ(files().read(SAVE.parent() / "unreadable_save_1.txt"), damagedTag);
    EXPECT_EQ(files().read(SAVE.parent() / "unreadable_save_2.txt"), damagedCount);
}

// A copy with no save beside it is a save lost, not a first start. So is the save left damaged where it could not be
// replaced: it stays until a whole one is written over it.
TEST_F(FullDiskTest, ACopyWithoutASaveOrADamagedSaveNotYetReplacedComesBack) {
    start();
    win("ChapterWonderland11");
    start();
    const std::string whole = files().read(SAVE).value();

    start([&](platform::Platform& machine) { ASSERT_TRUE(machine.files().remove(SAVE)); });
    game->waitForText(LanguageManager::instance().getPhrase("saveRestoredFromCopy"));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("the save is missing")));
    EXPECT_EQ(files().read(SAVE), whole);
    EXPECT_EQ(files().read(COPY), whole);

    const std::string damaged = whole.substr(0, whole.size() / 2);
    start([&](platform::Platform& machine) {
        ASSERT_TRUE(machine.files().write(SAVE, damaged));
        machine.files().failsAt = platform::WriteStep::WRITE;
    });
    game->step();
    EXPECT_EQ(files().read(SAVE), damaged);
    EXPECT_EQ(files().read(COPY), whole);
    takeErrors();

    start();
    game->waitForText(LanguageManager::instance().getPhrase("saveRestoredFromCopy"));
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("the save cannot be read")));
    EXPECT_EQ(files().read(SAVE), whole);
    game->loginAsGuest();
    EXPECT_TRUE(isWon("ChapterWonderland11"));
}

} // namespace
