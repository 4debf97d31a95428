/*
 * Plays the Oz chapters through StoryTest and checks how their border items, garden elements and
 * characters react. A test enters a chapter with the slots it needs, drives the game with walks,
 * shots, cues and waits, then compares counters, positions or broadcast answers. The waits are
 * part of the checks, since many expectations hold only at a certain moment of a step, a return or
 * a swarm. The walker goes round the border in one direction, so walking to a slot behind her
 * takes a lap past the items in between.
 */
#include "border/border_item.h"
#include "events/toto.h"
#include "playtest/sight.h"
#include "stories/oz/characters/companions.h"
#include "stories/oz/characters/walkers.h"
#include "stories/oz/cues.h"
#include "support/story_test.h"

namespace {

class OzTest : public StoryTest {
protected:
    OzTest() : StoryTest("ChapterOz") {}

    // The predicate hands back the cast pointer, which is null for an object of another type. The
    // result is dereferenced at once, so a T must be on show.
    template <class T>
    static DisplayObject& shown() {
        return *playtest::findShown([](const DisplayObject& object) { return dynamic_cast<const T*>(&object); });
    }
    // Unwrapped twice without a fallback, so the slot needs an item that answers. The two point
    // queries below fall back to a default Point instead.
    static bool picked(int slot) { return *appBroadcast(events::BorderManager::GET_PICKED, slot).value(); }
    static Point borderPoint(int slot) { return appBroadcast(events::BorderManager::GET_XY_SPOT, slot).valueOr({}); }
    static Point gardenPoint(int slot) { return appBroadcast(events::GardenManager::GET_XY_SPOT, slot).valueOr({}); }

    // Compares addresses slot by slot from 0. There is no upper bound, so the element has to be in
    // the garden for the search to end.
    static int slotOf(const IGardenComponent& wanted) {
        int slot = 0;
        while (appBroadcast(events::GardenManager::GET_GARDEN_ITEM, slot).orNull() != &wanted)
            ++slot;
        return slot;
    }
    // A shot along a board row, which ends at garden slot 1 + `row`.
    static void aimAlongRow(int row) { appBroadcast(events::GardenManager::HAS_CONTENT, true, row); }

    // Whatever is counted adds to the one total, which entering another chapter does not clear. A
    // test that counts twice goes on from the old total or sets it to 0 itself.
    template <class E>
    void count(const E& event) {
        listener->addAppListener(event, [this] { ++heard; });
    }
    int heard = 0;
};

TEST_F(OzTest, TotoComesToRestOneSlotBehindDorothyAndCollectsNothing) {
    enter(6, {{39, S::GOGGLE}, {2, S::GOGGLE}});
    EXPECT_EQ(shown<oz::Toto>().position(), borderPoint(39));
    // On the way to 13 Dorothy passes the goggle on 2. That is the one item counted, although Toto
    // began on top of the one on 39.
    for (const int slot : {1, 13}) {
        walkTo(slot);
        game->wait(3);
        EXPECT_EQ(shown<oz::Toto>().position(), borderPoint(slot - 1));
    }
    EXPECT_EQ(collected, 1);
}

TEST_F(OzTest, TheBonusGameStopsTotoUntilHeIsSetFree) {
    enter(6, {});
    // The first three steps take 1.076 s and the fourth ends at 1.446 s, so the wait below stops
    // inside the step from 2 to 3.
    appBroadcast(events::Toto::SET_DELAYED_TARGET_POSITION, 0.0, 12);
    // From slot 39 his steps take 0.354, 0.358, 0.364 and 0.370 s: at 1.3 s he is on his way to slot 3.
    game->wait(1.3);
    listener->addAppListener(events::ChapterState::GET_SCRUMBLE_ACTIVE, [] { return true; });
    game->wait(3);
    const Point stopped = shown<oz::Toto>().position();
    EXPECT_EQ(stopped, borderPoint(3)) << "he finishes the step under way";
    listener->removeAppListener(events::ChapterState::GET_SCRUMBLE_ACTIVE);
    game->wait(3);
    EXPECT_EQ(shown<oz::Toto>().position(), stopped) << "only his cue sets him going again";

    appBroadcast(events::Toto::SET_FREE);
    game->wait(8);
    EXPECT_EQ(shown<oz::Toto>().position(), borderPoint(12));
}

TEST_F(OzTest, AMunchkinJumpsToTheRoadWhenHitAndGoesHomeWithTheTwister) {
    // A garden munchkin's argument is the border slot it jumps to: garden 2 leads to 3, and garden
    // 4 to 5.
    enter(1, {{1, S::MUNCHKIN_GIRL}, {3, S::MUNCHKIN_BOY}, {5, S::MUNCHKIN_BOY}},
          {{1, S::MUNCHKIN_GIRL, "1"}, {2, S::MUNCHKIN_BOY, "3"}, {4, S::MUNCHKIN_BOY, "5"}});
    EXPECT_TRUE(element(2).claimShot());
    EXPECT_FALSE(element(2).claimShot());
    EXPECT_TRUE(element(2).doAction());
    EXPECT_FALSE(element(2).doAction());
    shoot(4);
    // This walk passes 1 and 3 but not 5, so the second boy is still waiting on the road when the
    // twister comes.
    walkTo(4);
    EXPECT_EQ(collected, 1) << "the girl was never woken";

    cue(events::MunchkinHouse::CALL_TWISTER, 3.5);
    EXPECT_FALSE(element(2).active());
    // The element is still inactive 3.5 s after the twister was called and active by 5 s, which
    // brackets the return.
    game->wait(1.5);
    EXPECT_TRUE(element(2).active());
    walkTo(6);
    EXPECT_EQ(collected, 1) << "the second boy has gone home";
    EXPECT_EQ(struck, 2);
}

TEST_F(OzTest, CrowsComeBackWhenTheSwarmLeavesAndASecondSwarmStaysItsFullTime) {
    enter(2, {}, {{3, S::CROW}});
    shoot(3);
    shoot(3);
    EXPECT_EQ(struck, 1);

    // The swarm and the straw and feathers loop on the level clock only while the crows attack.
    const auto onTheClock = [] {
        // Counts those children of the scarecrow that the level's juggler is advancing at this
        // moment.
        const auto& parts = playtest::findShown<oz::Scarecrow>()->children();
        return std::ranges::count_if(parts, [](const DisplayObject* part) { return Level::juggler().contains(part); });
    };
    EXPECT_EQ(onTheClock(), 0);
    count(events::GardenManager::RETURN_CROWS);
    cue(events::Scarecrow::CALL_SWARM, 3);
    EXPECT_EQ(onTheClock(), 2);
    // The first swarm is 7.5 s old at the next check and the second 4.5 s. No return yet means
    // that the new cue replaced the old one's end, and the single return comes by 8.5 s after the
    // second cue.
    cue(events::Scarecrow::CALL_SWARM, 4.5);
    EXPECT_EQ(heard, 0);
    game->wait(4);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(onTheClock(), 0);
    EXPECT_EQ(element(3).body().position(), gardenPoint(3));
    shoot(3);
    EXPECT_EQ(struck, 2);
}

TEST_F(OzTest, LogsTakeThreeHitsAndEmeraldsTwo) {
    for (const auto& [chapter, type, hits] : {std::tuple{3, S::LOGS, 3}, {6, S::EMERALD, 2}}) {
        enter(chapter, {}, {{3, type}});
        for (int shot = 0; shot < 4; ++shot)
            EXPECT_EQ(element(3).doAction(), shot < hits) << type;
        // The second pass expects 2 and not 5, so this relies on enter starting `struck` afresh.
        EXPECT_EQ(struck, hits);
        EXPECT_FALSE(element(3).active());
    }
}

TEST_F(OzTest, StrawOilAndGogglesComeBackByThemselves) {
    for (const auto& [chapter, type] : {std::pair{2, S::STRAW}, {3, S::OILCAN}, {6, S::GOGGLE}}) {
        SCOPED_TRACE(type);
        enter(chapter, {{2, type}});
        walkTo(4);
        EXPECT_TRUE(picked(2));
        game->wait(6);
        EXPECT_LT(distance(shown<BorderItem>().position(), borderPoint(2)), 2);
        // Slot 3 lies behind her, so she goes round by 39 and 0 and passes the returned item on 2.
        walkTo(3);
        EXPECT_EQ(collected, 2);
    }
}

TEST_F(OzTest, TheTinManAndTheWizardShakeTheScreenOnceForEachFullMeter) {
    enter(3, {});
    count(events::ChapterState::SHAKE_SCREEN);
    cue(events::Tinman::CHOP);
    cue(events::Tinman::CHOP);
    EXPECT_EQ(heard, 2);

    enter(6, {});
    count(events::ChapterState::SHAKE_SCREEN2);
    cue(events::Wizard::FLY);
    // The total goes on from the Tin Man's two shakes.
    EXPECT_EQ(heard, 3);
    // Two meters filled within the climb shake it twice.
    cue(events::Wizard::FLY, 1);
    cue(events::Wizard::FLY, 1.5);
    // The two climbs are now 2.5 s and 1.5 s old, and only the older has shaken the screen. A
    // second later the other has too, so neither cue swallowed the other.
    EXPECT_EQ(heard, 4);
    game->wait(1);
    EXPECT_EQ(heard, 5);
}

TEST_F(OzTest, ALevelsScriptCanOilTheTinManAndStuffTheScarecrowAStepAtATime) {
    enter(3, {});
    count(events::ChapterState::SHAKE_SCREEN);
    for (int can = 0; can < 4; ++can)
        cue(events::Tinman::GET_OIL, 1);
    EXPECT_EQ(heard, 0);
    // The fifth can completes the oiling and sets off one shake. A sixth only begins the next
    // round.
    cue(events::Tinman::GET_OIL);
    EXPECT_EQ(heard, 1);
    cue(events::Tinman::GET_OIL);
    EXPECT_EQ(heard, 1) << "he was rusted again";

    enter(2, {});
    // The listener below adds to the same total as the shakes above, so it has to start from 0.
    heard = 0;
    count(events::GardenManager::RETURN_CROWS);
    cue(events::Scarecrow::INCREMENT_FILL, 1);
    cue(events::Scarecrow::INCREMENT_FILL, 1);
    EXPECT_EQ(heard, 0);
    cue(events::Scarecrow::INCREMENT_FILL, 7);
    EXPECT_EQ(heard, 1);
}

TEST_F(OzTest, TorchesComeOnlyWithTheLionsLook) {
    enter(4, {{1, S::TORCHE}, {3, S::TORCHE}});
    walkTo(2);
    EXPECT_EQ(collected, 0);
    cue(events::Lion::CALL_LOOK);
    // The torch on 1 is already behind her, so only the one on 3 is collected. After 10 s it is
    // still gone: a torch does not return by itself.
    walkTo(6);
    game->wait(10);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(picked(3));
}

TEST_F(OzTest, ATorchOrACrystalBallAnswersItsCueWithWhetherItCameBack) {
    expectEachCueAnswersWhoCameBack(4, S::TORCHE, events::Torche::RESPAWN);
    expectEachCueAnswersWhoCameBack(5, S::CRYSTALBALL, events::CrystalBall::RESPAWN);
}

TEST_F(OzTest, ACrystalBallThatTheWitchBringsBackEarlyStays) {
    enter(5, {{1, S::CRYSTALBALL}});
    // Until the witch brings it, the ball counts as picked.
    EXPECT_TRUE(picked(1));
    cue(events::Witch::SNAP);
    walkTo(2);
    EXPECT_EQ(collected, 1);
    // Dorothy is close by, so the automatic return would hide it.
    cue(events::Witch::SNAP, 8);
    EXPECT_FALSE(picked(1));
}

TEST_F(OzTest, APatrolStepsOnceForShotsElsewhereAndTurnsAtItsEnds) {
    enter(4, {}, {{2, S::KALIDAH, "2,3,4"}, {11, S::KALIDAH, "11"}});
    IGardenComponent& kalidah = element(2);
    // Row 1 ends at garden slot 2, where the kalidah stands. Row 6 ends at slot 7, which is
    // elsewhere and makes it step.
    aimAlongRow(1);
    EXPECT_EQ(slotOf(kalidah), 2) << "it is being shot at";
    for (const int next : {3, 4, 3, 2, 3}) {
        // Two shots in quick succession must give one step, not two. The route 2,3,4 then runs 2,
        // 3, 4, 3, 2, 3.
        aimAlongRow(6);
        aimAlongRow(6);
        game->wait(1.2);
        EXPECT_EQ(slotOf(kalidah), next);
        EXPECT_EQ(kalidah.body().position(), gardenPoint(next));
    }
    EXPECT_EQ(element(11).body().position(), gardenPoint(11));
}

TEST_F(OzTest, APackComesBackOnlyOnceAllOfItHasBeenHit) {
    for (const auto& [chapter, type] : {std::pair{4, S::KALIDAH}, {5, S::FLYINGMONKEY}}) {
        SCOPED_TRACE(type);
        enter(chapter, {}, {{2, type, "2,3"}, {11, type, "11"}});
        // The hit lands in mid-step.
        aimAlongRow(6);
        // The walker of the route 2,3 already belongs to slot 3 while it is still moving there.
        // After 8 s it is still hidden, because the one on 11 has not been hit.
        shoot(3, 8);
        EXPECT_FALSE(element(3).body().visible);
        shoot(11, 6);
        EXPECT_EQ(struck, 2);
        for (const int slot : {3, 11}) {
            EXPECT_TRUE(element(slot).active() && element(slot).body().visible);
            EXPECT_EQ(element(slot).body().position(), gardenPoint(slot));
        }
    }
}

TEST_F(OzTest, AFlyingMonkeyHitInMidStepFinishesItsStepButAKalidahRunsOffFromWhereItWas) {
    enter(5, {}, {{2, S::FLYINGMONKEY, "2,3"}});
    aimAlongRow(6);
    game->wait(0.4);
    element(3).doAction();
    game->wait(0.7);
    EXPECT_FALSE(element(3).active());
    EXPECT_EQ(element(3).body().position(), gardenPoint(3));

    enter(4, {}, {{2, S::KALIDAH, "2,3"}});
    aimAlongRow(6);
    game->wait(0.4);
    // Taken before the hit, as the run-off starts from this point between two slots and not from
    // either slot.
    const Point hitAt = element(3).body().position();
    element(3).doAction();
    game->wait(1);
    EXPECT_EQ(element(3).body().position(), (hitAt - Point{160, 0})) << "it runs off the left side";
}

TEST_F(OzTest, AKalidahCalledBackWhileItRunsOffStaysInSight) {
    enter(4, {}, {{2, S::KALIDAH, "2,3"}});
    shoot(2, 0.1);
    // The run-off is only 0.1 s old here. If it went on after the call, it would carry the kalidah
    // away from its slot within these 2 s.
    cue(events::Kalidah::WAKE_UP_AGAIN, 2);
    EXPECT_TRUE(element(2).active() && element(2).body().visible);
    EXPECT_EQ(element(2).body().position(), gardenPoint(2));
}

TEST_F(OzTest, EachPowerupCharacterBlastsItsShapeClippedToTheBoard) {
    // How many columns and rows go from the bottom left corner, chapter by chapter.
    constexpr std::pair<int, int> SHAPES[] = {{7, 2}, {2, 7}, {2, 2}, {7, 2}, {2, 2}, {2, 7}};
    int chapter = 0;
    for (const auto& [columns, rows] : SHAPES) {
        // The increment pairs the first shape with chapter 1. Aimed at the corner cell, that shape
        // keeps 7 columns by 2 rows, 14 cells, and the rest falls off the board.
        enter(++chapter, {});
        EXPECT_EQ(playPowerupCharacter(0, 0), corner(columns, rows)) << chapter;
    }
}

} // namespace
