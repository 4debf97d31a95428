/*
 * Plays the Pan chapters through StoryTest: items brought by the meter, the two hiders, the
 * cannon, the mermaids and phoenixes, the fight with Hook, and the boss scenes. Tests set up slots
 * and often a named mechanic, then advance the game by walks, shots, spent moves and cues. Several
 * rules count moves and others seconds, so spending moves and waiting are kept apart. Listeners
 * placed on events record what happened at the very moment it did, where a look afterwards would
 * come too late. The hider tests run once for the shadow and once for Tootles.
 */
#include "bonus/bonus_character.h"
#include "border/border_character.h"
#include "core/pellar_utils.h"
#include "events/bonus.h"
#include "events/counters.h"
#include "playtest/sight.h"
#include "stories/pan/characters/peter_pan.h"
#include "stories/pan/cues.h"
#include "stories/pan/mechanics/hide_and_seek.h"
#include "support/story_test.h"

namespace {

using events::BorderCharacter::ADD_TARGET_POSITION;
using events::ChapterState::TRIGGER_BOARD_EVENT;

class PanTest : public StoryTest {
protected:
    PanTest() : StoryTest("ChapterPan") {}

    // Each move is added before it is spent, so the level's own supply does not shrink however
    // many a test uses. The 0.3 s lets the game react to one move before the next.
    void spendMoves(int moves) {
        for (int move = 0; move < moves; ++move) {
            appBroadcast(events::MoveCounter::ADD_MOVES, 1);
            cue(events::MoveCounter::DECREMENT_MOVE, 0.3);
        }
    }

    // Shoots at a hiding place until somebody is knocked out of it.
    void knockOut(int slot) {
        // Compared with the count on entry, because a test may call this again after earlier hits.
        // The loop gives up after 30 shots, one a second. A failed ASSERT leaves only this
        // function, and the calling test goes on.
        const int before = struck;
        for (int second = 0; second < 30 && struck == before; ++second) {
            game->wait(1);
            element(slot).doAction();
        }
        ASSERT_GT(struck, before) << "nobody came to hide on slot " << slot;
    }

    // As a match along a board row does.
    static void aimAlongRow(int line) { appBroadcast(events::GardenManager::HAS_CONTENT, true, line); }
};

TEST_F(PanTest, TheMeterBringsEachChaptersItems) {
    const std::pair<int, std::string_view> CASES[] = {
        {1, S::THIMBLE}, {3, S::ARROWS}, {5, S::PAN_DAGGER}, {6, S::TOY_DOLL}};
    for (const auto& [chapter, type] : CASES) {
        // Slot 1 is passed before the meter fills and slot 3 after it, so exactly one of the two
        // items can be collected.
        enter(chapter, {{1, type}, {3, type}});
        walkTo(2);
        EXPECT_EQ(collected, 0) << type;
        cue(TRIGGER_BOARD_EVENT, 2);
        walkTo(4);
        EXPECT_EQ(collected, 1) << type;
    }
}

TEST_F(PanTest, PeterAnnouncesEachTurnToIdleBeforeHeStandsStill) {
    enter(1, {});
    std::vector<std::string> shownWhenAnnounced;
    // The animation is read inside the event, while the walk is still showing. Read after walkTo,
    // it would already be the idle one.
    listener->addAppListener(events::PeterPan::PAN_IDLE, [&] {
        shownWhenAnnounced.push_back(playtest::findShown<pan::PeterPan>()->currentAnimation());
    });
    walkTo(2);
    // Two steps make one announcement. The ASSERT also guards the index below.
    ASSERT_EQ(shownWhenAnnounced.size(), 1);
    EXPECT_TRUE(shownWhenAnnounced[0].starts_with(BorderCharacter::ANIMATION_WALK)) << shownWhenAnnounced[0];
}

TEST_F(PanTest, AHatComesBackByItselfButIsNotCollectedByLandingOnPeter) {
    enter(2, {{1, S::JOHN_HAT}});
    walkTo(1);
    EXPECT_TRUE(appBroadcast(events::BorderManager::GET_PICKED, 1));
    // Peter stays on slot 1 meanwhile, so the hat returns right where he stands and the count must
    // remain 1.
    game->wait(6);
    EXPECT_FALSE(appBroadcast(events::BorderManager::GET_PICKED, 1));
    EXPECT_EQ(collected, 1);
}

TEST_F(PanTest, AHatsOwnCueBringsItBackBeforeItsTime) {
    enter(2, {{1, S::JOHN_HAT}});
    walkTo(1);
    // No wait follows: the hat has to be back as soon as the cue has been handled.
    appBroadcast(events::JohnHat::CHECK_RESPAWN);
    EXPECT_FALSE(appBroadcast(events::BorderManager::GET_PICKED, 1));
}

// The shadow and Tootles play by the same rules.
struct Hider {
    int chapter;
    std::string_view place;
    const char* setUp;
    // Peter takes only a shadow that he steps onto; Tinker Bell takes Tootles wherever he lands.
    bool caughtAtTheWalkersFeet;
};

class PanHiderTest : public PanTest, public testing::WithParamInterface<Hider> {
protected:
    // A place's argument is the border slot on which the hider lands: 4 leads to 5, and 6 to 7.
    // The landings matter because the walker catches him there.
    static constexpr int FIRST_PLACE = 4, FIRST_LANDING = 5;
    static constexpr int SECOND_PLACE = 6, SECOND_LANDING = 7;

    // The first hide never takes the first place, and the place that leads nowhere is never taken.
    void enterGame() {
        // With 4 ruled out for the first hide, and 20 leading to 99, beyond the border's last slot
        // 39, he has to begin in 6. That is why the tests knock him out of the second place first.
        const Hider& hider = GetParam();
        enter(hider.chapter, {},
              {{FIRST_PLACE, hider.place, "5"}, {SECOND_PLACE, hider.place, "7"}, {20, hider.place, "99"}},
              hider.setUp);
    }
};

TEST_P(PanHiderTest, IsCaughtOnTheWalkersLastStepAndHidesElsewhereWhileTheWalkerGoesOn) {
    enterGame();
    knockOut(SECOND_PLACE);
    walkTo(SECOND_LANDING);
    EXPECT_EQ(collected, 1);
    // Having been caught, he hides in the other place, 4, and falls out to 5. The walker goes on
    // from 7 to 9 and does not pass 5, so the count stays.
    knockOut(FIRST_PLACE);
    walkTo(9);
    EXPECT_EQ(collected, 1);
}

TEST_P(PanHiderTest, TheWalkerCatchesAgainAfterALap) {
    enterGame();
    knockOut(SECOND_PLACE);
    walkTo(SECOND_LANDING);
    knockOut(FIRST_PLACE);
    // From 7 to 5 is almost a full lap, which ends on the slot where he lies.
    walkTo(FIRST_LANDING);
    EXPECT_EQ(collected, 2);
}

TEST_P(PanHiderTest, FallingOntoTheWalker) {
    enterGame();
    walkTo(SECOND_LANDING);
    knockOut(SECOND_PLACE);
    // Tootles is caught as he lands, which sends him to the first place at once. The shadow stays
    // dazed at Peter's feet and hides again only when the moves of his daze are used up.
    if (!GetParam().caughtAtTheWalkersFeet) {
        game->wait(2);
        spendMoves(pan::FxPeterPanShadowDazedCounter::DAZED_COUNT);
    }
    knockOut(FIRST_PLACE);
    EXPECT_EQ(collected, GetParam().caughtAtTheWalkersFeet ? 1 : 0);
    walkTo(9);
}

TEST_P(PanHiderTest, GetsAwayAfterFiveMoves) {
    enterGame();
    knockOut(SECOND_PLACE);
    game->wait(2);
    spendMoves(4);
    // Twenty seconds without a fifth move: the daze counts moves, not time. The shot at the first
    // place therefore finds nobody, and `struck` stays 1.
    game->wait(20);
    shoot(FIRST_PLACE, 0);
    EXPECT_EQ(struck, 1);

    spendMoves(1);
    knockOut(FIRST_PLACE);
    EXPECT_EQ(collected, 0);
    // One slot past the landing, so the catch here is made in passing, not on the walk's last
    // step.
    walkTo(FIRST_LANDING + 1);
    EXPECT_EQ(collected, 1);
}

// The set-up's name doubles as the suffix of the test's name, so the entries need different ones.
INSTANTIATE_TEST_SUITE_P(Hiders, PanHiderTest,
                         testing::Values(Hider{1, SpacePoints::NIGHT_STAND, "shadowHide", false},
                                         Hider{3, SpacePoints::STUMP, "tinker_bell", true}),
                         [](const auto& test) { return std::string(test.param.setUp); });

TEST_F(PanTest, TheShadowUsesAnOnlyNightStandAgain) {
    enter(1, {}, {{2, S::NIGHT_STAND, "3"}}, "shadowHide");
    // With one place to hide in, the rule of going elsewhere has to give way, or the second
    // knock-out would never come.
    knockOut(2);
    walkTo(3);
    knockOut(2);
}

// A catch told while he hides is none of his: he stays in his stump, and falls out of it when it is hit.
TEST_F(PanTest, TootlesHearsACatchOnlyOnceHeIsKnockedOut) {
    enter(3, {}, {{4, SpacePoints::STUMP, "5"}, {6, SpacePoints::STUMP, "7"}, {20, SpacePoints::STUMP, "99"}},
          "tinker_bell");
    // Long enough for him to have hidden, so that both catch messages reach him inside the stump.
    game->wait(10);
    appBroadcast(events::TinkerBell::CATCH_TOOTLES);
    appBroadcast(events::TinkerBell::CATCH_TOOTLES_COMPLETE);
    game->wait(5);
    // A shot strikes only if he is still in 6. Its argument, 7, is then the slot he must report.
    knockOut(6);
    EXPECT_TRUE(appBroadcast(events::Tootles::IS_DAZED));
    EXPECT_EQ(appBroadcast(events::Tootles::GET_CURRENT).value(), 7);
}

TEST_F(PanTest, AStumpWithTootlesInsideShakesAsSoonAsThePlayerIsBackFromElsewhere) {
    enter(3, {}, {{4, S::STUMP, "5"}});
    // The event exists once for each slot, and this is the one for slot 4.
    appBroadcast(events::Stump::HIDE_TOOTLES.at(4));
    // Two of the five seconds pass in play. The other three run out within the 10 s in the
    // background.
    game->wait(2);
    game->background();
    game->wait(10);
    game->foreground();
    game->tapText("continue");

    const DisplayObject& stump = *dynamic_cast<DisplayObjectContainer&>(element(4).body()).children().front();
    // The stump swings to and fro, so a single frame could catch it near upright. The largest turn
    // over 15 frames is compared instead.
    double widest = 0;
    for (int frame = 0; frame < 15; ++frame) {
        game->step();
        widest = std::max(widest, stump.rotation);
    }
    EXPECT_GT(widest, PellarUtils::toRadian(5)) << "the five seconds ran out while the game was away";
}

TEST_F(PanTest, ALevelFileCanTurnTheCrosshairOnTheShipByTheStatesName) {
    enter(2, {}, {}, "avoidCannon");
    std::vector<bool> shotsAtShip;
    // The flag tells whether the ship fired at itself, true, or at Peter, false. The vector keeps
    // the order of the shots as well.
    listener->addAppListener(events::HooksShip::TRIGGER_FIRE, [&](bool atItself) { shotsAtShip.push_back(atItself); });
    game->wait(3);
    // A name that matches no state must change nothing. The valid name below goes the same way and
    // does cause a shot, which shows that the message itself gets through.
    Broadcaster::instance().broadcastEventWithArray("FxCannonCrosshair.SET_STATE", {"FxCannonCrosshair.STATE_AWAY"});
    game->wait(2);
    EXPECT_TRUE(shotsAtShip.empty()) << "there is no such state";
    Broadcaster::instance().broadcastEventWithArray("FxCannonCrosshair.SET_STATE",
                                                    {"FxCannonCrosshair.STATE_FAKE_LOCK"});
    game->wait(3);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(shotsAtShip, std::vector{true});
}

TEST_F(PanTest, TheCannonHoldsPeterUpAtTheLimitAndAFullMeterTurnsItOnTheShip) {
    // The number after the comma is the count of moves before the cannon locks on.
    enter(2, {}, {}, "avoidCannon,3");
    std::vector<bool> shotsAtShip;
    listener->addAppListener(events::HooksShip::TRIGGER_FIRE, [&](bool atItself) { shotsAtShip.push_back(atItself); });
    game->wait(3);
    // Two of three moves leave the cannon one short of its lock, so the full meter comes first and
    // turns the shot on the ship.
    spendMoves(2);
    cue(TRIGGER_BOARD_EVENT);
    EXPECT_EQ(collected, 1);

    // The count has started over, and a meter that fills during the lock is wasted.
    spendMoves(3);
    // Given during the lock: Peter keeps the target but may not set off. Hence he is still on 0
    // and yet not reported as stopped, and reaches 2 only once the shot is over.
    appBroadcast(ADD_TARGET_POSITION, 2);
    cue(TRIGGER_BOARD_EVENT, 3);
    EXPECT_EQ(scenery::walkerSlot(), 0);
    EXPECT_FALSE(appBroadcast(events::BorderCharacter::IS_STOPPED));
    game->wait(7);
    EXPECT_EQ(scenery::walkerSlot(), 2);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(shotsAtShip, (std::vector{true, false}));
}

TEST_F(PanTest, ACountBelowZeroGoesFurtherDownAndNeverLocksOn) {
    enter(2, {}, {}, "avoidCannon,-3");
    int shots = 0;
    listener->addAppListener(events::HooksShip::TRIGGER_FIRE, [&] { ++shots; });
    game->wait(3);
    // Starting at -3, the count goes to -4 and -5. It moves away from zero, so the lock is never
    // reached.
    spendMoves(2);
    game->wait(2);
    EXPECT_TRUE(playtest::findText("-5"));
    EXPECT_FALSE(playtest::findText("-3"));
    EXPECT_EQ(shots, 0);
}

TEST_F(PanTest, AStepThatTheLockFrozeEndsOnPetersFall) {
    enter(2, {}, {}, "avoidCannon,1");
    game->wait(3);
    appBroadcast(ADD_TARGET_POSITION, 1);
    // Peter is part of the way to slot 1 when the one allowed move is spent, so the lock catches
    // him between two slots.
    game->wait(0.2);
    spendMoves(1);
    const auto* peter = playtest::findShown<pan::PeterPan>();
    // Compares only the beginning of the name, as the full animation names may go on after it.
    const auto shows = [peter](std::string_view animation) { return peter->currentAnimation().starts_with(animation); };
    const Point frozen = peter->position();
    game->waitUntil("the knock-out", [&] { return shows("ANIMATION_KNOCK_OUT"); });
    EXPECT_EQ(peter->position(), frozen);

    // The rest of the step is made while the knock-out animation is still playing, and idle
    // follows when the step ends.
    game->waitUntil("the step to go on", [&] { return peter->position() != frozen; });
    EXPECT_TRUE(shows("ANIMATION_KNOCK_OUT")) << peter->currentAnimation();
    game->waitUntil("the step's end", [&] { return appBroadcast(events::BorderCharacter::IS_STOPPED).valueOr(false); });
    EXPECT_TRUE(shows(BorderCharacter::ANIMATION_IDLE)) << peter->currentAnimation();
}

TEST_F(PanTest, MissesMoveTinkerBellOnAndAHitDropsDustForWendy) {
    // The dust's argument is the garden slot it falls from: border 2 is fed from garden 1, and
    // border 3 from garden 2.
    enter(3, {{2, S::PIXIE_DUST, "1"}, {3, S::PIXIE_DUST, "2"}}, {}, "wendy");
    for (const int line : {5, 5, 1}) {
        aimAlongRow(line);
        game->wait(1.2);
    }
    shoot(2, 0);
    shoot(2);
    // The second shot comes after she has been hit and counts for nothing.
    EXPECT_EQ(struck, 1);
    walkTo(2);
    EXPECT_EQ(collected, 0);
    walkTo(3);
    EXPECT_EQ(collected, 1);
}

TEST_F(PanTest, MermaidsAndPhoenixesLeaveWhenHitUntilTheMeterFills) {
    // The mermaid's arguments are the two border slots with scales, and the phoenix's is the slot
    // of its nest.
    enter(4, {{1, S::SCALE}, {3, S::SCALE}}, {{2, S::MERMAID, "1,3"}, {5, S::PHEONIX, "7"}}, "mermaid");
    const auto shootBoth = [this] {
        shoot(2, 0);
        shoot(5, 0);
    };
    shootBoth();
    // Too early: both are still on their way out.
    cue(TRIGGER_BOARD_EVENT);
    // Had the early cue brought them back, these shots would make 4. Both stay away until a meter
    // fills after they have left.
    shootBoth();
    EXPECT_EQ(struck, 2);
    walkTo(4);
    EXPECT_EQ(collected, 1);

    cue(TRIGGER_BOARD_EVENT);
    shootBoth();
    EXPECT_EQ(struck, 4);
}

TEST_F(PanTest, APhoenixCallsItsNestAsItLeavesAndASecondCueBringsItDownFromTheTopAgain) {
    enter(4, {}, {{5, S::PHEONIX, "7"}});
    int called = 0;
    listener->addAppListener(events::PheonixNest::CHECK_RESPAWN.at(7), [&] { ++called; });
    shoot(5, 0);
    // Checked at 0.9 s and 1.1 s, so the nest is called about 1 s after the hit, as the phoenix
    // leaves, and not by the hit itself.
    game->wait(0.9);
    EXPECT_EQ(called, 0);
    game->wait(0.2);
    EXPECT_EQ(called, 1);

    IGardenComponent& phoenix = element(5);
    // Its height while it is away, from which the descent is measured.
    const double above = phoenix.body().y;
    appBroadcast(events::Pheonix::CHECK_RESPAWN);
    game->wait(0.5);
    appBroadcast(events::Pheonix::CHECK_RESPAWN);
    EXPECT_EQ(phoenix.body().alpha, 0);
    // Now 1.4 s have passed since the first cue but only 0.9 s since the second. The descent must
    // have started over, and it ends 100 lower.
    game->wait(0.9);
    EXPECT_FALSE(phoenix.active()) << "still coming down";
    game->wait(0.2);
    EXPECT_TRUE(phoenix.active());
    EXPECT_EQ(phoenix.body().y, above + 100);
}

TEST_F(PanTest, OnlyTheMermaidWithTheBubbleCanBeHit) {
    enter(4, {}, {{1, S::VOLLEYBALL, "1,18"}, {18, S::VOLLEYBALL, "3,1"}}, "volleyball");
    game->wait(3);
    // The bubble starts with the mermaid on 1 and goes to the other one when she is hit. So 18
    // misses, 1 scores, 1 misses, 18 scores, and 1 scores again.
    for (const auto& [slot, hits] : {std::pair{18, 0}, {1, 1}, {1, 1}, {18, 2}, {1, 3}}) {
        shoot(slot);
        EXPECT_EQ(struck, hits);
    }
}

TEST_F(PanTest, ACannonIsReadyAfterItsRecoilAndToyBlocksFallOnce) {
    const std::tuple<int, std::string_view, int> CASES[] = {{5, S::CANNON, 2}, {6, S::TOY_BLOCKS, 1}};
    for (const auto& [chapter, type, hits] : CASES) {
        enter(chapter, {}, {{2, type, "1"}});
        // The second shot comes after 1 s and counts again on the cannon. The third comes 0.5 s
        // after that, during the recoil, and does not. Blocks that have fallen ignore both.
        for (const double pause : {1.0, 0.5, 0.0}) {
            element(2).doAction();
            game->wait(pause);
        }
        EXPECT_EQ(struck, hits) << type;
    }
}

TEST_F(PanTest, HookKeepsLevelWithPeterRoundTheCorners) {
    enter(5, {}, {}, "panHookFight");
    // The border has ten slots a side and the garden eight. Peter on 23 is three past his corner
    // at 20, so Hook is two past his at 16, on 18. Beside a corner, as on 11 or 39, Hook stands on
    // the corner itself.
    for (const auto& [peter, hook] : {std::pair{1, 0}, {5, 4}, {11, 8}, {23, 18}, {39, 0}, {2, 1}}) {
        walkTo(peter);
        ASSERT_TRUE(appBroadcast(events::GardenManager::GET_GARDEN_ITEM, hook).orNull()) << "Peter on " << peter;
        const int before = struck;
        shoot(hook, 0);
        // Multiples of 8 are the garden's corners, where a shot does not strike him.
        EXPECT_EQ(struck - before, hook % 8 == 0 ? 0 : 1);
    }
}

TEST_F(PanTest, EveryDazeEndsInAStrikeAndTheFightGoesOn) {
    // A shot along this row ends at garden slot 2, where Hook stands while Peter is on 3.
    constexpr int HOOKS_ROW = 1;
    enter(5, {}, {}, "panHookFight");
    int strikes = 0;
    listener->addAppListener(events::PanFight::PAN_STRIKE, [&] { ++strikes; });

    // In the very frame in which Peter's last step ends, before he turns idle.
    listener->addAppListener(events::BorderManager::CHECK_SLOT, [](int slot) {
        if (slot == 3)
            aimAlongRow(HOOKS_ROW);
    });
    appBroadcast(ADD_TARGET_POSITION, 3);
    game->waitUntil("the first strike", [&] { return strikes == 1; });
    // And again, during his breather.
    game->wait(0.1);
    aimAlongRow(HOOKS_ROW);
    game->wait(2);
    EXPECT_EQ(strikes, 2);

    // The fight has to go on as before: Hook follows to 4 and can be struck there.
    walkTo(5);
    shoot(4, 0);
    EXPECT_EQ(struck, 1);
}

TEST_F(PanTest, ADazedHookSitsOutPetersMovesUntilTheStrike) {
    enter(5, {}, {}, "panHookFight");
    walkTo(3);
    aimAlongRow(1);
    // Told that Peter has moved to 5, Hook would normally go to 4. He must still be on 2, and 3,
    // the first slot on that way, must be empty.
    appBroadcast(events::PanFight::PAN_MOVED, 5, 0);
    game->wait(2);
    EXPECT_TRUE(appBroadcast(events::GardenManager::GET_GARDEN_ITEM, 2).orNull());
    EXPECT_FALSE(appBroadcast(events::GardenManager::GET_GARDEN_ITEM, 3).orNull());
}

TEST_F(PanTest, PowerupCharactersBlastThreeRowsOrASquare) {
    for (int chapter = 1; chapter <= 6; ++chapter) {
        SCOPED_TRACE(chapter);
        enter(chapter, {});
        const bool square = chapter == 2 || chapter == 3;
        Cells expected;
        for (int column = square ? 1 : 0; column <= (square ? 4 : 6); ++column)
            for (int line = square ? 1 : 2; line <= 4; ++line)
                expected.emplace(column, line);
        EXPECT_EQ(playPowerupCharacter(3, 3), expected);
    }
}

// Each scene has art of its own, and a missing picture is a logged error.
TEST_F(PanTest, BossesPlayTheirScenesToTheEnd) {
    for (const char* level : {"ChapterPan25", "ChapterPan35", "ChapterPan68"}) {
        for (const char* ending : {BonusCharacter::WIN, BonusCharacter::LOSE}) {
            // The game is started anew for each ending, as a bonus game that was won cannot be
            // lost as well.
            start().enterLevel(level);
            appBroadcast(events::ChapterState::ACTIVE_SCRUMBLE);
            game->waitUntil("the bonus game", [] { return bool(appBroadcast(events::Bonus::CHECK_READY)); });
            // The hit is played before the ending, so both scenes run in one pass.
            appBroadcast(events::BonusCharacter::SET_STATE, BonusCharacter::HIT);
            appBroadcast(events::BonusCharacter::SET_STATE, ending);
            game->wait(3);
            EXPECT_NE(playtest::findShown<BonusCharacter>()->currentState(), BonusCharacter::IDLE) << level;
        }
    }
}

} // namespace
