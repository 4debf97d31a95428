/*
 * Checks the refill of lives, the price of a level left in the middle and the reminder on iOS,
 * against a clock that the tests move by hand. The life manager belongs to the run and is made
 * anew by reopenAfter, while the listener that keeps the last announced seconds belongs to owner
 * and outlives the run.
 */
#include "events/display_life.h"
#include "events/facebook_manager.h"
#include "events/game.h"
#include "events/life_time_manager.h"
#include "platform/clock.h"
#include "platform/notifications.h"
#include "services/save/life_time_manager.h"
#include "services/save/push_manager.h"
#include "services/save_fixture.h"

using namespace testing;

namespace {

class LivesTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        logIn();
        Broadcaster::addAppListener(events::DisplayLife::UPDATE_TIME, &owner, [this](int seconds) { shown = seconds; });
        run->make<LifeTimeManager>(nullptr);
    }

    // The run ends before the clock moves, so no life manager is there to count the time: what it
    // is worth must come from the save. Changes that were not saved are lost here.
    void reopenAfter(int minutes) {
        run.destroy();
        machine.clock().advance(minutes * 60);
        restart();
        run->make<LifeTimeManager>(nullptr);
    }

    int shown = 0;
};

} // namespace

TEST_F(LivesTest, LivesComeBackWhileTheGameIsClosed) {
    // A life takes 30 minutes, and once one is paid out the rest of the time is dropped: 1 life
    // after 100 minutes gains 3, and the next counts from 1800 seconds, not 1200. Full lives show
    // -1.
    const struct {
        int lives, minutesAway, livesAfter, secondsShown;
    } cases[] = {{1, 100, 4, 1800}, {2, 100, 5, -1}, {0, 30, 1, 1800}, {3, 29, 3, 60}, {0, 10'000'000, 5, -1}};
    for (const auto& [lives, minutesAway, livesAfter, secondsShown] : cases) {
        // Going through five first makes the next call a loss from full lives, which starts the
        // countdown afresh.
        saves().setLife(5);
        saves().setLife(lives);
        saves().pushDataNow();
        reopenAfter(minutesAway);
        EXPECT_EQ(saves().life(), livesAfter) << lives << " after " << minutesAway;
        EXPECT_EQ(shown, secondsShown);
        EXPECT_EQ(appBroadcast(events::LifeTimeManager::TIME_LEFT).value(), secondsShown);
    }
}

// A refill that would start in the year 3000, or after a clock set back, starts now instead.
TEST_F(LivesTest, ARefillThatWouldStartLaterCountsFromNow) {
    // Both starts are worked out before the loop. The first pass moves the clock by half an hour,
    // so the second start is then about half an hour ahead, still in the future.
    for (const double start : {32'503'680'000'000.0, machine.clock().unixMilliseconds() + 3'600'000.0}) {
        saves().setLife(5);
        saves().setLife(2);
        progress().lastTimeUpdate = start;
        wait(1.1);
        EXPECT_EQ(shown, 1800);
        machine.clock().advance(30 * 60);
        wait(1.1);
        EXPECT_EQ(saves().life(), 3);
    }
}

TEST_F(LivesTest, OnlyTheFirstLifeLostStartsTheClock) {
    saves().setLife(4);
    machine.clock().advance(600);
    saves().setLife(3);
    // Values outside 0 to 5 are refused, not clamped, so 3 stays. The countdown runs from the
    // first loss: 1800 - 600 = 1200.
    saves().setLife(6);
    saves().setLife(-1);
    step();
    EXPECT_EQ(saves().life(), 3);
    EXPECT_NEAR(shown, 1200, 1);
}

// A connected player's every change of lives is saved on the spot, halfway through a tick.
TEST_F(LivesTest, ARefillIsNotPaidOutTwice) {
    saves().setLife(1);
    Broadcaster::addAppListener(events::FacebookManager::IS_CONNECTED, &owner, [] { return true; });
    machine.clock().advance(31 * 60);
    step();
    // One life and 31 minutes make two. A life saved with the old start of its countdown would be
    // paid again here and make three.
    reopenAfter(0);
    EXPECT_EQ(saves().life(), 2);
}

TEST_F(LivesTest, ALevelLeftByClosingTheGameCostsExactlyOneLife) {
    for (const auto& [lives, livesAfter] : {std::pair{5, 4}, {0, 0}}) {
        saves().setLife(lives);
        progress().wasPlaying = true;
        wait(2);
        EXPECT_EQ(saves().life(), lives) << "a level in play costs nothing";
        saves().pushDataNow();
        // The first start charges the life, and the second must not charge it again.
        for (int start = 0; start < 2; ++start) {
            reopenAfter(0);
            wait(2);
            EXPECT_EQ(saves().life(), livesAfter);
        }
    }
}

TEST_F(LivesTest, OnIOSAPlayerWithoutLivesIsRemindedAndFindsThemFull) {
    const auto& reminders = machine.notifications().scheduled();
    saves().setLife(0);
    run->make<PushManager>(nullptr);
    appBroadcast(events::Game::DEACTIVATE);
    EXPECT_THAT(reminders, IsEmpty());

    Game::services().isIOS = true;
    // Made under owner, it outlives the run that reopenAfter destroys.
    owner.make<PushManager>(nullptr);
    appBroadcast(events::Game::DEACTIVATE);
    // Five missing lives at 30 minutes each are back after 150 minutes.
    EXPECT_THAT(reminders, ElementsAre(FieldsAre("title", "text", machine.clock().unixSeconds() + 150 * 60)));
    wait(1.1);
    EXPECT_EQ(Game::currentPlayer().pushNotificationTimestamp, 0) << "back too early";
    EXPECT_EQ(saves().life(), 0);

    appBroadcast(events::Game::DEACTIVATE);
    progress().lastTimeUpdate = 0;
    saves().pushDataNow();
    reopenAfter(151);
    EXPECT_EQ(saves().life(), 5);
}
