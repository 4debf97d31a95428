/*
 * Drives the HUD of a running level by broadcasts and checks the answers, the texts on the stage,
 * the sounds and the events heard. A test starts its level with play, or with prepare and then
 * enter where the rules have to be changed first. Waits in game seconds separate what counts at
 * once from what is animated later, and the fixture's helpers watch the countdown's sounds and
 * pulse and the power-up highlights.
 */
#include "board/effects/fx_objective.h"
#include "core/animation/ossel_component.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/text/text_field.h"
#include "events/border.h"
#include "events/game.h"
#include "events/gem_manager.h"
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
#include "hud/objective/progress_counter.h"
#include "hud/top/move_counter.h"
#include "hud/top/powerup_button.h"
#include "models/powerups.h"
#include "playtest/sight.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "support/level_test.h"

using namespace events::ChapterState;
using events::ObjectiveBar::BAR_FILL_COMPLETE;
using events::ObjectiveBar::INCREMENT_BAR;
using events::ObjectiveManager::FILL_COUNT;
using testing::Contains;
using testing::ElementsAre;

namespace {

class HudTest : public LevelTest {
protected:
    static void spendMove() { appBroadcast(events::MoveCounter::DECREMENT_MOVE); }

    // The countdown's tick: how many played since the sounds were first asked for.
    int ticks() {
        if (!m_sounds)
            m_sounds = &GameTest::heard();
        return static_cast<int>(std::ranges::count(*m_sounds, std::string(QVRSoundManager::SFX_COUNTDOWN)));
    }
    // The countdown's pulse over the whole stage, at the brightness it starts from.
    static bool pulseStarts() {
        // An image is taken for the pulse when it lies on the same texture page at the same
        // origin, which tells it from other pictures on that page. With the limit on alpha, a
        // pulse that has dimmed to 0.28 or less no longer counts, so the next one can be noticed
        // as a new start.
        const Texture pulse = Level::assets().getTexture("fx_pulse_mask");
        return playtest::findShown([&](const DisplayObject& object) {
            const auto* image = dynamic_cast<const Image*>(&object);
            return image && image->texture().page() == pulse.page() &&
                   image->texture().pageCoordinates({}) == pulse.pageCoordinates({}) && object.alpha > 0.28;
        });
    }

    // Counts the runs of each power-up button's highlight that end while the game plays on for a while.
    std::pair<int, int> powerupHighlightRuns(double seconds) {
        std::pair<int, int> runs;
        // These flags begin as false in every call, so a highlight left from an earlier call is
        // connected again and the runs it plays from now on are counted.
        std::pair<bool, bool> heard;
        Object listener;
        const auto follow = [&listener](std::string_view powerup, bool& connected, int& ended) {
            const auto* button =
                dynamic_cast<const PowerupButton*>(playtest::findShown([&](const DisplayObject& object) {
                    const auto* each = dynamic_cast<const PowerupButton*>(&object);
                    return each && each->powerupId() == powerup;
                }));
            const Highlight& highlight = button->highlight();
            // A highlight has no child until it first runs, so the connection is tried again
            // before each frame. Once made it is not repeated, or a single run would be counted
            // several times.
            if (connected || highlight.numChildren() == 0)
                return;
            auto* run = dynamic_cast<OsselComponent*>(highlight.children().back());
            run->completed.connect(&listener, [&ended] { ++ended; });
            connected = true;
        };
        const double end = game->seconds() + seconds;
        while (game->seconds() < end) {
            follow(Powerups::POWERUP_IG_A, heard.first, runs.first);
            follow(Powerups::POWERUP_IG_B, heard.second, runs.second);
            game->step();
        }
        // The callbacks refer to the local counts, so the listener they are tied to must go before
        // this function returns.
        listener.destroy();
        return runs;
    }

    // A level whose main objective is to break its ten bricks, of which only some are left.
    void playBricks(int moves, int bricksLeft, int time = 0) {
        // The objective has to be changed between prepare and enter, so that the level starts with
        // it.
        ObjectiveItem& bricks = *prepare({.moves = moves, .time = time}).getMainObjective();
        bricks.type = events::ObjectiveManager::ALL_BRICKS.name;
        bricks.value = 10;
        enter();
        // Breaks the bricks that should already be gone: with 3 left of 10, brick runs from 3 to 9
        // and seven are reported.
        for (int brick = bricksLeft; brick < bricks.value; ++brick)
            appBroadcast(events::ObjectiveManager::ALL_BRICKS);
    }

private:
    const std::vector<std::string>* m_sounds = nullptr;
};

TEST_F(HudTest, TheScoreCountsAtOnceAndShowsASecondLater) {
    prepare({}).getMainObjective()->type = events::ObjectiveManager::SCORE.name;
    enter();
    // The score and the objective must be up to date even under a pause; only the text waits for
    // the game to go on.
    appBroadcast(PAUSE);
    appBroadcast(events::ScoreBar::ADD_SCORE, 500);
    appBroadcast(events::ScoreBar::ADD_SCORE, 1000);
    EXPECT_EQ(appBroadcast(events::ScoreBar::GET_SCORE).value(), 1500);
    EXPECT_TRUE(appBroadcast(events::ObjectiveManager::GET_MAIN_OBJECTIVE).orNull()->done);

    appBroadcast(UNPAUSE);
    game->wait(1.1);
    EXPECT_THAT(game->texts(), Contains("1,500"));

    // Ten raises are more than the seven that lead from x1 to x8, so the surplus must be dropped.
    for (int i = 0; i < 10; ++i)
        appBroadcast(events::ScoreBar::INCREMENT_MULTIPLIER);
    EXPECT_EQ(appBroadcast(events::ScoreBar::GET_MULTIPLIER).value(), 8);
}

// The multiplier climbs to x8; the pick-ups and gems that show the one to come are redrawn only while one is to come.
TEST_F(HudTest, TheMultiplierStopsAtEightAndOnlyABelowEightOneRedrawsWhatShowsTheNext) {
    play({});
    std::vector<std::string> shown;
    std::vector<int> redrawn;
    for (int raise = 1; raise <= 8; ++raise) {
        appBroadcast(events::ScoreBar::INCREMENT_MULTIPLIER);
        const auto texts = game->texts();
        // Reading text[0] is allowed for an empty string too, where it gives the null character,
        // so such a text is passed over.
        const auto multiplier = std::ranges::find_if(texts, [](const std::string& text) { return text[0] == 'x'; });
        shown.push_back(multiplier == texts.end() ? "" : *multiplier);
        // heard gives running totals, so a raise that redraws both the pick-ups and the gems adds
        // 2. The sixth raise reaches x7 and a total of 12; the seventh reaches x8, has no next one
        // to show, and adds nothing.
        redrawn.push_back(heard(events::PowerupX::UPDATE_MULTIPLIER) + heard(events::Gem::UPDATE_MULTIPLIER));
    }
    EXPECT_THAT(shown, ElementsAre("x2", "x3", "x4", "x5", "x6", "x7", "x8", "x8"));
    EXPECT_THAT(redrawn, ElementsAre(2, 4, 6, 8, 10, 12, 12, 12));
    EXPECT_EQ(appBroadcast(events::ScoreBar::GET_MULTIPLIER).value(), 8);
}

// A completed main objective on the pause menu still says what it was done within.
TEST_F(HudTest, ThePauseMenuKeepsTheLimitOfACompletedMainObjective) {
    // No moves and a time make a level limited by time. The score is added before the pause, so
    // the objective is already complete when the menu shows it.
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
        // The left side is false both when the text has gone and when it has merely moved. It has
        // to be true for one move and false for two.
        EXPECT_EQ(shown && shown->y == shownY, moves == 1) << moves;
    }
}

TEST_F(HudTest, ObjectivesOfOneKindCompleteEachAtItsOwnTargetAndStartAfreshOnAReplay) {
    const std::vector<ObjectiveItem*> objectives = prepare({.time = 60}).getObjectiveItems();
    enter();
    // With a target of 3 this catches seven mice: the first objective stops counting at 3, the
    // second is done, and the third has counted all seven without reaching its target.
    catchMice(2 * MICE_TO_WIN + 1);
    EXPECT_EQ(objectives[0]->valueDone, MICE_TO_WIN);
    EXPECT_TRUE(objectives[1]->done);
    EXPECT_FALSE(objectives[2]->done);
    EXPECT_EQ(objectives[2]->valueDone, 2 * MICE_TO_WIN + 1);
    // A banner for the secondary objective only.
    EXPECT_EQ(heard(PUSH_OVER), 1);

    // The pointers taken before the first start are read again here, so a replay must reset these
    // same items.
    enter();
    EXPECT_FALSE(objectives[1]->done);
    EXPECT_EQ(objectives[2]->valueDone, 0);
}

TEST_F(HudTest, OnlyACountedLastMoveCallsForTheRoundUp) {
    using namespace events::MoveCounter;
    play({.moves = 2});
    // While the counter is inactive a spent move is ignored. Of the first two decrements only the
    // second counts, which takes 2 moves to 1; the third takes it to 0 and calls for the round-up.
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
    // The font size follows the scale, 26 at 0.5 and 52 at 1, so both must change in the flight
    // and both must be restored after it.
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
    // The answer true holds the clock for as long as this listener lives. Neither the resume sent
    // under the pause nor the end of the pause may start the clock meanwhile, so it still reads 65
    // after more than ten seconds.
    Broadcaster::addAppListener(events::InterfaceEvents::POWERUP_INGAME_ACTIVE, &powerup, [] { return true; });
    appBroadcast(UNPAUSE);
    game->wait(5.1);
    EXPECT_EQ(remaining(), 65);

    powerup.destroy();
    // The clock is stopped and then resumed with nothing holding it, so it runs. Taking 60 from 65
    // leaves 5, two seconds later 3, and the further four seconds pass zero, which must call for
    // one round-up only.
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
        // Fractions such as 1/9 are not exact in binary, so their sum may miss 1 by a rounding
        // error. One gem fewer than required must still not fill the meter, and the last one must.
        for (int gem = 1; gem < required; ++gem)
            appBroadcast(INCREMENT_BAR, 1.0 / required);
        game->wait(3);
        EXPECT_EQ(heard(FILL_COUNT), fills);

        appBroadcast(INCREMENT_BAR, 1.0 / required);
        // Lost, since the meter is full.
        appBroadcast(INCREMENT_BAR, 0.9);
        // The surplus must not reach the next round. If 0.9 were kept, the second of the 15 gems
        // would already fill the meter, as 0.9 + 2/15 is over 1.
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
    // The sum is 1 from here on, but the fill is not counted 0.7 s later. It has to come once
    // within the next four seconds, and only then does the bar report itself complete.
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
    // The handle turns false when the shot is destroyed. The trail is a plain pointer to a child
    // of the shot, so it is read only while the shot still exists.
    const Handle<BonusShoot> shot = playtest::findShown<BonusShoot>();
    ASSERT_TRUE(shot);
    const auto* trail = dynamic_cast<ParticleEmitter*>(
        playtest::findShown([&](const DisplayObject& object) { return object.parent() == shot.get(); }));
    ASSERT_TRUE(trail);
    // The emitter's position is local to the shot; converted to the stage it can be compared with
    // the point that was sent and later with the meter's origin.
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
    // Level 5 is the last level here, where a full meter starts the bonus game instead of a board
    // event.
    play({.level = 5});
    appBroadcast(INCREMENT_BAR, 1.0);
    game->wait(2.5);
    EXPECT_EQ(heard(ACTIVE_SCRUMBLE), 1);
    EXPECT_EQ(heard(TRIGGER_BOARD_EVENT), 0);

    play({});
    // Completing the objective comes first, so the meter filled right after it must have no
    // effect.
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
            // Other parts of the HUD have highlights too. The score's is found by its place in the
            // tree: two levels below the HUD, with a parent that is not the bottom bar.
            return dynamic_cast<const Highlight*>(&object) && object.parent()->parent() &&
                   dynamic_cast<const Hud*>(object.parent()->parent()) &&
                   !dynamic_cast<const BottomHudBar*>(object.parent());
        }));
    };
    const auto shining = [&] {
        const Highlight* highlight = scoreHighlight();
        // A finished run stays as a hidden child, so visibility and not the number of children
        // tells whether the score shines.
        return highlight && std::ranges::any_of(highlight->children(),
                                                [](const DisplayObject* run) { return run->visible == true; });
    };
    play({});
    // At 30 frames a second the skeletons' clock gains 0.9 s per game second, so a run of one
    // second takes about 1.11 s.
    constexpr double RUN = 1 / 0.9;
    struct Case {
        std::optional<int> count;
        int runs;
    };
    // No count, 0 and a negative count all give one run. Each case is looked at 0.15 s before and
    // after its expected end; for three runs that is at about 3.18 s and 3.48 s.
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
    // This is just short of five runs, so the last of them is still under way when the shine is
    // called off.
    game->wait(5.5);
    EXPECT_TRUE(shining());
    appBroadcast(events::Hud::UNHIGHLIGHT_SCORE);
    EXPECT_TRUE(shining()) << "the run under way plays out";
    game->wait(RUN);
    EXPECT_FALSE(shining());

    appBroadcast(events::Hud::HIGHLIGHT_SCORE, Highlight::ENDLESS);
    game->wait(0.5);
    // With false the run is cut off at once instead of playing to its end.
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

    // This spends the only move, so the press that follows must leave the stock of 2 untouched.
    appBroadcast(events::MoveCounter::DECREMENT_MOVE);
    appBroadcast(events::Hud::USE_POWERUP_A);
    EXPECT_EQ(progress().powerups.getPowerupQuantity(Powerups::POWERUP_IG_A), 2);
}

// Fewer than five moves left: each counted move ticks and pulses, the last one too, after it calls for the round-up.
TEST_F(HudTest, TheLastFourMovesTickAndPulseAndNoChangeOfTheCountDoes) {
    play({.moves = 6});
    std::vector<int> ticked;
    std::vector<int> pulsed;
    // left is the count after the move is spent. The first move goes from 6 to 5 and must stay
    // silent; the following ones leave 4 down to 0.
    for (int left = 5; left >= 0; --left) {
        const int before = ticks();
        spendMove();
        if (ticks() > before)
            ticked.push_back(left);
        if (pulseStarts())
            pulsed.push_back(left);
        // The wait lets a pulse dim below the limit, so it is not taken for the pulse of the next
        // move.
        game->wait(1.1);
    }
    EXPECT_THAT(ticked, ElementsAre(4, 3, 2, 1, 0));
    EXPECT_THAT(pulsed, ElementsAre(4, 3, 2, 1, 0));
    EXPECT_EQ(heard(ROUND_UP), 1);

    // Moves that are given or taken away are not spent.
    play({.moves = 3});
    const int before = ticks();
    // Taking 10 from 3 stops at 0 and calls for no round-up. The 2 given next therefore make 2 and
    // not -5.
    appBroadcast(events::MoveCounter::ADD_MOVES, -10);
    EXPECT_EQ(remaining(), 0);
    appBroadcast(events::MoveCounter::ADD_MOVES, 2);
    EXPECT_EQ(remaining(), 2);
    EXPECT_EQ(ticks(), before);
    EXPECT_FALSE(pulseStarts());
    EXPECT_EQ(heard(ROUND_UP), 0);
}

TEST_F(HudTest, TheLastNineSecondsTickAndTheLastFivePulse) {
    play({.time = 12});
    std::vector<int> ticked;
    std::vector<int> pulsed;
    bool pulsing = false;
    int before = ticks();
    // The limit on the clock ends the loop if the round-up never comes, so the test fails instead
    // of hanging.
    while (heard(ROUND_UP) == 0 && game->seconds() < 60) {
        game->step();
        if (ticks() > before)
            ticked.push_back(remaining());
        before = ticks();
        // A pulse can stay bright for several frames, so only the change from dark to bright is
        // recorded, with the seconds left at that moment.
        if (pulseStarts() && !pulsing)
            pulsed.push_back(remaining());
        pulsing = pulseStarts();
    }
    EXPECT_THAT(ticked, ElementsAre(9, 8, 7, 6, 5, 4, 3, 2, 1));
    EXPECT_THAT(pulsed, ElementsAre(5, 4, 3, 2, 1));
    EXPECT_EQ(remaining(), 0);
}

// Time given past the last ten seconds is no cue; time taken back into them is one.
TEST_F(HudTest, TimeGivenOrTakenTicksOnlyInTheLastNineSeconds) {
    play({.time = 12});
    game->waitUntil("three seconds left", [] { return remaining() == 3; });
    // From 3 seconds, 15 more make 18, which must not tick. Taking 10 away leaves 8, which ticks
    // once but is still too early for the pulse.
    int before = ticks();
    appBroadcast(events::HourGlass::ADD_TIME, 15);
    game->step();
    EXPECT_EQ(remaining(), 18);
    EXPECT_THAT(game->texts(), Contains("0:18"));
    EXPECT_EQ(ticks(), before);

    appBroadcast(events::HourGlass::ADD_TIME, -10);
    game->step();
    EXPECT_EQ(remaining(), 8);
    EXPECT_EQ(ticks(), before + 1);
    EXPECT_FALSE(pulseStarts()) << "the pulse is for the last five";
}

// The main objective's counter beside its bar counts up to the target, or down from it, and never past it.
TEST_F(HudTest, TheMainObjectivesCounterStopsAtItsTarget) {
    struct Case {
        const char* tag;
        std::vector<std::string> shown; // after 0, 1, 2, 3 and 4 of a target of 3
    };
    const auto counter = [] {
        const auto* text = dynamic_cast<const TextField*>(playtest::findShown([](const DisplayObject& object) {
            return dynamic_cast<const TextField*>(&object) && dynamic_cast<const ProgressCounter*>(object.parent());
        }));
        // Without a counter on the stage this gives "none", which is what an objective without
        // progress must show throughout.
        return text ? text->text() : std::string("none");
    };
    for (const Case& each : {Case{ObjectiveItem::PROGRESS_INCREMENT, {"0", "1", "2", "3", "3"}},
                             Case{ObjectiveItem::PROGRESS_DECREMENT, {"3", "2", "1", "0", "0"}},
                             Case{ObjectiveItem::PROGRESS_NONE, {"none", "none", "none", "none", "none"}}}) {
        SCOPED_TRACE(each.tag);
        prepare({}).getMainObjective()->progressTag = each.tag;
        enter();
        game->wait(5);
        std::vector<std::string> shown{counter()};
        // One mouse more than the target is caught, so the last two entries must be equal: 3 and 3
        // going up, 0 and 0 going down.
        for (int caught = 1; caught <= MICE_TO_WIN + 1; ++caught) {
            catchMice(1);
            shown.push_back(counter());
        }
        EXPECT_EQ(shown, each.shown);
    }
}

// Near the end of a brick level both power-up buttons light up twice after each move, whatever their stock.
TEST_F(HudTest, ThePowerupsLightUpTwiceAfterEachOfTheLastFiveMovesOfABrickLevel) {
    struct Case {
        int bricksLeft;
        int movesLeft;
        int runs;
    };
    // The first case has one brick too many and the second one move too many; only 3 bricks with 5
    // moves left light the buttons.
    for (const Case& each : {Case{4, 5, 0}, Case{3, 6, 0}, Case{3, 5, 2}}) {
        SCOPED_TRACE(testing::Message() << each.bricksLeft << " bricks, " << each.movesLeft << " moves");
        // The level starts with one move more than the case names, because the highlight has to
        // follow a spent move. Before that move nothing may light up.
        playBricks(each.movesLeft + 1, each.bricksLeft);
        EXPECT_EQ(powerupHighlightRuns(3), std::make_pair(0, 0));
        spendMove();
        EXPECT_EQ(powerupHighlightRuns(6), std::make_pair(each.runs, each.runs));
    }

    // Each further move lights them up again, and nothing does while no move is made.
    spendMove();
    EXPECT_EQ(powerupHighlightRuns(6), std::make_pair(2, 2));
    EXPECT_EQ(powerupHighlightRuns(6), std::make_pair(0, 0));

    playBricks(0, 1, 60);
    EXPECT_EQ(powerupHighlightRuns(6), std::make_pair(0, 0)) << "a level limited by time";
}

// A power-up button shows its stock, or "+" for none. A press spends exactly one, and with none left opens the shop.
TEST_F(HudTest, APowerupButtonShowsItsStockAndAPressSpendsOne) {
    struct Case {
        int stock;
        const char* shown;
        int left;
        const char* shownAfter;
        int offers;
    };
    // With no stock the press offers the shop and changes nothing. Spending the last one shows "+"
    // but makes no offer yet.
    for (const Case& each : {Case{0, "+", 0, "+", 1}, Case{1, "1", 0, "+", 0}, Case{2, "2", 1, "1", 0}}) {
        SCOPED_TRACE(each.stock);
        play({});
        SavePowerups& stock = progress().powerups;
        stock.setPowerupQuantity(Powerups::POWERUP_IG_A, each.stock);
        // The other button gets a number that no case uses, so its text can be told apart and a
        // press that spent the wrong stock would show.
        stock.setPowerupQuantity(Powerups::POWERUP_IG_B, 7);
        // The stock was set directly in the saved progress, so the buttons are told to show it.
        // After the press no such call is made: the button must update by itself.
        appBroadcast(events::Hud::UPDATE_POWERUPS);
        EXPECT_EQ(std::ranges::count(game->texts(), each.shown), 1);
        EXPECT_EQ(std::ranges::count(game->texts(), "7"), 1);

        appBroadcast(events::Hud::USE_POWERUP_A);
        EXPECT_EQ(stock.getPowerupQuantity(Powerups::POWERUP_IG_A), each.left);
        EXPECT_EQ(stock.getPowerupQuantity(Powerups::POWERUP_IG_B), 7);
        EXPECT_EQ(std::ranges::count(game->texts(), each.shownAfter), 1);
        EXPECT_EQ(heard(events::Game::PURCHASE_POWERUP), each.offers);
    }
}

} // namespace
