/*
 * Plays levels from the six chapters and checks how border items, garden elements and characters
 * react to the cues of their chapter. A test builds its level with enter, which takes the chapter,
 * the border items by slot, the garden elements by slot and sometimes an argument, and then drives
 * it with cue, shoot, walkTo or a bare appBroadcast. Outcomes are read from the counters collected
 * and struck, from answers to broadcast queries, and from objects found on the stage. Much depends
 * on game time: many waits are chosen to fall just before or just after a change, so altering one
 * can make a check meaningless.
 */
#include "border/border_item.h"
#include "events/bonus.h"
#include "events/counters.h"
#include "events/gem_manager.h"
#include "events/score_bar.h"
#include "models/powerups.h"
#include "playtest/sight.h"
#include "stories/dracula/characters/bystanders.h"
#include "stories/dracula/characters/sisters.h"
#include "stories/dracula/characters/walkers.h"
#include "stories/dracula/cues.h"
#include "stories/dracula/rings/garden_elements.h"
#include "stories/dracula/weather.h"
#include "support/pixels.h"
#include "support/story_test.h"
#include "ui/effects/fx_burst.h"

#include <cmath>

namespace {

using playtest::findShown;

// The helpers ask the running game afresh on each call, so what they return holds only for that
// moment and that level.
class DraculaTest : public StoryTest {
protected:
    DraculaTest() : StoryTest("ChapterDracula") {}

    // Needs somebody to answer for the slot, because the value is dereferenced directly; the two
    // queries below have a fallback instead.
    static bool picked(int slot) { return *appBroadcast(events::BorderManager::GET_PICKED, slot).value(); }
    static Point borderPoint(int slot) { return appBroadcast(events::BorderManager::GET_XY_SPOT, slot).valueOr({}); }
    // The fallback of -1 keeps "nobody answered" apart from 0, which means that the last sister
    // has left.
    static int sistersLeft() { return appBroadcast(events::ThreeSisters::GET_ACTIVE_SISTERS).valueOr(-1); }

    // What stands on a border slot.
    static DisplayObject& itemOn(int slot) {
        // Finds the item by type and place, within 2 units of the slot's point. An item must be
        // there, since the result is dereferenced unchecked. A faded item is still found, as
        // fading changes alpha and not visibility.
        return *findShown([=](const DisplayObject& object) {
            return dynamic_cast<const BorderItem*>(&object) && distance(object.position(), borderPoint(slot)) < 2;
        });
    }
    // How much red there is in the scenery left of the ring.
    static int brightness() { return colorAt(runtime().screenshot(), 112, 148) >> 16 & 0xff; }
};

// The walker starts on slot 0, so the first walk passes slot 1 while nothing is there. After the
// cue, the walk from 2 to 4 takes only the item on 3. The second cue brings that one back, and
// walkTo(4) from slot 4 is a whole lap past 39, 1 and 3, which makes 1 + 3 = 4.
TEST_F(DraculaTest, BorderItemsAreOnlyThereAfterTheirCueAndComeBackWithTheNext) {
    const struct {
        int chapter;
        std::string_view type;
        // In chapters 3, 4 and 6 this is the cue of the lightning, of Dracula or of Jonathan
        // rather than one of the item's own, so the way from there to the item is covered too.
        events::MeterCue cue;
    } CASES[] = {{1, S::LUGGAGE, events::Luggage::CHECK_RESPAWN_LUAGGAGE},
                 {2, S::STAKE, events::Stake::RESPAWN},
                 {3, S::COMPASS, events::ChapterDracula3::TRIGGER_LIGHTNING},
                 {4, S::BLACK_ROSE, events::Dracula::SPAWN_ROSES},
                 {6, S::HOLY_WATER, events::JonathanThrow::THROW}};
    for (const auto& [chapter, type, meterCue] : CASES) {
        SCOPED_TRACE(type);
        enter(chapter, {{1, type}, {3, type}, {39, type}});
        walkTo(2);
        EXPECT_EQ(collected, 0);
        cue(meterCue, 8);
        walkTo(4);
        EXPECT_EQ(collected, 1);
        cue(meterCue, 8);
        walkTo(4);
        EXPECT_EQ(collected, 4);
    }
}

TEST_F(DraculaTest, AnItemAnswersItsCueWithWhetherItCameBack) {
    expectEachCueAnswersWhoCameBack(1, S::LUGGAGE, events::Luggage::CHECK_RESPAWN_LUAGGAGE);
    expectEachCueAnswersWhoCameBack(2, S::STAKE, events::Stake::RESPAWN);
    expectEachCueAnswersWhoCameBack(3, S::COMPASS, events::Compass::RESPAWN);

    // Roses are addressed one by one through at(slot). The first cue answers true because the rose
    // comes back, the second false because it is already there. Slot 2 has no rose, so nobody
    // answers at all, which is not the same as an answer of false.
    enter(4, {{3, S::BLACK_ROSE}});
    EXPECT_EQ(appBroadcast(events::BlackRose::RESPAWN.at(3)).value(), true);
    EXPECT_EQ(appBroadcast(events::BlackRose::RESPAWN.at(3)).value(), false);
    EXPECT_FALSE(appBroadcast(events::BlackRose::RESPAWN.at(2)).answered());
}

TEST_F(DraculaTest, AHowlHaltsTheCarriageWithoutLosingAStep) {
    enter(1, {});
    appBroadcast(events::BorderCharacter::ADD_TARGET_POSITION, 2);
    game->wait(0.3);
    const auto* carriage = findShown<dracula::Carriage>();
    // A copy taken before the howl, so the comparison below fails if the carriage moves on at all
    // while it should stand.
    const Point halt = carriage->position();
    cue(events::Wolf::HOWL, 0.4);
    EXPECT_EQ(carriage->position(), halt);
    // A second howl may delay the carriage but must not cost it the rest of its way: it still ends
    // exactly on slot 2.
    cue(events::Wolf::HOWL);
    EXPECT_EQ(carriage->position(), borderPoint(2));
    EXPECT_TRUE(carriage->isStopped());
}

// A throw takes between 2 and 3 seconds. At 3 seconds after the first cue the slot is still empty,
// so the second cue must have started the flight over; 3 seconds after the second cue the luggage
// has landed.
TEST_F(DraculaTest, LuggageJoltedAgainInFlightIsThrownAgainFromTheCarriage) {
    enter(1, {{5, S::LUGGAGE}});
    cue(events::Luggage::CHECK_RESPAWN_LUAGGAGE, 2);
    EXPECT_TRUE(picked(5));
    cue(events::Luggage::CHECK_RESPAWN_LUAGGAGE, 1);
    EXPECT_TRUE(picked(5)) << "the first throw would have landed by now";
    game->wait(2);
    EXPECT_FALSE(picked(5));
    // A flight that was cut short must not leave the item at a size from the middle of the throw.
    EXPECT_EQ(itemOn(5).scaleX, 1);
}

TEST_F(DraculaTest, AnItemUnderTheWalkerAtTheStartComesBackItsOwnWayAndIsNotCollectedByIt) {
    // In the first two chapters the carriage comes after the items, so that none starts under it.
    for (const auto& [chapter, type] : {std::pair{3, S::COMPASS}, {4, S::BLACK_ROSE}, {6, S::HOLY_WATER}}) {
        SCOPED_TRACE(type);
        enter(chapter, {{0, type}});
        // No cue is sent here: the item has to return by itself within these 8 seconds, fully
        // faded in and without counting as collected.
        game->wait(8);
        EXPECT_FALSE(picked(0));
        EXPECT_EQ(collected, 0);
        EXPECT_EQ(itemOn(0).alpha, 1);
    }
}

TEST_F(DraculaTest, TorchesAndCandlesLiftTheDarknessAShareEach) {
    for (const auto& [chapter, type, argument] :
         {std::tuple{1, S::UNLIT_TORCH, "torchOverlay"}, std::tuple{2, S::CANDLE_STICK, "liteCandles"}}) {
        SCOPED_TRACE(type);
        enter(chapter, {}, {{2, type}, {12, type}}, argument);
        game->wait(2);
        const int dark = brightness();
        shoot(2);
        // The second shot at the same slot must do nothing. If it counted, struck would end at 3
        // instead of 2, and half would already hold both shares of light.
        shoot(2);
        const int half = brightness();
        shoot(12);
        EXPECT_EQ(struck, 2);
        // totalLit counts candles only, so it stays 0 in the chapter with torches.
        EXPECT_EQ(dracula::totalLit(), chapter == 2 ? 2 : 0);
        EXPECT_GT(half, 2 * dark);
        // Both steps must be equal within 6. With dark at 20 and half at 60, the last reading has
        // to lie between 94 and 106.
        EXPECT_NEAR(brightness() - half, half - dark, 6);
    }
}

TEST_F(DraculaTest, SpidersTorchesAndCandlesScoreNothingWhateverTheirSlotSays) {
    const struct {
        int chapter;
        std::string_view type;
    } CASES[] = {{5, S::SPIDER}, {1, S::UNLIT_TORCH}, {2, S::CANDLE_STICK}};
    for (const auto& [chapter, type] : CASES) {
        SCOPED_TRACE(type);
        enter(chapter, {}, {{2, type, "5", 50}});
        shoot(2);
        // Asks for the score directly as well, so that the result does not hang on whether the
        // shot alone leads to scoring.
        element(2).checkScore();
        EXPECT_EQ(struck, 1);
        EXPECT_EQ(appBroadcast(events::ScoreBar::GET_SCORE).value(), 0);
    }
}

TEST_F(DraculaTest, TheWolvesRunOffWithTheLastTorchAndWaitUnseenWhereTheyHid) {
    enter(1, {}, {{2, S::UNLIT_TORCH}, {12, S::UNLIT_TORCH}});
    EXPECT_EQ(dracula::totalTorches(), 2);
    shoot(2);
    EXPECT_TRUE(findShown<dracula::Wolf>());
    // Put out, a torch can be lit again, and each lighting counts.
    appBroadcast(events::UnlitTorch::UNLIGHT_TORCH);
    EXPECT_TRUE(element(2).active());
    EXPECT_TRUE(element(12).active());
    // This is the second lighting of the same torch. It brings the count to 2, which equals
    // totalTorches, so the wolves leave although the torch on slot 12 was never lit.
    shoot(2);
    EXPECT_EQ(struck, 2);
    game->wait(1.5);

    // The left one waits at the stage's edge, unseen, for the rest of the level.
    constexpr Point PLACE{106, 310}, HIDING_PLACE{0, 310};
    // Compares positions exactly, so a wolf is found only once it has fully arrived, and one on
    // another place is not mistaken for it.
    const auto wolfAt = [](Point point) {
        return findShown([=](const DisplayObject& object) {
            return dynamic_cast<const dracula::Wolf*>(&object) && object.position() == point;
        });
    };
    DisplayObject* wolf = wolfAt(HIDING_PLACE);
    ASSERT_TRUE(wolf);
    EXPECT_EQ(wolf->alpha, 0);
    // A howl must neither move the hidden wolf nor call it back; only WOLF_SHOW does that.
    cue(events::Wolf::HOWL, 2);
    EXPECT_EQ(wolf->position(), HIDING_PLACE);
    // The hidden wolf takes part in the poof as well, so the effect has to appear near the hiding
    // place and not near its usual one.
    appBroadcast(events::Bonus::POOF_OUT_CHARACTER);
    EXPECT_TRUE(findShown([&](const DisplayObject& object) {
        return dynamic_cast<const FxCharacterPoof*>(&object) && distance(object.position(), HIDING_PLACE) < 100;
    }));
    appBroadcast(events::Bonus::POOF_IN_CHARACTER);

    appBroadcast(events::Wolf::WOLF_SHOW);
    game->wait(1.5);
    // Comparing the pointers shows that the same wolf returns and that it was not replaced by a
    // new one.
    EXPECT_EQ(wolf, wolfAt(PLACE));
    EXPECT_EQ(wolf->alpha, 1);
}

TEST_F(DraculaTest, AGutterWolfProwlsItsSideUntilItIsHit) {
    options.device = "phone";
    enter(1, {}, {{22, S::GUTTER_WOLF, "21,22,23"}}, "gutter_wolves");
    // Kept as a reference because the wolf changes slots on patrol, so looking it up by slot 22
    // later would not find it there.
    IGardenComponent& wolf = element(22);
    const Point start = wolf.body().position();
    EXPECT_FALSE(wolf.active());
    appBroadcast(events::GutterWolf::BEGIN_PATROL);
    EXPECT_LT(distance(wolf.body().position(), start), 150);
    game->wait(1);

    // Row 1 ends at its slot, so it stays for that shot; row 6 never does.
    for (const auto& [row, slot] : {std::pair{1, 22}, {6, 21}, {6, 22}, {6, 23}, {6, 22}, {6, 21}}) {
        // Each report of a row moves the wolf one step along its list, and it turns at the ends:
        // from 22 to 21, 22, 23, 22 and 21. It must also be registered under the new slot, or a
        // shot there would miss it.
        appBroadcast(events::GardenManager::HAS_CONTENT, true, row);
        game->wait(1.2);
        EXPECT_EQ(appBroadcast(events::GardenManager::GET_GARDEN_ITEM, slot).orNull(), &wolf);
    }
    shoot(21);
    EXPECT_EQ(struck, 1);
    // The hit puts the wolf back under its home slot 22, inactive, and the next patrol finds it
    // exactly where it first stood.
    EXPECT_FALSE(element(22).active());
    cue(events::GutterWolf::BEGIN_PATROL);
    EXPECT_EQ(wolf.body().position(), start);
}

TEST_F(DraculaTest, TheSistersReachJonathanInThirtyMovesAndLeaveOneAMeter) {
    enter(2, {}, {}, "threeSisters");
    // The test makes 10 + 22 = 32 moves. The extra 40 keep the counter from reaching zero, which
    // would end the round and bring on the bite.
    appBroadcast(events::MoveCounter::ADD_MOVES, 40);
    const dracula::Sister* last = findShown<dracula::ThreeSisters>()->sisters()[2];
    const auto makeMoves = [&](int moves) {
        for (int i = 0; i < moves; ++i)
            appBroadcast(events::MoveCounter::DECREMENT_MOVE);
        // Allows one second per move, so the sisters can finish walking before their positions are
        // read.
        game->wait(moves);
    };
    makeMoves(10);
    EXPECT_LT(distance(last->position(), borderPoint(20)), 45);
    // Slot 20 is only approached, within 45 units, so the exact spot is checked for whole pixels
    // instead: truncating the coordinates must not change them.
    const Point stand = last->position();
    EXPECT_EQ(stand, Point(std::trunc(stand.x), std::trunc(stand.y))) << "each goal is a whole pixel";
    cue(events::ChapterDracula2::TRIGGER_EVENT);
    EXPECT_EQ(sistersLeft(), 2);
    makeMoves(22);
    EXPECT_EQ(last->position(), borderPoint(0) + Point(0, -30));

    // Two sisters are left but three cues follow, so the last one finds nobody and the count must
    // stay at 0.
    for (int fill = 0; fill < 3; ++fill)
        cue(events::ChapterDracula2::TRIGGER_EVENT);
    EXPECT_EQ(sistersLeft(), 0);
    EXPECT_FALSE(findShown<dracula::Sister>());
}

TEST_F(DraculaTest, EachSisterAnswersWithHerLightAndTheChaseSaysWhenAllStandStill) {
    enter(2, {}, {}, "threeSisters");
    const auto& sisters = findShown<dracula::ThreeSisters>()->sisters();
    // Collects every answer, and the comparison goes by position: a missing light, a doubled one
    // or another order than that of sisters() fails.
    const std::vector<Image*> lights = appBroadcast(events::Sister::GET_SPOT_LIGHT).all();
    EXPECT_EQ(lights, (std::vector{sisters[0]->spotLight(), sisters[1]->spotLight(), sisters[2]->spotLight()}));
    EXPECT_TRUE(appBroadcast(events::ThreeSisters::IS_IDLE));
    appBroadcast(events::MoveCounter::ADD_MOVES, 1);
    appBroadcast(events::MoveCounter::DECREMENT_MOVE);
    // At 0.3 seconds the sisters are still on their way after the move; 2 seconds later they have
    // arrived.
    game->wait(0.3);
    EXPECT_FALSE(appBroadcast(events::ThreeSisters::IS_IDLE));
    game->wait(2);
    EXPECT_TRUE(appBroadcast(events::ThreeSisters::IS_IDLE));
}

TEST_F(DraculaTest, SistersWhoAreLeftBiteJonathanBeforeTheLevelEnds) {
    enter(2, {}, {}, "threeSisters");
    bool bitten = false;
    bool over = false;
    listener->addAppListener(events::ThreeSisters::BITE_JONATHAN, [&] { bitten = true; });
    listener->addAppListener(events::ChapterState::SHOW_SUMMARY, [&] { over = true; });
    // Uses up the moves one at a time. The fallback of 0 ends the loop if nobody answers the
    // query.
    while (appBroadcast(events::MoveCounter::GET_MOVES).valueOr(0) > 0)
        appBroadcast(events::MoveCounter::DECREMENT_MOVE);
    game->waitUntil("the bite", [&] { return bitten; });
    // The end of the level must hold back for the bite: 4 seconds after it there is no summary
    // yet, though the round already reports itself complete.
    game->wait(4);
    EXPECT_FALSE(over);
    EXPECT_TRUE(appBroadcast(events::ChapterState::ROUND_COMPLETE)) << "a resume would give the board back";
    game->waitUntil("the summary", [&] { return over; });
}

TEST_F(DraculaTest, UnknownArgumentsGiveOneWalker) {
    enter(2, {}, {}, "bats,moths");
    // findShown skips invisible objects. With the first Jonathan hidden, finding none proves that
    // there was exactly one.
    findShown<dracula::Jonathan>()->visible = false;
    EXPECT_FALSE(findShown<dracula::Jonathan>());
}

TEST_F(DraculaTest, BreakablesTakeThreeHitsAndReleaseTheirItemOnce) {
    for (const auto& [chapter, type, item] :
         {std::tuple{3, S::CRATE, S::DIRT}, {4, S::GRAVE_STONE, S::LOVE_LETTER}, {6, S::COFFIN, S::EMPTY}}) {
        SCOPED_TRACE(type);
        enter(chapter, {{3, item}}, {{2, type, "3"}});
        shoot(2);
        shoot(2);
        // After two hits the walk passes slot 3 and finds nothing, as the item is not yet
        // released.
        walkTo(4);
        EXPECT_EQ(collected, 0);
        shoot(2);
        // A hit on what is already broken does not count, so struck stays at 3.
        shoot(2);
        EXPECT_EQ(struck, 3);
        walkTo(4);
        // One more lap past slot 3 shows that the item does not come back once collected.
        walkTo(4);
        EXPECT_EQ(collected, chapter == 6 ? 0 : 1);
    }
}

TEST_F(DraculaTest, HitsOnAGraveWithinAQuarterSecondAllCountButBreakItOnce) {
    enter(4, {{3, S::LOVE_LETTER}}, {{2, S::GRAVE_STONE, "3"}});
    // The next shot follows after 0.1 seconds. Both count as strikes but wear the stone down only
    // once, so after three strikes it still stands and it takes the fourth to break it.
    shoot(2, 0.1);
    shoot(2);
    shoot(2);
    EXPECT_EQ(struck, 3);
    EXPECT_TRUE(element(2).active());
    shoot(2);
    EXPECT_EQ(struck, 4);
    EXPECT_FALSE(element(2).active());
}

TEST_F(DraculaTest, ARosePickedWhileItFadesInStaysGone) {
    enter(4, {{3, S::BLACK_ROSE}});
    cue(events::BlackRose::RESPAWN.at(3), 0.5);
    const DisplayObject& rose = itemOn(3);
    // Collects the rose in the middle of its fade. The wait that follows is long enough for a fade
    // left running to bring alpha back up, which the last check would show.
    appBroadcast(events::BorderManager::CHECK_SLOT, 3);
    game->wait(3);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(rose.alpha, 0);
}

TEST_F(DraculaTest, ASpiderCallsItsBirdAndWaitsUntilThatIsCaught) {
    // The third value names the border slot of the spider's bird. Slot 3 holds one, while nothing
    // stands on 15, so the spider on 12 has no bird to wait for.
    enter(5, {{3, S::BIRD}}, {{2, S::SPIDER, "3"}, {12, S::SPIDER, "15"}});
    shoot(12);
    shoot(2, 0.1);
    cue(events::Spider::SPAWN_SPIDER);
    EXPECT_TRUE(element(2).active()) << "a cue in mid-jump lets it down again before its bird comes";
    EXPECT_TRUE(element(12).active()) << "one without a bird comes straight back";

    // This time the shot has its full wait, so the bird comes out and the cue cannot bring the
    // spider back until the walker has collected the bird on slot 3.
    shoot(2);
    cue(events::Spider::SPAWN_SPIDER);
    EXPECT_FALSE(element(2).active());
    walkTo(3);
    EXPECT_EQ(collected, 1);
    cue(events::Spider::SPAWN_SPIDER);
    shoot(2);
    // One shot at slot 12 and three at slot 2.
    EXPECT_EQ(struck, 4);
}

TEST_F(DraculaTest, ABirdFadesInBeforeItTakesWing) {
    enter(5, {{3, S::BIRD}});
    appBroadcast(events::Bird::SPAWN_BIRD.at(3));
    game->wait(0.05);
    const DisplayObject& item = itemOn(3);
    // Looks only for a child of this slot's item, so that no other animated object on the stage is
    // taken for the bird.
    const auto* bird = dynamic_cast<const MultiAnimatedComponent*>(findShown([&](const DisplayObject& object) {
        return dynamic_cast<const MultiAnimatedComponent*>(&object) && object.parent() == &item;
    }));
    ASSERT_TRUE(bird);
    // The two checks, about 0.05 and 0.15 seconds after the cue, lie on either side of the moment
    // the flight begins.
    EXPECT_EQ(bird->currentAnimation(), "");
    game->wait(0.1);
    EXPECT_EQ(bird->currentAnimation(), "fly");
}

TEST_F(DraculaTest, TheFogIsBackAfterItsRoundAndGoesFiveSecondsLater) {
    // Searches anew on each call, because a pointer kept from before would outlast the fog.
    const auto fog = [] { return playtest::findShown<dracula::FxDraculaFog>(); };
    enter(4, {});
    appBroadcast(events::Dracula::SPAWN_ROSES);
    game->waitUntil("the fog", [&] { return fog() != nullptr; });
    // About 5.1 s round the border and back, then 5 s while its last smoke thins out.
    game->wait(9.5);
    // The round and the thinning add up to about 10.1 seconds, so the fog is still there at 9.5
    // and gone at 11.
    EXPECT_TRUE(fog());
    game->wait(1.5);
    EXPECT_FALSE(fog());
}

TEST_F(DraculaTest, JonathanThrowsOnlyTheMissingFlasksOneAfterAnother) {
    enter(6, {{0, S::HOLY_WATER}, {3, S::HOLY_WATER}, {15, S::HOLY_WATER}});
    cue(events::JonathanThrow::THROW, 2.4);
    EXPECT_FALSE(picked(0)) << "also on the slot where the walker started";
    EXPECT_FALSE(picked(15)) << "promised, though still in the air";
    // The fallbacks here and below differ from the expected numbers, so a query that nobody
    // answers fails instead of passing by chance.
    EXPECT_EQ(appBroadcast(events::BorderManager::CHECK_HOLY_WATER).valueOr(-1), 0);
    game->wait(3);
    walkTo(3);
    EXPECT_EQ(appBroadcast(events::BorderManager::CHECK_HOLY_WATER).valueOr(0), 1);
    // Reading the count also clears it: the flask just collected is reported once, and the next
    // query gives 0.
    EXPECT_EQ(appBroadcast(events::BorderManager::CHECK_HOLY_WATER).valueOr(-1), 0);
}

// A cue that comes while the state it asks for is current, or that the state does not hear, changes nothing.
TEST_F(DraculaTest, TheStandingCharactersGoThroughTheirNamedStates) {
    using dracula::JonathanThrow, dracula::Dracula, dracula::Wolf;
    // Wraps an event into a function without arguments, so that events of different types fit into
    // one table.
    const auto send = [](auto event) { return [event] { appBroadcast(event); }; };
    // One step sends its cue, lets the seconds pass and then expects the state. With 0 seconds the
    // change has to happen at once.
    struct Step {
        std::function<void()> cue;
        double seconds;
        std::string_view state;
    };
    // The character is given as a search, not a pointer, because it exists only after enter has
    // built the level. In the wolf's row the howl during the run out is not heard, while WOLF_SHOW
    // turns that run into a run in, which ends in idle within 1.5 seconds.
    const std::tuple<int, std::function<const MultiAnimatedComponent*()>, std::vector<Step>> CASES[] = {
        {6,
         [] { return findShown<JonathanThrow>(); },
         {{[] {}, 0, JonathanThrow::STATE_IDLE},
          {send(events::JonathanThrow::THROW), 0, JonathanThrow::STATE_THROW},
          {send(events::JonathanThrow::THROW), 4, JonathanThrow::STATE_IDLE}}},
        {4,
         [] { return findShown<Dracula>(); },
         {{[] {}, 0, Dracula::STATE_CREEP},
          {send(events::Dracula::SPAWN_ROSES), 1, Dracula::STATE_INTO_FOG},
          {send(events::Dracula::SPAWN_ROSES), 9, Dracula::STATE_CREEP}}},
        {1,
         [] { return findShown<Wolf>(); },
         {{send(events::Wolf::HOWL), 0, Wolf::STATE_HOWL},
          {send(events::Wolf::WOLF_HIDE), 0, Wolf::STATE_RUN_OUT},
          {send(events::Wolf::HOWL), 0, Wolf::STATE_RUN_OUT},
          {send(events::Wolf::WOLF_SHOW), 0, Wolf::STATE_RUN_IN},
          {[] {}, 1.5, Wolf::STATE_IDLE}}},
    };
    for (const auto& [chapter, find, steps] : CASES) {
        // Jonathan throws only a flask that is missing.
        if (chapter == 6)
            enter(chapter, {{3, S::HOLY_WATER}});
        else
            enter(chapter, {});
        const MultiAnimatedComponent* character = find();
        for (const Step& step : steps) {
            step.cue();
            game->wait(step.seconds);
            EXPECT_EQ(character->currentState(), step.state) << chapter;
        }
    }
}

TEST_F(DraculaTest, EveryPowerupCharacterBlastsItsShapeBeforeItLeaves) {
    // Around column 2, line 3: its row and its column, three columns, or the square.
    const auto shape = [](int chapter) {
        Cells cells;
        for (int column = 0; column < 7; ++column)
            for (int line = 0; line < 7; ++line)
                if (chapter == 1   ? column == 2 || line == 3
                    : chapter == 2 ? column >= 1 && column <= 3
                                   : column <= 3 && line >= 1 && line <= 4)
                    cells.emplace(column, line);
        return cells;
    };
    for (int chapter = 1; chapter <= 6; ++chapter) {
        SCOPED_TRACE(chapter);
        enter(chapter, {});
        EXPECT_EQ(playPowerupCharacter(2, 3), shape(chapter));
    }
}

// Their row and column cross only at the chosen gem, and a gem that already explodes does not fire again.
TEST_F(DraculaTest, TheRunningWolvesFireEachSpecialOnTheirWayOnce) {
    using namespace events::ObjectiveManager;
    enter(1, {});
    int fired = 0;
    for (const auto& kind : {BONUS_TIME, BONUS_MULTIPLY})
        listener->addAppListener(kind, [&] { ++fired; });
    appBroadcast(events::GemManager::PUSH_POWER_UP_DIRECT, Powerups::POWERUP_TIME, 5, 3);
    appBroadcast(events::GemManager::PUSH_POWER_UP_DIRECT, Powerups::POWERUP_MULTIPLIER, 2, 5);
    game->wait(1.5);
    playPowerupCharacter(2, 3);
    EXPECT_EQ(fired, 2);
}

} // namespace
