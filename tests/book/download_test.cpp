#include "book/map/level_button.h"
#include "book/pages/downloading_content.h"
#include "events/loading.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/level_sight.h"
#include "playtest/sight.h"
#include "services/save/save_manager.h"
#include "support/online_test.h"
#include "ui/text/continue_prompt.h"

namespace {

using devserver::Fault;

// A device that has only the first chapter.
class ChapterDownloadTest : public OnlineTest {
protected:
    static constexpr const char* CHAPTER = "ChapterDracula1";

    void openChapter() {
        game->enterBook(CHAPTER);
        game->waitUntil("the overlay", DownloadingContent::active);
    }

    void startWithoutPackages(const std::string& device) {
        options.packages = false;
        options.device = device;
        startOn(device, "");
    }

    void playFirstLevel() {
        game->waitUntil("the download", [] { return !DownloadingContent::active(); });
        game->wait(5);
        const DisplayObject* node = playtest::findShown([](const DisplayObject& object) {
            const auto* button = dynamic_cast<const LevelButton*>(&object);
            return button && !button->locked();
        });
        ASSERT_NE(node, nullptr);
        Game::saveManager().saveProgress()->toggleStoryboard(CHAPTER);
        game->tap(node->localToGlobal({}));
        game->wait(1.5);
        game->tapText(phrase("play"));
        game->tapText(continuePrompt());
        playtest::Bot bot(*game);
        game->waitUntil("the board", playtest::boardTakesMoves);
        EXPECT_TRUE(bot.move());
    }
};

TEST_F(ChapterDownloadTest, AChapterComesInBehindItsOverlayAndPlays) {
    for (const char* device : {"tablet", "phone"}) {
        startWithoutPackages(device);
        openChapter();
        playFirstLevel();
    }
}

TEST_F(ChapterDownloadTest, AStallIsReportedAndTheNextTryWorks) {
    startWithoutPackages("tablet");
    server.setFault("/ios11/", Fault::FAIL);
    openChapter();
    appBroadcast(events::LoadingManager::ON_PACKAGE_PROGRESS, 0.379);
    game->back();
    game->wait(2 * DownloadingContent::STALL_TIME - 1);
    EXPECT_TRUE(playtest::findText("37%"));
    EXPECT_FALSE(playtest::findText(phrase("downloadError")));

    game->wait(2);
    EXPECT_TRUE(playtest::findText(phrase("downloadError")));
    game->tapText(phrase("back"));
    EXPECT_FALSE(DownloadingContent::active());

    server.setFault("/ios11/", Fault::NONE);
    openChapter();
    playFirstLevel();
}

} // namespace
