#include "board/effects/fx_objective.h"
#include "engine/particles/particle_emitter.h"
#include "events/game.h"
#include "events/hud.h"
#include "events/interface_events.h"
#include "events/meter_cues.h"
#include "events/objective_bar.h"
#include "events/score_bar.h"
#include "hud/bottom/bonus_shoot.h"
#include "hud/bottom/bottom_hud_bar.h"
#include "hud/bottom/objective_bar.h"
#include "hud/highlight.h"
#include "hud/hud.h"
#include "hud/top/move_counter.h"
#include "models/powerups.h"
#include "playtest/sight.h"
#include "support/level_test.h"

using namespace events::ChapterState;
using events::ObjectiveBar::BAR_FILL_COMPLETE;
using events::ObjectiveBar::INCREMENT_BAR;
using events::ObjectiveManager::FILL_COUNT;
using testing::Contains;

namespace {

using HudTest = LevelTest;

TEST_F(HudTest, TheScoreCountsAtOnceAndShowsASecondLater) {
    prepare({}).getMainObjective()->type = events::ObjectiveManager::SCORE.name;
    enter();
    appBroadcast(PAUSE);
    appBroadcast(events::ScoreBar::ADD_SCORE, 500);
    appBroadcast(events::ScoreBar::ADD_SCORE, 1000);
    EXPECT_EQ(appBroadcast(events::ScoreBar::GET_SCORE).value(), 1500);
    EXPECT_TRUE(appBroadcast(events::ObjectiveManager::GET_MAIN_OBJECTIVE).orNull()->done);

    appBroadcast(UNPAUSE);
    game->wait(1.1);
    EXPECT_THAT(game->texts(), Contains("1,500"));

    for (int i = 0; i < 10; ++i)
        appBroadcast(events::ScoreBar::INCREMENT_MULTIPLIER);
    EXPECT_EQ(appBroadcast(events::ScoreBar::GET_MULTIPLIER).value(), 8);
}

// A completed main objective on the pause menu still says what it was done within.
TEST_F(HudTest, ThePauseMenuKeepsTheLimitOfACompletedMainObjective) {
    prepare({.moves = 0, .time = 60}).getMainObjective()->type = events::ObjectiveManager::SCORE.name;
    enter();
    appBroadcast(events::ScoreBar::ADD_SCORE, 1000);
    appBroadcast(PAUSE);
    game->wait(2);
    EXPECT_EQ(std::ranges::count(game->texts(), "OBJECTIVE COMPLETE"), 2);
    EXPECT_EQ(std::ranges::count(game->texts(), "IN 60 SECONDS"), 1);
}

// The main objective's panel retracts on request, but not with the last move to play.
TEST_F(HudTest, TheMainObjectivesPanelStaysForTheLastMove) {
    for (const int moves : {1, 2}) {
        play({.moves = moves});
        const std::string description =
            describeObjective(*appBroadcast(events::ObjectiveManager::GET_MAIN_OBJECTIVE).orNull());
        const double shownY = playtest::findText(description)->y;
        playtest::findShown<Hud>()->hideMainObjectivePanel();
        game->wait(1);
        const std::optional<Point> shown = playtest::findText(description);
        EXPECT_EQ(shown && shown->y == shownY, moves == 1) << moves;
    }
}

TEST_F(HudTest, ObjectivesOfOneKindCompleteEachAtItsOwnTargetAndStartAfreshOnAReplay) {
    const std::vector<ObjectiveItem*> objectives = prepare({.time = 60}).getObjectiveItems();
    enter();
    catchMice(2 * MICE_TO_WIN + 1);
    EXPECT_EQ(objectives[0]->valueDone, MICE_TO_WIN);
    EXPECT_TRUE(objectives[1]->done);
    EXPECT_FALSE(objectives[2]->done);
    EXPECT_EQ(objectives[2]->valueDone, 2 * MICE_TO_WIN + 1);
    // A banner for the secondary objective only.
    EXPECT_EQ(heard(PUSH_OVER), 1);

    enter();
    EXPECT_FALSE(objectives[1]->done);
    EXPECT_EQ(objectives[2]->valueDone, 0);
}

TEST_F(HudTest, OnlyACountedLastMoveCallsForTheRoundUp) {
    using namespace events::MoveCounter;
    play({.moves = 2});
    appBroadcast(SET_ACTIVE, false);
    appBroadcast(DECREMENT_MOVE);
    appBroadcast(SET_ACTIVE, true);
    appBroadcast(DECREMENT_MOVE);
    EXPECT_THAT(game->texts(), Contains("1 MOVE"));
    EXPECT_EQ(heard(ROUND_UP), 0);

    appBroadcast(DECREMENT_MOVE);
    EXPECT_THAT(game->texts(), Contains("0 MOVES"));
    EXPECT_EQ(heard(ROUND_UP), 1);
}

// For the count of the moves left the counter flies over the board at double size, and back home at its own.
TEST_F(HudTest, TheMoveCounterReadsAtDoubleSizeOverTheBoard) {
    play({.moves = 4});
    auto* hud = playtest::findShown<Hud>();
    auto* counter = playtest::findShown<MoveCounter>();
    ASSERT_TRUE(hud && counter);
    EXPECT_EQ(counter->fontSize(), 26);
    EXPECT_EQ(counter->scaleX, 0.5);
    const Point home = counter->position();

    hud->setUpForRemainingMoveCountDown([] {});
    game->wait(0.6);
    EXPECT_EQ(counter->fontSize(), 52);
    EXPECT_EQ(counter->scaleY, 1);
    hud->remainingMovesCountDownComplete();
    game->wait(0.6);
    EXPECT_EQ(counter->fontSize(), 26);
    EXPECT_EQ(counter->position(), home);
}

TEST_F(HudTest, TheTimerStandsStillWhileAnythingHoldsIt) {
    using namespace events::HourGlass;
    play({.time = 65});
    EXPECT_THAT(game->texts(), Contains("1:05"));
    // It hears the bonus game's two calls, and lets neither stop nor start it.
    for (const auto& call : {BONUS_HIDE, BONUS_SHOW})
        EXPECT_TRUE(Broadcaster::instance().hasListeners(call.name));

    // A power-up that ends under the pause menu, and a resume under a power-up.
    appBroadcast(PAUSE);
    appBroadcast(RESUME_CLOCK);
    appBroadcast(BONUS_SHOW);
    game->wait(5);
    Object powerup;
    Broadcaster::addAppListener(events::InterfaceEvents::POWERUP_INGAME_ACTIVE, &powerup, [] { return true; });
    appBroadcast(UNPAUSE);
    game->wait(5.1);
    EXPECT_EQ(remaining(), 65);

    powerup.destroy();
    appBroadcast(STOP_CLOCK);
    appBroadcast(RESUME_CLOCK);
    appBroadcast(ADD_TIME, -60);
    appBroadcast(BONUS_HIDE);
    game->wait(2);
    EXPECT_EQ(remaining(), 3);
    game->wait(4);
    EXPECT_EQ(heard(ROUND_UP), 1);
}

TEST_F(HudTest, ExactlyTheRequiredGemsFillTheMeter) {
    play({});
    int fills = 0;
    for (const int required : {9, 15, 24, 30}) {
        SCOPED_TRACE(required);
        for (int gem = 1; gem < required; ++gem)
            appBroadcast(INCREMENT_BAR, 1.0 / required);
        game->wait(3);
        EXPECT_EQ(heard(FILL_COUNT), fills);

        appBroadcast(INCREMENT_BAR, 1.0 / required);
        // Lost, since the meter is full.
        appBroadcast(INCREMENT_BAR, 0.9);
        game->wait(3);
        EXPECT_EQ(heard(FILL_COUNT), ++fills);
    }
    EXPECT_EQ(heard(TRIGGER_BOARD_EVENT), fills);
    EXPECT_EQ(heard(events::GutterWolf::BEGIN_PATROL), fills);
}

TEST_F(HudTest, AFillThatEndsAfterTheLastGemDoesNotFireTheMeter) {
    play({});
    appBroadcast(INCREMENT_BAR, 0.5);
    game->wait(1);
    EXPECT_FALSE(appBroadcast(BAR_FILL_COMPLETE));
    appBroadcast(INCREMENT_BAR, 0.5);
    game->wait(0.7);
    EXPECT_EQ(heard(FILL_COUNT), 0);

    game->wait(4);
    EXPECT_EQ(heard(FILL_COUNT), 1);
    EXPECT_TRUE(appBroadcast(BAR_FILL_COMPLETE));
}

TEST_F(HudTest, AShotAtTheMeterFliesFromItsPointIntoTheMeterUnlessTheMeterIsFull) {
    play({});
    appBroadcast(events::ObjectiveBar::SHOOT_BAR, 100, 200);
    const Handle<BonusShoot> shot = playtest::findShown<BonusShoot>();
    ASSERT_TRUE(shot);
    const auto* trail = dynamic_cast<ParticleEmitter*>(
        playtest::findShown([&](const DisplayObject& object) { return object.parent() == shot.get(); }));
    ASSERT_TRUE(trail);
    EXPECT_EQ(shot->localToGlobal(trail->emitterPosition()), (Point{100, 200}));

    game->wait(0.6);
    const Point meter = playtest::findShown<ObjectiveBar>()->localToGlobal({});
    const Point landed = shot->localToGlobal(trail->emitterPosition());
    EXPECT_NEAR(landed.x, meter.x, 0.01);
    EXPECT_NEAR(landed.y, meter.y, 0.01);
    game->wait(0.5);
    EXPECT_FALSE(shot);

    appBroadcast(INCREMENT_BAR, 1.0);
    appBroadcast(events::ObjectiveBar::SHOOT_BAR, 100, 200);
    EXPECT_EQ(playtest::findShown<BonusShoot>(), nullptr);
}

TEST_F(HudTest, AFullMeterStartsTheBonusGameOnALastLevelAndNothingAfterTheRoundUp) {
    play({.level = 5});
    appBroadcast(INCREMENT_BAR, 1.0);
    game->wait(2.5);
    EXPECT_EQ(heard(ACTIVE_SCRUMBLE), 1);
    EXPECT_EQ(heard(TRIGGER_BOARD_EVENT), 0);

    play({});
    catchMice(MICE_TO_WIN);
    appBroadcast(INCREMENT_BAR, 1.0);
    game->wait(2.5);
    EXPECT_EQ(heard(FILL_COUNT), 0);
}

// A run of the score's shine lasts a second of the skeletons' clock, which goes 0.03 s a frame; the count says how many
// follow one another.
TEST_F(HudTest, TheScoreShinesItsCountOfRunsOrUntilItIsCalledOff) {
    const auto scoreHighlight = [] {
        return dynamic_cast<const Highlight*>(playtest::findShown([](const DisplayObject& object) {
            return dynamic_cast<const Highlight*>(&object) && object.parent()->parent() &&
                   dynamic_cast<const Hud*>(object.parent()->parent()) &&
                   !dynamic_cast<const BottomHudBar*>(object.parent());
        }));
    };
    const auto shining = [&] {
        const Highlight* highlight = scoreHighlight();
        return highlight && std::ranges::any_of(highlight->children(),
                                                [](const DisplayObject* run) { return run->visible == true; });
    };
    play({});
    constexpr double RUN = 1 / 0.9;
    struct Case {
        std::optional<int> count;
        int runs;
    };
    for (const Case& each : {Case{{}, 1}, Case{0, 1}, Case{1, 1}, Case{3, 3}, Case{-2, 1}}) {
        if (each.count)
            appBroadcast(events::Hud::HIGHLIGHT_SCORE, *each.count);
        else
            appBroadcast(events::Hud::HIGHLIGHT_SCORE);
        game->wait(each.runs * RUN - 0.15);
        EXPECT_TRUE(shining()) << each.count.value_or(99);
        game->wait(0.3);
        EXPECT_FALSE(shining()) << each.count.value_or(99);
    }

    appBroadcast(events::Hud::HIGHLIGHT_SCORE, Highlight::ENDLESS);
    game->wait(5.5);
    EXPECT_TRUE(shining());
    appBroadcast(events::Hud::UNHIGHLIGHT_SCORE);
    EXPECT_TRUE(shining()) << "the run under way plays out";
    game->wait(RUN);
    EXPECT_FALSE(shining());

    appBroadcast(events::Hud::HIGHLIGHT_SCORE, Highlight::ENDLESS);
    game->wait(0.5);
    appBroadcast(events::Hud::UNHIGHLIGHT_SCORE, false);
    EXPECT_FALSE(shining());
    // Every run played the one animation again.
    EXPECT_EQ(scoreHighlight()->numChildren(), 1);
}

TEST_F(HudTest, APowerupIsOfferedWhenOutOfStockAndIgnoredAfterTheLastMove) {
    play({.moves = 1});
    progress().powerups.setPowerupQuantity(Powerups::POWERUP_IG_A, 2);
    progress().powerups.setPowerupQuantity(Powerups::POWERUP_IG_B, 0);
    appBroadcast(events::Hud::USE_POWERUP_B);
    EXPECT_EQ(heard(events::Game::PURCHASE_POWERUP), 1);

    appBroadcast(events::MoveCounter::DECREMENT_MOVE);
    appBroadcast(events::Hud::USE_POWERUP_A);
    EXPECT_EQ(progress().powerups.getPowerupQuantity(Powerups::POWERUP_IG_A), 2);
}

} // namespace
