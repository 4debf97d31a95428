#include "playtest/bot/bot.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "support/game_test.h"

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
};

TEST_F(FullDiskTest, IsLoggedOnceAndCostsNeitherTheOldSaveNorTheGame) {
    start();
    win("ChapterWonderland11");

    start([](platform::Platform& machine) { machine.files().failsAt = platform::WriteStep::WRITE; });
    win("ChapterWonderland12");
    win("ChapterWonderland13");
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("could not be saved")));

    start().loginAsGuest();
    EXPECT_TRUE(isWon("ChapterWonderland11"));
    EXPECT_FALSE(isWon("ChapterWonderland12"));
}

} // namespace
