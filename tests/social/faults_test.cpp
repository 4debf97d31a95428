#include "social_test.h"

#include "playtest/summaries.h"
#include "social/panels/invite_friends.h"
#include "social/share/share_popups.h"

namespace {

using devserver::Fault;

// Until a win's offer to share, if any.
constexpr int SUMMARY_TIME = 30;

// A signed-in player goes through all that speaks to the services, while one of them is out of order.
class PlayFaultTest : public MadeUpFriendsTest, public testing::WithParamInterface<Route> {
protected:
    // Waits no longer than a player would for what may never come.
    void tapIfShown(std::string_view key) {
        game->wait(2);
        if (shows(phrase(key)))
            tapPhrase(key);
    }

    void tour() {
        // A level won at last is worth a post.
        saves().addFailLevel("ChapterWonderland11");
        saves().addFailLevel("ChapterWonderland11");
        game->enterLevel("ChapterWonderland11");
        playtest::winLevel(*game);
        for (int second = 0; second < SUMMARY_TIME && !playtest::findShown<BeatLevelPopup>(); ++second)
            game->wait(1);
        tapIfShown("migrationUseProgress");
        playtest::leaveSummary(*game);
        game->waitUntil("the book", [] { return Game::shownScreen() == Screens::book(); });

        openLevelPopup(1);
        game->back();
        appBroadcast(events::Game::NOTIFICATION_PANEL);
        tapIfShown("acceptAll");
        tapIfShown("okay");
        tapIfShown("okay");
        // Asked before they are given lives, which would spare them the asks.
        InviteFriends::open(InviteFriends::ASK_LIFE);
        tapIfShown("selectAll");
        tapIfShown("okay");
        game->wait(2);
        appBroadcast(events::Game::GIFT_PANEL);
        tapIfShown("okay");
        game->wait(2);
        game->back();
    }
};

TEST_P(PlayFaultTest, LosesNoProgressAndLeavesAWayOn) {
    for (const Fault fault : {Fault::FAIL, Fault::HANG, Fault::EMPTY, Fault::GARBAGE}) {
        const std::string name = "Player" + std::to_string(static_cast<int>(fault));
        SCOPED_TRACE(name);
        // A hung request holds one of the server's few threads until the end.
        server.setFault(GetParam().path, fault, fault == Fault::HANG ? 3 : -1);
        const size_t before = server.requests(GetParam().path).size();
        arriveAs(name);
        tour();
        EXPECT_GT(server.requests(GetParam().path).size(), before);
        const int score = saves().getSaveChapter("ChapterWonderland11")->bestScore;
        const int coins = saves().coins();
        ASSERT_GT(score, 0);

        game->waitUntil("the book", [] { return Game::shownScreen() == Screens::book(); });
        game->enterLevel("ChapterWonderland12");
        runtime().quit();
        server.setFault(GetParam().path, Fault::NONE);
        signInOn(name, name);
        settle();
        EXPECT_EQ(saves().getSaveChapter("ChapterWonderland11")->bestScore, score);
        EXPECT_EQ(saves().coins(), coins);
    }
}

INSTANTIATE_TEST_SUITE_P(Routes, PlayFaultTest,
                         testing::Values(Route{"Score", "setScore"}, Route{"Player", "updatePlayerData"},
                                         Route{"Leaderboard", "getLeaderboard"}, Route{"Taken", "giftUpdate"},
                                         Route{"Cleared", "clearNotifications2"}, Route{"Gifts", "sendGifsBlock"},
                                         Route{"Requests", "sendRequests2"}, Route{"Feed", "/dialog/feed"},
                                         Route{"Dialog", "/dialog/apprequests"}, Route{"Pictures", "/picture"},
                                         Route{"Analytics", "/analytics/"}, Route{"Adverts", "/adverts/"},
                                         Route{"Country", "/json/"}),
                         [](const auto& info) { return info.param.name; });

} // namespace
