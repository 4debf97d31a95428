/*
 * Plays whole sign-ins, restarts and offline spells of the game against a test server, then checks
 * the save on the device, the requests in the server's log and the texts on the screen. One player
 * is started on several named devices, so what a second device shows must have come through the
 * backend. Server faults are set by a part of a request's path and stay until they are used up or
 * set to NONE. Calls go out over many frames, so tests settle or wait before they read the log or
 * quit. Two tests at the end of their groups need no server and feed reply texts straight to the
 * wire readers.
 */
#include "engine/runtime.h"
#include "engine/xml/xml_mapper.h"
#include "events/connecting_facebook_popup.h"
#include "events/main_menu.h"
#include "playtest/sight.h"
#include "services/online/flurry_manager.h"
#include "services/online/gift_manager.h"
#include "services/online/parse_manager.h"
#include "services/online/wire.h"
#include "services/save/save_manager.h"
#include "support/online_test.h"
#include "ui/popups/message_popups.h"
#include "ui/text/phrase.h"

#include <chrono>
#include <fmt/core.h>
#include <regex>

using devserver::Fault;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The level that achieve() wins and scoreAndCoins() reads, so the two always speak of the same
// record.
constexpr const char* LEVEL = "ChapterWonderland11";

// The first line of the wait for a sign-in, which a shown text holds with its line breaks made blanks.
std::string waitingText() {
    // A phrase without a line break is returned whole, since find() then gives npos and substr()
    // takes all there is.
    const std::string waiting = phrase("loadingPlayerData");
    return waiting.substr(0, waiting.find('\n'));
}

// Base of the sign-in tests, also of those with faults. Its helpers act on the save of whoever
// plays at the moment, so a test must start the device and player it means before it calls them.
class SyncTest : public OnlineTest {
protected:
    static SaveManager& saves() { return Game::saveManager(); }

    // As if the first level had been won.
    static void achieve(int score, int coins) {
        // Written straight into the record, so a lower score than before replaces it on the
        // device. The merge test needs this to set 6000 against the backend's 9000.
        saves().getSaveChapter(LEVEL)->bestScore = score;
        saves().setLevelState(*saves().getSaveChapter(LEVEL), LevelRecordState::OPEN);
        // The level was merely set to OPEN above. It is with this objective that the tests find it
        // as FINISHED_1.
        saves().addObjective("ChapterWonderland1", 1, "a11");
        saves().setCoins(coins);
        // The save with the higher session number counts as the newer. One start adds one, so two
        // more puts this save ahead even of a device that has been started once since.
        saves().saveProgress()->sessionNumber += 2;
        // Comes last so that the push carries all the changes above. For a guest nothing reaches
        // the backend.
        saves().pushDataNow();
    }
    static std::pair<int, int> scoreAndCoins() { return {saves().getSaveChapter(LEVEL)->bestScore, saves().coins()}; }

    // Leaves a guest with a score of 7000 and 42 coins, the figures that later checks look for to
    // tell whose progress is shown.
    void playAsGuest(const std::string& device) {
        startOn(device, "Ann").loginAsGuest();
        achieve(7000, 42);
    }

    // The popup itself answers the broadcast, so an answer means that it is up, and no handle to
    // it has to be kept.
    static bool isConnecting() { return appBroadcast(events::ConnectingFacebookPopup::IS_SHOWING).answered(); }

    // The backend's functions and the social network's paths that a sign-in uses, by name, in the order they came.
    std::vector<std::string> signInCallsSince(size_t first) const {
        static constexpr std::string_view FUNCTIONS = "/1/functions/";
        std::vector<std::string> calls;
        const std::vector<devserver::LoggedRequest> log = server.requests();
        // The start is an index into the whole log, taken from its size before the sign-in, so
        // calls of earlier sign-ins are left out.
        for (size_t i = first; i < log.size(); ++i) {
            // The query is cut off, so "/me?a=b" counts as "/me". Without a "?" find() gives npos
            // and the target stays whole.
            const std::string path = log[i].target.substr(0, log[i].target.find('?'));
            // Backend functions are kept by their bare name, so a new one shows up in the
            // comparison by itself. A path of the social network must be listed here to be seen. A
            // DELETE is noted without its path, which names the request removed.
            if (path.starts_with(FUNCTIONS))
                calls.push_back(path.substr(FUNCTIONS.size()));
            else if (log[i].method == "DELETE")
                calls.push_back("DELETE");
            else if (path == "/dialog/oauth" || path == "/me" || path == "/me/friends")
                calls.push_back(log[i].method + " " + path);
        }
        return calls;
    }

    // Calls that go out together may arrive in either order, so the calls of one step are compared as a set.
    using Steps = std::vector<std::vector<std::string>>;
    // Cuts the calls into slots as long as the steps and sorts within each slot, then returns them
    // beside the flattened steps. With steps {b, a}, {c} the calls a, b, c match, while c, a, b
    // become a, c, b and do not. Both arguments are copies, as they are sorted in place.
    static std::pair<std::vector<std::string>, std::vector<std::string>> asSent(std::vector<std::string> calls,
                                                                                Steps steps) {
        std::vector<std::string> expected;
        auto at = calls.begin();
        for (std::vector<std::string>& step : steps) {
            // Keeps the slot inside the list when too few calls came: with one call left for a
            // step of two, the slot is one long. Missing calls, like surplus ones left at the
            // tail, then make the two lists unequal.
            const auto end = at + std::min<std::ptrdiff_t>(calls.end() - at, std::ssize(step));
            std::sort(at, end);
            at = end;
            std::sort(step.begin(), step.end());
            expected.insert(expected.end(), step.begin(), step.end());
        }
        return {calls, expected};
    }
};

TEST_F(SyncTest, AGuestsProgressMovesToTheAccountAndOnToAnotherDevice) {
    playAsGuest("phone");
    settle();
    // A guest's progress stays on the device until there is an account to hold it.
    EXPECT_THAT(server.requests("/1/functions/"), IsEmpty());

    signInOn("phone", "Ann");
    settle();
    EXPECT_EQ(scoreAndCoins(), std::pair(7000, 42));
    // The guest's save is emptied, so the progress has moved and does not exist twice.
    EXPECT_EQ(saves().savePlayers().getGuest()->data, "");

    signInOn("tablet", "Ann");
    // The tablet has no save of its own yet, so these figures can only have come from the backend.
    EXPECT_EQ(scoreAndCoins(), std::pair(7000, 42));
    EXPECT_EQ(saves().getSaveChapter(LEVEL)->state(), LevelRecordState::FINISHED_1);
}

TEST_F(SyncTest, TheNewerSideWinsAndScoresKeepTheirMaximum) {
    signInOn("phone", "Ann");
    achieve(5000, 10);
    settle();
    signInOn("tablet", "Ann");
    achieve(9000, 20);
    Game::parseManager().reconnectPlayer();
    settle();

    // The phone was left at 5000 and 10, older than what the tablet has sent since, so it takes
    // both of the tablet's figures.
    signInOn("phone", "Ann");
    EXPECT_EQ(scoreAndCoins(), std::pair(9000, 20));

    // Offline, the next play is known to the phone alone. It then meets the backend's 9000 and 20
    // with 6000 and 30: the coins follow the newer side, the score keeps the larger, which gives
    // 9000 and 30.
    Game::services().internetStatus = Constants::INTERNET_OFF;
    achieve(6000, 30);
    signInOn("phone", "Ann");
    settle();
    EXPECT_EQ(scoreAndCoins(), std::pair(9000, 30));
    // The tablet sees the merged pair too, so the phone has sent its result back and not just kept
    // it.
    signInOn("tablet", "Ann");
    EXPECT_EQ(scoreAndCoins(), std::pair(9000, 30));
}

TEST_F(SyncTest, ASignInAndARestartSendWhatTheyMustInTheirOrder) {
    const auto expect = [&](size_t first, const Steps& steps) {
        const auto [calls, expected] = asSent(signInCallsSince(first), steps);
        EXPECT_EQ(calls, expected);
    };
    // How a sign-in begins whoever the player is. What comes next depends on whether getPlayerData
    // knows the player.
    const Steps toThePlayer = {{"POST /dialog/oauth"}, {"GET /me"}, {"getPlayerData"}};
    // How a sign-in ends. Each of these waits for the one before, so each is a step of its own.
    const Steps friendsAndGifts = {{"getFriendsInfo2"}, {"getGiftRequest"}, {"getMyRequestsAndGifts"}};
    const auto stepsWith = [&](const Steps& middle, const Steps& last) {
        Steps steps = toThePlayer;
        steps.insert(steps.end(), middle.begin(), middle.end());
        steps.insert(steps.end(), last.begin(), last.end());
        return steps;
    };
    // The push has to arrive before the quit. Otherwise the next sign-in would find something new
    // on the device and send an updatePlayerData that the expected steps do not have.
    const auto quitSaved = [&] {
        saves().pushDataNow();
        settle();
        runtime().quit();
    };

    // A new player on a new device, and a guest who signs in.
    signInOn("phone", "Ann");
    settle();
    // The backend does not know Ann yet, so she is created, and there are no scores to ask for.
    // The log is read from 0, as this is the first sign-in of the test.
    expect(0, stepsWith({{"createPlayer"}, {"GET /me/friends"}}, friendsAndGifts));
    achieve(5000, 10);
    settle();
    playAsGuest("cleo");
    size_t first = server.requests().size();
    signInOn("cleo", "Cleo");
    settle();
    // A guest who becomes a new player brings scores along, so setScoreBlock goes out together
    // with createPlayer.
    expect(first, stepsWith({{"setScoreBlock", "createPlayer"}, {"GET /me/friends"}}, friendsAndGifts));

    // On another device, where a guest has played: the guest's progress stays there and is not sent.
    playAsGuest("tablet");
    first = server.requests().size();
    signInOn("tablet", "Ann");
    settle();
    // Ann is known by now, so getScores takes the place of createPlayer. A setScoreBlock here
    // would mean that the guest's scores had leaked into her account.
    expect(first, stepsWith({{"getScores"}, {"GET /me/friends"}}, friendsAndGifts));
    EXPECT_EQ(scoreAndCoins(), std::pair(5000, 10));
    EXPECT_THAT(saves().savePlayers().getGuest()->data, HasSubstr(R"(ID="ChapterWonderland11" ST="2" BS="7000")"));
    // Taken while Ann is signed in, for Bob's sign-in below changes whose id the manager gives.
    const std::string ann = Game::facebookManager().id();
    quitSaved();

    // The same player, starting the game again, with nothing new on either side.
    first = server.requests().size();
    signInOn("tablet", "Ann");
    settle();
    // A restart makes the same calls as the first sign-in on this device, with no
    // updatePlayerData, since nothing has changed.
    expect(first, stepsWith({{"getScores"}, {"GET /me/friends"}}, friendsAndGifts));
    quitSaved();

    // A life that a friend has sent is taken off the backend's and the network's lists as it is fetched.
    signInOn("bob", "Bob");
    Game::facebookManager().sendGiftToFriends({ann});
    quitSaved();
    first = server.requests().size();
    signInOn("tablet", "Ann");
    settle();
    // The received gift adds two calls to the last step, where the three may arrive in any order.
    expect(first,
           stepsWith(
               {{"getScores"}, {"GET /me/friends"}},
               {{"getFriendsInfo2"}, {"getGiftRequest"}, {"clearNotifications2", "DELETE", "getMyRequestsAndGifts"}}));

    // After a play offline, the device's data goes first, and the scores are sent back since the backend lacks a level.
    // (A level only opened would have told the backend itself, as the progress is read.)
    Game::services().internetStatus = Constants::INTERNET_OFF;
    achieve(9000, 50);
    // The backend has no record of this level, and that is what calls for the SincScoreBlock
    // below.
    saves().setLevelState(*saves().getSaveChapter("ChapterWonderland12"), LevelRecordState::FINISHED_1);
    quitSaved();
    first = server.requests().size();
    signInOn("tablet", "Ann");
    settle();
    // The device's data can go out beside getScores, but SincScoreBlock stands a step later, as
    // only the reply to getScores shows which level is lacking.
    expect(first,
           stepsWith({{"updatePlayerData", "getScores"}, {"SincScoreBlock", "GET /me/friends"}}, friendsAndGifts));
    EXPECT_EQ(scoreAndCoins(), std::pair(9000, 50));
}

TEST_F(SyncTest, APushIsSkippedOnlyIfTheSameDataHasArrived) {
    playAsGuest("phone");
    // Lets the pushes of the sign-in itself go by, so that they are not counted as those of an
    // action.
    signInOn("phone", "Ann").wait(2);
    // Counts the requests within eight seconds of the action, so retries are counted along with
    // the first attempt.
    const auto pushesOf = [&](const Callback& action) {
        const size_t before = server.requests("updatePlayerData").size();
        action();
        game->wait(8);
        return server.requests("updatePlayerData").size() - before;
    };
    const auto push = [] { Game::parseManager().updatePlayerData(); };
    saves().setCoins(1);
    EXPECT_EQ(pushesOf(push), 1u);
    // The coins are still 1 and that push has arrived, so nothing is sent.
    EXPECT_EQ(pushesOf(push), 0u);

    saves().setCoins(2);
    server.setFault("updatePlayerData", Fault::FAIL, 5);
    // The first attempt and its retries together use up the five failures.
    EXPECT_EQ(pushesOf(push), 5u);
    // The data is the same as before but never arrived, so it must be sent again. The fault is
    // used up by now, and one request is enough.
    EXPECT_EQ(pushesOf(push), 1u);
}

TEST_F(SyncTest, TheOriginIsTheBackendsAndZeroForAPlayerItHasNot) {
    signInOn("phone", "Ann");
    settle();
    wire::Json stored = wire::parse(server.requests("createPlayer").back().body);
    ASSERT_EQ(stored["origin"], 0);
    stored["origin"] = 5;
    // The whole body of createPlayer is sent back with one field changed, so the rest of the
    // player stays as the game made it.
    server.callBackend("updatePlayerData", stored.dump());
    signInOn("tablet", "Ann");
    settle();
    EXPECT_EQ(Game::currentPlayer().origin, 5);

    // The backend has lost the player, who is made again from this device.
    server.setFault("getPlayerData", Fault::EMPTY, 1);
    signInOn("tablet", "Ann");
    settle();
    // The origin of 5 from the earlier sign-in must not live on in a player who is created anew,
    // neither on the device nor in what is sent.
    EXPECT_EQ(Game::currentPlayer().origin, 0);
    EXPECT_EQ(wire::parse(server.requests("createPlayer").back().body)["origin"], 0);
}

// Of the calls that carry no player of their own, the one that clears notifications is tried again whoever plays by
// then, and the one that marks gifts taken whoever it is but the guest.
TEST_F(SyncTest, ARetryWithoutAPlayerOfItsOwnIsSentWhoeverPlaysByThen) {
    signInOn("phone", "Ann");
    settle();
    // Makes both calls fail once, changes who plays, and counts the requests of each: 2 means that
    // the retry was sent, 1 that it was dropped.
    const auto failOnceThen = [&](const Callback& change) {
        server.setFault("clearNotifications2", Fault::FAIL, 1);
        server.setFault("giftUpdate", Fault::FAIL, 1);
        // Requests of the round before are still in the log, so only the difference counts.
        const size_t cleared = server.requests("clearNotifications2").size();
        const size_t taken = server.requests("giftUpdate").size();
        Game::parseManager().clearNotifications({"n1"});
        Game::parseManager().giftsUpdate({"g1"}, "");
        settle();
        // Has to fall between the failed attempt and its retry. The settle above lets the first
        // attempt go out, and the wait below gives the retry time to follow.
        change();
        game->wait(2);
        settle();
        return std::pair(server.requests("clearNotifications2").size() - cleared,
                         server.requests("giftUpdate").size() - taken);
    };
    using Sent = std::pair<size_t, size_t>;
    EXPECT_EQ(failOnceThen([] { saves().addPlayer("other", "Other", SavePlayer::TYPE_FACEBOOK, ""); }), Sent(2, 2));
    // With the guest playing, the notifications are still cleared a second time, but the gift is
    // not marked again.
    EXPECT_EQ(failOnceThen([] { saves().switchToGuest(); }), Sent(2, 1));
}

// The backend may send any number as a text of its digits. What is no number at all leaves the device's own in place,
// and so is never sent back changed.
TEST_F(SyncTest, NumbersWrittenAsTextAreReadAndOthersAreNotTaken) {
    signInOn("phone", "Ann");
    achieve(7000, 4000);
    // Together with the a11 of achieve() the level now has three objectives, which makes it
    // FINISHED_3.
    saves().addObjective("ChapterWonderland1", 1, "b11");
    saves().addObjective("ChapterWonderland1", 1, "c11");
    saves().pushDataNow();
    settle();
    // One more for the start on the tablet.
    const int sessions = saves().saveProgress()->sessionNumber + 1;

    const auto progress = [] {
        return std::tuple(saves().coins(), saves().life(), saves().getSaveChapter(LEVEL)->state(),
                          saves().getSaveChapter(LEVEL)->bestScore);
    };
    const auto won = std::tuple(4000, SaveProgress::MAX_LIFES, LevelRecordState::FINISHED_3, 7000);
    // Both replies are faulted, as coins, life and sessions come with the player's data and the
    // level's state and score with getScores.
    server.setFault("getPlayerData", Fault::QUOTED_NUMBERS);
    server.setFault("getScores", Fault::QUOTED_NUMBERS);
    signInOn("tablet", "Ann");
    settle();
    EXPECT_EQ(progress(), won);
    EXPECT_EQ(saves().saveProgress()->sessionNumber, sessions);
    server.setFault("getPlayerData", Fault::NONE);
    server.setFault("getScores", Fault::NONE);
    // So that no push of the tablet's, on its way out, takes the place of what the backend is given next.
    saves().pushDataNow();
    settle();
    runtime().quit();

    // Newer than the tablet's, so that the tablet takes what it can of it.
    wire::Json stored = wire::parse(server.requests("updatePlayerData").back().body);
    // Makes sure that the last push is the one meant before its body is altered and given back to
    // the backend.
    ASSERT_EQ(stored["coins"], 4000);
    stored["sessionNumber"] = 100;
    stored["coins"] = "lots";
    stored["life"] = wire::Json::array({3});
    stored["lastTimeUpdate"] = "soon";
    server.callBackend("updatePlayerData", stored.dump());
    // Covers the sign-in alone. Google Test allows one capture of stderr at a time, so it must be
    // ended before the next begins.
    testing::internal::CaptureStderr();
    signInOn("tablet", "Ann");
    settle();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(progress(), won);
    // The session number was readable and is taken, though three fields beside it were not: each
    // field is judged by itself. The one added is for this start.
    EXPECT_EQ(saves().saveProgress()->sessionNumber, 100 + 1);
    for (const char* line : {R"(the backend's coins "lots" is no number, and is not taken)",
                             "the backend's life [3] is no number, and is not taken",
                             R"(the backend's lastTimeUpdate "soon" is no number, and is not taken)"})
        EXPECT_THAT(log, HasSubstr(line));

    saves().setCoins(4001);
    saves().pushDataNow();
    settle();
    // The next push carries the device's own numbers, so the unreadable coins and life are
    // replaced at the backend as well.
    const wire::Json sent = wire::parse(server.requests("updatePlayerData").back().body);
    EXPECT_EQ(std::tuple(sent["coins"], sent["life"]), std::tuple(4001, SaveProgress::MAX_LIFES));
    runtime().quit();

    // Numbers out of their range are named and not taken, the device's kept; another player's data is not taken.
    stored = sent;
    stored["sessionNumber"] = 200;
    // This is a proper number in JSON and so passes as one. It is the range from 0 to 99999999
    // that it fails, as -7 fails the range of lives from 0 to 5.
    stored["coins"] = 1e30;
    stored["life"] = -7;
    server.callBackend("updatePlayerData", stored.dump());
    testing::internal::CaptureStderr();
    signInOn("tablet", "Ann");
    settle();
    EXPECT_EQ(std::tuple(saves().coins(), saves().life()), std::tuple(4001, SaveProgress::MAX_LIFES));
    EXPECT_EQ(saves().saveProgress()->sessionNumber, 200 + 1);
    const std::string outOfRange = testing::internal::GetCapturedStderr();
    for (const char* line : {"the backend's coins 1e+30 is no whole number from 0 to 99999999, and is not taken",
                             "the backend's life -7 is no whole number from 0 to 5, and is not taken"})
        EXPECT_THAT(outOfRange, HasSubstr(line));
    runtime().quit();

    // No device has ever had this many coins, so finding them on the desk would show that the
    // refused data had been taken.
    stored["coins"] = 7777;
    server.callBackend("updatePlayerData", stored.dump());
    server.setFault("getPlayerData", Fault::OTHER_PLAYER);
    const std::string asked = Game::facebookManager().id();
    startOn("desk", "Ann").loginAsGuest();
    startOn("desk", "Ann");
    testing::internal::CaptureStderr();
    tapConnect();
    settle();
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        HasSubstr(fmt::format(R"(the backend's player data is of "6666", not of {}, and is not taken)", asked)));
    EXPECT_FALSE(Game::facebookManager().connected());
    // Neither Ann's 4001 nor the 7777 of the refused reply has reached the desk's fresh guest.
    EXPECT_EQ(saves().coins(), 0);
}

TEST_F(SyncTest, ScoresFromTheBackendAreReadIntoRangeWithTheLevelsOwnObjectives) {
    signInOn("phone", "Ann");
    settle();
    // Writes a record to the backend directly, past the game, so that it can hold values the game
    // would not send. It is stored for whoever is signed in when it is called, here Ann.
    const auto store = [&](const char* levelId, int score, int state, int tries, const char* objectives) {
        const wire::Json record{{"facebookId", Game::facebookManager().id()},
                                {"chapterId", levelId},
                                {"score", score},
                                {"state", state},
                                {"tries", tries},
                                {"objectives", objectives}};
        server.callBackend("setScore", record.dump());
    };
    // Each field is brought into range by itself: score -5 reads as 0, state 9 as 4, tries -3 as
    // 0. Of the objectives one b12 remains, for "zz" and the path do not belong to the level and
    // the second b12 is a repeat.
    store("ChapterWonderland12", -5, 9, -3, "zz,b12,../../x,b12");
    // A state below the range reads as 0, which is LOCKED, while the score, tries and objective
    // beside it are kept.
    store("ChapterWonderland13", 800, -1, 2, "c13");
    // Beyond the bound of 1000000000 a score is not brought into range as -5 was. The whole record
    // is left out.
    server.callBackend("setScore", wire::Json{{"facebookId", Game::facebookManager().id()},
                                              {"chapterId", "ChapterWonderland14"},
                                              {"score", 1.5e9},
                                              {"state", 1},
                                              {"tries", 1},
                                              {"objectives", ""}}
                                       .dump());
    testing::internal::CaptureStderr();
    signInOn("tablet", "Ann");
    const std::string log = testing::internal::GetCapturedStderr();

    const auto stored = [](const char* levelId) {
        const SaveChapter& level = *saves().getSaveChapter(levelId);
        return std::tuple(level.bestScore, level.state(), level.tries, level.getObjectivesString());
    };
    EXPECT_EQ(stored("ChapterWonderland12"), std::tuple(0, LevelRecordState::FINISHED_3, 0, "b12"));
    EXPECT_EQ(stored("ChapterWonderland13"), std::tuple(800, LevelRecordState::LOCKED, 2, "c13"));
    for (const char* line : {"the backend's score -5 of ChapterWonderland12 is out of range, and reads as 0",
                             "the backend's state 9 of ChapterWonderland12 is out of range, and reads as 4",
                             "the backend's tries -3 of ChapterWonderland12 is out of range, and reads as 0",
                             R"(the backend's objective "zz" of ChapterWonderland12 is left out)",
                             R"(the backend's objective "../../x" of ChapterWonderland12 is left out)",
                             R"(the backend's objective "b12" of ChapterWonderland12 is left out)",
                             "the backend's state -1 of ChapterWonderland13 is out of range, and reads as 0",
                             "the backend's score 1500000000 is no whole number from -1000000000 to 1000000000, and "
                             "is not taken",
                             "the backend's record of ChapterWonderland14 is left out"})
        EXPECT_THAT(log, HasSubstr(line));
    // The state and tries of 1 were fine in themselves, but they go with the rest of the record,
    // and the level stays untouched.
    EXPECT_EQ(stored("ChapterWonderland14"), std::tuple(0, LevelRecordState::LOCKED, 0, ""));
}

// A sign-in refused with a reason logs the player out to the login and says so; one cancelled, or refused without a
// reason, leaves the guest on the main menu with nothing to close.
TEST_F(SyncTest, ARefusedSignInLogsOutOnlyWhenItGivesAReason) {
    // The first case is refused with a reason, the second is cancelled, and the third is refused
    // without a reason.
    const struct {
        Fault fault;
        int logOuts;
        bool told;
    } cases[] = {{Fault::FAIL, 1, true}, {Fault::CANCEL, 0, false}, {Fault::EMPTY, 0, false}};
    playAsGuest("phone");
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.fault));
        // The guest logged out by the refusal before logs in again.
        startOn("phone", "Ann").wait(3);
        // After the case that logged out, the game comes up at the login and has to be entered
        // again. After the others the greeting is already there.
        if (!playtest::findText(phrase("hello")))
            game->tapText("play");
        game->waitForText(phrase("hello"));
        // A reference to the running count, taken before the tap, so the check below sees the
        // log-outs that came in between.
        const int& logOuts = count(events::MainMenu::LOGOUT);
        // Set for one request, so nothing of it is left for the next case.
        server.setFault("/dialog/oauth", each.fault, 1);
        tapConnect();
        game->wait(3);
        EXPECT_EQ(logOuts, each.logOuts);
        EXPECT_EQ(playtest::findText(phrase("facebookConnectionError")).has_value(), each.told);
        EXPECT_EQ(playtest::findText(phrase("hello")).has_value(), !each.told);
        // However the sign-in ended, the popup must be gone, or it would keep the menu covered.
        EXPECT_FALSE(isConnecting());
    }
}

TEST(FriendsInfoReply, KeepsEachFriendsProgressAndLocks) {
    const auto read = wire::readFriendsInfo(
        R"({"result": {"7": {"level": 4, "openLevels": 12, "lastUpdate": 172800000, "lockedData": 3}}})");
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    const FriendProgress& one = read->front();
    // The id is the key "7" of the reply and stays a text. The time stays in milliseconds:
    // 172800000 is two days.
    EXPECT_EQ(std::tuple(one.id, one.level, one.openLevels, one.lastUpdateMilliseconds, one.lockedData),
              std::tuple("7", 4, 12, 172800000.0, 3));
    // A reply without a result is read as an empty list, not as a failure.
    EXPECT_EQ(wire::readFriendsInfo("{}")->size(), 0u);
}

TEST_F(SyncTest, ALostReplyToCreatePlayerCostsTheGuestNothing) {
    playAsGuest("phone");
    server.setFault("createPlayer", Fault::LOSE_REPLY, 1);
    signInOn("phone", "Ann");
    EXPECT_EQ(scoreAndCoins(), std::pair(7000, 42));
    // The guest's save may be empty only because the account holds the 7000 and 42, as the line
    // above has checked.
    EXPECT_EQ(saves().savePlayers().getGuest()->data, "");
}

TEST_F(SyncTest, IdsFromOtherPlayersCannotSteerARequest) {
    signInOn("phone", "Ann");
    // As plain text this id would leave its place in the path, lead to another one and begin a
    // query.
    Game::facebookManager().setGiftsAndRequests({{{.objectId = "1", .requestId = "../me/friends?x="}}});
    settle();
    // Searches for the encoded "=", so a request that carried the id unencoded would not be found.
    ASSERT_EQ(server.requests("x%3D").size(), 1u);
    // The slashes, the question mark and the equals sign are all encoded, so the whole id stays
    // one segment of the path, followed by the player's own id.
    EXPECT_EQ(server.requests("x%3D")[0].target, "/..%2Fme%2Ffriends%3Fx%3D_" + Game::facebookManager().id());
}

TEST_F(SyncTest, WhatWasSentBlocksItsLikeUntilTheBackendForgetsIt) {
    signInOn("tablet", "Bob");
    const std::string bob = Game::facebookManager().id();
    signInOn("phone", "Ann");
    Game::facebookManager().sendGiftToFriends({bob});
    settle();
    // Gifts and requests are remembered apart, so a life sent to Bob does not stop Ann from asking
    // him for one.
    EXPECT_FALSE(Game::giftManager().canSendGiftTo(bob, GiftType::LIFE));
    EXPECT_TRUE(Game::giftManager().canSendRequestTo(bob, GiftType::LIFE));

    signInOn("phone", "Ann");
    // The block outlasts a restart of the game.
    EXPECT_FALSE(Game::giftManager().canSendGiftTo(bob, GiftType::LIFE));
    // Moves the frame counter just past the span of the memory in place of playing all those
    // frames.
    Game::services().updateCount += GiftManager::MEMORY_FRAMES + 1;
    EXPECT_TRUE(Game::giftManager().canSendGiftTo(bob, GiftType::LIFE));

    // Six hours on the server's clock. The game starts afresh after it, so the block is gone
    // because the backend no longer reports the gift, not because of the frames skipped above.
    server.advanceClock(6 * 3600);
    signInOn("phone", "Ann");
    EXPECT_TRUE(Game::giftManager().canSendGiftTo(bob, GiftType::LIFE));
}

TEST_F(SyncTest, AnalyticsAndAdvertsHearOfAPlay) {
    startOn("phone", "Ann");
    // A reference, so the checks below see the session change as the play goes on.
    const VidirovavoCloseSession& run = Game::analyticCloseSession();
    EXPECT_EQ(run.state, "MainMenuState");
    game->enterLevel("ChapterWonderland12");
    EXPECT_EQ(run.state, "ChapterState");
    EXPECT_EQ(run.lastLevelPlayed, "ChapterWonderland12");
    Game::setState(Screens::LOADING_BACK);
    EXPECT_EQ(run.state, "LoadingState");
    game->waitUntil("the book", [] { return Game::shownScreen() == Screens::book(); });
    EXPECT_EQ(run.state, "BookState");
    settle();
    std::string events;
    // The bodies are joined into one text, since it matters that the events were sent and not in
    // which request.
    for (const devserver::LoggedRequest& request : server.requests("/analytics/event"))
        events += request.body;
    EXPECT_THAT(events, HasSubstr(R"("event":"level_start")"));
    EXPECT_THAT(events, HasSubstr(R"("chapterAndLevel":"ChapterWonderland12")"));
    EXPECT_EQ(server.requests("/adverts/cache").size(), 4u);
    // With no advert requested at() throws, which fails the test in place of reading past the end.
    EXPECT_THAT(server.requests("/adverts/show").at(0).body, HasSubstr("location=Menu"));
    EXPECT_EQ(Game::country(), "Wonderland");
}

// The parameter is the route to be disturbed. Tests written with TEST_F use this class for
// waitForAWayOn() and have no parameter, so neither they nor the helper may call GetParam().
class SignInFaultTest : public SyncTest, public testing::WithParamInterface<Route> {
protected:
    // Closes each error popup until the player is signed in or can choose again.
    void waitForAWayOn() {
        // Goes in steps of a second of the game's time. The connect button counts as a way on only
        // after the first few, as it may still be in view before the sign-in has got going.
        for (int second = 0; second < 100; ++second) {
            game->wait(1);
            if (Game::facebookManager().connected())
                return;
            // Several popups may come one after another. One is closed each time round, and then
            // the state is looked at again.
            if (playtest::findText("back"))
                game->tapText("back");
            else if (!isConnecting() && playtest::findText("connect") && second > 3)
                return;
        }
        // FAIL() returns from this method alone, so the calling test runs on to its own checks.
        FAIL() << "no way on";
    }
};

TEST_P(SignInFaultTest, LeavesAWayOnAndLosesNoProgress) {
    for (const Fault fault : {Fault::FAIL, Fault::HANG, Fault::EMPTY, Fault::GARBAGE, Fault::CANCEL}) {
        // Each fault has its own player and device, so no round finds progress that another has
        // left.
        const std::string name = "Player" + std::to_string(static_cast<int>(fault));
        SCOPED_TRACE(name);
        startOn(name, name).loginAsGuest();
        achieve(7000, 42);

        size_t faulted = 0;
        // First as a guest with a progress, and then as a returning player with more than the backend has.
        for (const int coins : {42, 43}) {
            // Once, for a request that never ends waits out its time-out.
            server.setFault(GetParam().path, fault, fault == Fault::HANG ? 1 : -1);
            const size_t before = server.requests(GetParam().path).size();
            startOn(name, name);
            // A guest has to ask for the sign-in. In the second round the device remembers the
            // account and signs in by itself.
            if (coins == 42)
                tapConnect();
            waitForAWayOn();
            faulted += server.requests(GetParam().path).size() - before;
            runtime().quit();

            // With the fault gone, an ordinary sign-in must bring out the full progress, whatever
            // the disturbed one had left half done.
            server.setFault(GetParam().path, Fault::NONE);
            signInOn(name, name);
            settle();
            ASSERT_EQ(scoreAndCoins(), std::pair(7000, coins));
            // Offline, the 43rd coin stays on the device while the backend keeps 42. That makes
            // the player of the second round one with more than the backend has.
            Game::services().internetStatus = Constants::INTERNET_OFF;
            achieve(7000, 43);
        }
        // Shows that the fault has really struck. The two rounds are summed because a route need
        // not be used in both: createPlayer, for one, belongs to a player's first sign-in.
        EXPECT_GT(faulted, 0u);
    }
}

TEST_F(SignInFaultTest, ABackendThatTakesTooLongIsGivenUpAndItsLateAnswerChangesNothing) {
    playAsGuest("phone");
    server.setFault("getPlayerData", Fault::HANG);
    startOn("phone", "Ann");
    tapConnect();
    // The limit is the popup's own time-out and five seconds to spare, so a wait that never ended
    // would fail here.
    game->waitUntil(
        "the time-out", [] { return playtest::findText(phrase("connection_error")).has_value(); },
        ConnectingFacebookPopup::TIME_OUT + 5);
    EXPECT_FALSE(playtest::findText(waitingText()));
    // A retry would now be answered, once the hung attempt has timed out on the wall clock.
    server.setFault("getPlayerData", Fault::NONE);
    const auto givenUp = std::chrono::steady_clock::now();
    // The hung request runs out in real time, which the game's clock need not follow. The game is
    // therefore kept running until the default time-out of a request and five seconds more have
    // truly passed.
    while (std::chrono::steady_clock::now() - givenUp <
           std::chrono::duration<double>(platform::HttpRequest{}.timeoutSeconds + 5))
        game->wait(1);
    EXPECT_FALSE(Game::facebookManager().connected());
    waitForAWayOn();
    // The late end of the request has not switched the player, who is still the guest with the
    // guest's progress.
    EXPECT_EQ(Game::currentPlayer().id, SavePlayer::GUEST_ID);
    EXPECT_FALSE(Game::facebookManager().connected());
    EXPECT_EQ(scoreAndCoins(), std::pair(7000, 42));
}

// Asking again would bring the same answer, so the player hears at once what the matter is, and so does the log.
TEST_F(SignInFaultTest, AnAnswerThatCannotBeReadEndsTheSignInAtOnceAndSaysSo) {
    // The backend knows the player, and so has scores to send.
    signInOn("phone", "Ann");
    runtime().quit();
    for (const char* function : {"getPlayerData", "getScores"}) {
        for (const Fault fault : {Fault::GARBAGE, Fault::DEEP}) {
            SCOPED_TRACE(function);
            server.setFault(function, fault);
            // The guest login comes first so that the next start does not sign in by itself, and
            // the tap below is what begins the attempt.
            startOn("tablet", "Ann").loginAsGuest();
            startOn("tablet", "Ann");
            testing::internal::CaptureStderr();
            tapConnect();
            // Measured on the game's clock from the tap. Under five seconds leaves no room for a
            // row of retries before the message.
            const double asked = game->seconds();
            game->waitForText(phrase("serverReplyUnreadable"));
            EXPECT_LT(game->seconds() - asked, 5);
            EXPECT_THAT(testing::internal::GetCapturedStderr(),
                        HasSubstr(fmt::format("the backend's answer to {} could not be read", function)));
            EXPECT_FALSE(Game::facebookManager().connected());
            waitForAWayOn();
            EXPECT_FALSE(Game::facebookManager().connected());
            server.setFault(function, Fault::NONE);
        }
    }
}

// A big leaderboard is an answer; one longer than any real answer is told as one that could not be used.
TEST_F(SignInFaultTest, ALongAnswerIsTakenAndOneCutAtTheBoundIsToldAsUnusable) {
    signInOn("phone", "Ann");
    server.callBackend("setScore", wire::Json{{"facebookId", Game::facebookManager().id()},
                                              {"chapterId", "ChapterWonderland11"},
                                              {"score", 900},
                                              {"state", 2},
                                              {"tries", 1},
                                              {"objectives", "a11"}}
                                       .dump());
    runtime().quit();
    server.setFault("getScores", Fault::BULKY);
    signInOn("tablet", "Ann");
    EXPECT_TRUE(Game::facebookManager().connected());
    runtime().quit();

    // The bound in the log line below is 16 times 1024 times 1024 bytes.
    server.setFault("getScores", Fault::OVERSIZED);
    startOn("tablet", "Ann").loginAsGuest();
    startOn("tablet", "Ann");
    testing::internal::CaptureStderr();
    tapConnect();
    game->waitForText(phrase("serverAnswerUnusable"));
    // The server did answer, so the message about a failed connection would be the wrong one.
    EXPECT_FALSE(playtest::findText(phrase("connection_error")));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("the backend's answer to getScores is longer than 16777216 bytes, and is not used"));
    waitForAWayOn();
    EXPECT_FALSE(Game::facebookManager().connected());
}

// Asking again brought the same error, so the player is told that the server answered, in place of the wait.
TEST_F(SignInFaultTest, AnErrorStatusIsToldApartFromNoAnswer) {
    const auto signInFails = [&](const std::string& settings) {
        // Set before the starts, so that the game comes up with these settings.
        serverSettings = settings;
        startOn("tablet", "Ann").loginAsGuest();
        startOn("tablet", "Ann");
        testing::internal::CaptureStderr();
        tapConnect();
        game->waitForText(phrase("serverAnswerUnusable"));
        EXPECT_FALSE(playtest::findText(waitingText()));
        EXPECT_FALSE(playtest::findText(phrase("connection_error")));
        waitForAWayOn();
        EXPECT_FALSE(Game::facebookManager().connected());
        // Ends the capture begun above, so that the next call can begin its own.
        return testing::internal::GetCapturedStderr();
    };
    const std::string settings = serverSettings;
    server.setFault("getPlayerData", Fault::FAIL);
    EXPECT_THAT(signInFails(settings), HasSubstr("the backend answered getPlayerData with 500"));
    server.setFault("getPlayerData", Fault::NONE);
    // Replaces the text up to the next "<" and so leaves the closing tag and the other settings as
    // they are.
    const std::string wrongKey =
        std::regex_replace(settings, std::regex("<backendRestKey>[^<]*"), "<backendRestKey>" + std::string(40, 'k'));
    // The fault has been taken away, so this refusal comes from the key alone: 401 where the
    // failing server gave 500.
    EXPECT_THAT(signInFails(wrongKey), HasSubstr("the backend answered getPlayerData with 401"));
}

// The sign-in dialog can keep the player waiting as long as the rest of the sign-in.
TEST_F(SignInFaultTest, TheConnectingPopupShowsWhileTheSignInDialogWaits) {
    server.setFault("/dialog/oauth", Fault::TRICKLE, 1);
    startOn("phone", "Ann");
    tapConnect();
    game->wait(2);
    EXPECT_TRUE(isConnecting());
    runtime().quit();

    // The fault was for a single request and is used up, so this sign-in goes through, and the
    // popup has to close by itself.
    startOn("phone", "Ann");
    tapConnect();
    game->waitUntil("the sign-in", [] { return Game::facebookManager().connected(); });
    EXPECT_FALSE(isConnecting());
}

// Each path is matched as a part of the request's target, so "ScoreBlock" stands for setScoreBlock
// as well as SincScoreBlock. The names become part of the test names and must be unique and free
// of blanks and slashes.
INSTANTIATE_TEST_SUITE_P(Routes, SignInFaultTest,
                         testing::Values(Route{"Dialog", "/dialog/oauth"}, Route{"Me", "/me"},
                                         Route{"Friends", "/me/friends"}, Route{"Player", "getPlayerData"},
                                         Route{"Create", "createPlayer"}, Route{"Block", "ScoreBlock"},
                                         Route{"Scores", "getScores"}, Route{"FriendsInfo", "getFriendsInfo2"},
                                         Route{"Received", "getGiftRequest"}, Route{"Sent", "getMyRequestsAndGifts"}),
                         [](const auto& info) { return info.param.name; });

} // namespace

// Two entries of one gift would give two lives for it.
TEST(GiftListTest, AGiftListedTwiceIsReadOnce) {
    // All three entries share the request id "r", so it is the object id that tells a repeat: the
    // second "3" is dropped and "4" stays.
    const auto entries = wire::readReceived(
        R"({"result": [{"objectId": "3", "requestId": "r", "sender": "1001", "type": 1, "amount": 1},
                       {"objectId": "3", "requestId": "r", "sender": "1001", "type": 1, "amount": 1},
                       {"objectId": "4", "requestId": "r", "sender": "1002", "type": 1, "amount": 1}]})");
    ASSERT_TRUE(entries.has_value());
    std::vector<std::string> ids;
    for (const ReceivedEntry& entry : *entries)
        ids.push_back(entry.objectId + " from " + entry.sender);
    // The entries that remain keep the order of the reply.
    EXPECT_EQ(ids, (std::vector<std::string>{"3 from 1001", "4 from 1002"}));
}
