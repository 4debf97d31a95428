/*
 * Plays a chapter that is not yet on the device, from the overlay that covers its download to a
 * move on its board. A test starts the game without packages, enters the chapter until the overlay
 * is up, then waits for it to go and plays. The failing cases put a fault on the server before the
 * chapter is opened, watch the overlay's text and the broadcast progress, and open the same
 * chapter again in the same run.
 */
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
        // The overlay also goes when the player leaves it, so the unlocked button and the bot's
        // move are what prove that the chapter came.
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
    // The book's files come, and then the chapter's first trickles in too slowly to move the percentage.
    server.setFault(std::string(CHAPTER) + "/", Fault::TRICKLE, 1);
    double ratio = 0;
    Broadcaster::addAppListener(events::LoadingManager::ON_PACKAGE_PROGRESS, &owner,
                                [&ratio](double now) { ratio = now; });
    openChapter();
    game->back();
    // One second short of twice the stall time the percentage must still show, in spite of the
    // press on back. The wait of 2 below ends one second past it, so the error has to come between
    // the two.
    game->wait(2 * DownloadingContent::STALL_TIME - 1);
    const int percent = static_cast<int>(ratio * 100);
    EXPECT_GT(percent, 0);
    EXPECT_TRUE(playtest::findText(std::to_string(percent) + "%"));
    EXPECT_FALSE(playtest::findText(phrase("downloadError")));

    game->wait(2);
    EXPECT_TRUE(playtest::findText(phrase("downloadError")));
    game->tapText(phrase("back"));
    EXPECT_FALSE(DownloadingContent::active());

    openChapter();
    playFirstLevel();
}

// The player hears at once what the loader knows at once, and a chapter shows as whole only once it is.
TEST_F(ChapterDownloadTest, AFailedDownloadIsReportedAtOnceAndNeverShowsAsWhole) {
    startWithoutPackages("phone");
    // Keeps the highest ratio across the tries, so a single 1 from a broken download would still
    // fail the check for 0.99 below.
    double most = 0;
    Broadcaster::addAppListener(events::LoadingManager::ON_PACKAGE_PROGRESS, &owner,
                                [&most](double ratio) { most = std::max(most, ratio); });
    // A third of the stall time is too short for a stall to be noticed, so the error must come
    // from the failure itself.
    for (const Fault fault : {Fault::FAIL, Fault::EMPTY, Fault::CUT, Fault::HOTSPOT, Fault::DAMAGE}) {
        SCOPED_TRACE(static_cast<int>(fault));
        server.setFault("/ios11/", fault, 1);
        openChapter();
        game->waitUntil(
            "the error", [] { return playtest::findText(phrase("downloadError")).has_value(); },
            DownloadingContent::STALL_TIME / 3);
        game->tapText(phrase("back"));
        EXPECT_FALSE(DownloadingContent::active());
    }

    // A body without end, until the player gives up on it.
    server.setFault("/ios11/", Fault::ENDLESS, 1);
    openChapter();
    game->waitUntil(
        "more than the package", [&most] { return most >= 0.99; }, 2 * DownloadingContent::STALL_TIME);
    // Data may still come after the ratio has reached 0.99, but it must stay there: 1 is left to
    // the whole package at the end.
    game->wait(1);
    EXPECT_DOUBLE_EQ(most, 0.99);
    EXPECT_TRUE(playtest::findText("99%"));
    Game::setState(Screens::book());

    openChapter();
    playFirstLevel();
    EXPECT_DOUBLE_EQ(most, 1);
}

} // namespace
