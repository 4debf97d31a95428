/*
 * Plays the Wonderland chapters through StoryTest and checks their items, garden elements and
 * characters by counters, states and recorded events. Most tests walk past an item before and
 * after its character's cue, so that only what the cue brought can be collected. Others place two
 * cues or two hits close together and measure which of them takes effect, and when. Those depend
 * on exact waits, counted from the cue or shot before them. One test reads the level definitions
 * instead of playing.
 */
#include "border/border_character.h"
#include "border/border_item.h"
#include "core/animation/multi_animated_component.h"
#include "engine/display/movie_clip.h"
#include "events/score_bar.h"
#include "playtest/sight.h"
#include "stories/wonderland/characters.h"
#include "stories/wonderland/cues.h"
#include "support/story_test.h"

namespace {

class WonderlandTest : public StoryTest {
protected:
    WonderlandTest() : StoryTest("ChapterWonderland") {}
};

TEST_F(WonderlandTest, CakesResizeAliceAndComeBackThroughTheDoorsUnlessSheStandsThere) {
    enter(1, {{2, S::RABBIT_CAKE, "1"}, {7, S::RABBIT_CAKE, "2"}});
    const BorderCharacter* alice = appBroadcast(events::BorderCharacter::GET_CHARACTER).orNull();
    walkTo(2);
    // The two cakes work in opposite ways: the one with argument 1 shrinks her to 0.6 and the one
    // with 2 makes her 1.2 tall.
    EXPECT_NEAR(alice->scaleY, 0.6, 0.01);
    walkTo(7);
    EXPECT_NEAR(alice->scaleY, 1.2, 0.01);

    cue(events::ChapterWonderland1::CHECK_RABBITS_DOORS);
    // A full lap from 7 to 7. The cake on 2 is back and makes the third, while the one on 7 was
    // held back because Alice stood there; otherwise the count would be 4.
    walkTo(7);
    EXPECT_EQ(collected, 3);
}

// Each lamp and the light that floats above it are two clips at one point, which keep in step.
TEST_F(WonderlandTest, EachWarrenLampFlickersAtItsOwnRateWithItsFloatingLightInStep) {
    enter(1, {{2, S::RABBIT_CAKE, "1"}});
    // Time for lamps of different rates to drift apart: 25 frames a second make about 32 frames
    // here, and 22 about 28.
    game->wait(1.3);
    std::map<std::pair<double, double>, std::vector<std::pair<double, int>>> clipsAt;
    playtest::findShown([&](const DisplayObject& object) {
        if (const auto* lamp = dynamic_cast<const FxGeneric*>(&object))
            if (const auto* clip = dynamic_cast<const MovieClip*>(lamp->getChildAt(0)))
                clipsAt[{lamp->x, lamp->y}].emplace_back(clip->fps(), clip->currentFrame());
        // Refusing each object makes the search visit everything on show, so it serves as a loop
        // that fills the map.
        return false;
    });
    using Clips = std::vector<std::pair<double, int>>;
    for (const auto& [at, fps] : {std::pair{std::pair{124.0, -31.0}, 25},
                                  {{730, -38}, 27},
                                  {{766, 300}, 26},
                                  {{730, 604}, 24},
                                  {{122, 593}, 28},
                                  {{78, 292}, 22}}) {
        SCOPED_TRACE(testing::Message() << at.first << ", " << at.second);
        // The index operator creates an empty entry for a point without clips, which the size
        // check below then reports.
        const Clips& clips = clipsAt[at];
        ASSERT_EQ(clips.size(), 2u);
        // Both clips are compared with the first one's frame, so this demands the listed rate and
        // equal frames without fixing which frame it is.
        EXPECT_EQ(clips, (Clips{{fps, clips[0].second}, {fps, clips[0].second}}));
    }
}

TEST_F(WonderlandTest, OnPhonesACakeFliesBackFromTheDoorAndASecondCueDoesNotHoldItBack) {
    // Set before enter, so that the level is already entered on a phone.
    options.device = "phone";
    enter(1, {{2, S::RABBIT_CAKE, "1"}});
    const auto eaten = [] { return *appBroadcast(events::BorderManager::GET_PICKED, 2).value(); };
    // Alice goes on to 4, away from the cake's slot, since a cake does not return to where she
    // stands.
    walkTo(4);
    appBroadcast(events::ChapterWonderland1::CHECK_RABBITS_DOORS);
    game->wait(0.5);
    appBroadcast(events::ChapterWonderland1::CHECK_RABBITS_DOORS);
    // The first cue's wait of at most 1.1 s is over; the second's need not be.
    game->wait(0.65);
    // This is 1.15 s after the first cue but 0.65 s after the second, so a second cue that
    // restarted the wait could leave the cake still eaten.
    EXPECT_FALSE(eaten());
    game->wait(2);
    walkTo(2);
    EXPECT_EQ(collected, 2);
}

TEST_F(WonderlandTest, TheCaterpillarsSmokeBringsTheNotesAndASecondCueReplacesTheFirst) {
    enter(2, {{1, S::MUSICNOTE}, {3, S::MUSICNOTE}});
    int smokes = 0;
    // The empty answer lets the listener count the cue without claiming that anything came back.
    listener->addAppListener(events::MusicNotes::RESPAWN, [&] {
        ++smokes;
        return std::optional<bool>();
    });
    walkTo(2);
    EXPECT_EQ(collected, 0);

    appBroadcast(events::Caterpillar::CALL_TOKE);
    // The second cue falls into the first smoke. If both ran to their end, two would be counted.
    game->wait(0.5);
    cue(events::Caterpillar::CALL_TOKE);
    walkTo(4);
    EXPECT_EQ(smokes, 1);
    EXPECT_EQ(collected, 1);
}

TEST_F(WonderlandTest, NotesCollectedWhileTheyFadeInStayGone) {
    enter(2, {{1, S::MUSICNOTE}});
    const BorderCharacter* alice = appBroadcast(events::BorderCharacter::GET_CHARACTER).orNull();
    const BorderItem* notes = nullptr;
    // The search goes through Alice's siblings, so it also finds an item that is still invisible.
    // With one item in the chapter, the match is certain to be the notes.
    for (const DisplayObject* child : alice->parent()->children())
        if (const auto* item = dynamic_cast<const BorderItem*>(child))
            notes = item;
    ASSERT_TRUE(notes);

    appBroadcast(events::MusicNotes::RESPAWN);
    walkTo(1);
    // Long enough for a fade-in that was not cut short to end. It would leave the collected notes
    // visible again.
    game->wait(2);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(notes->alpha, 0);
}

TEST_F(WonderlandTest, PlantsTakeAsManyHitsAsTheirSlotsSay) {
    const struct {
        int chapter;
        std::string_view type;
        const char* args;
        int hits;
    } CASES[] = {
        {2, S::MUSHROOM, "1", 1}, {2, S::MUSHROOM, "", 3}, {3, S::WILD_FLOWER, "3", 3}, {3, S::WILD_FLOWER, "", 4}};
    for (const auto& plant : CASES) {
        enter(plant.chapter, {}, {{4, plant.type, plant.args}});
        struck = 0;
        // One shot more than the hardest case needs, so a plant that goes on counting after its
        // last hit is noticed.
        for (int shot = 0; shot < 5; ++shot)
            element(4).doAction();
        EXPECT_EQ(struck, plant.hits) << plant.type << " " << plant.args;
        EXPECT_FALSE(element(4).active());
        // Drops this pass's listeners before the next chapter is entered.
        listener.destroy();
    }
}

TEST_F(WonderlandTest, NotesOrAnAcornAnswerTheirCueWithWhetherTheyCameBack) {
    expectEachCueAnswersWhoCameBack(2, S::MUSICNOTE, events::MusicNotes::RESPAWN);
    expectEachCueAnswersWhoCameBack(3, S::ACORN, events::Acorn::CHECK_RESPAWN_ACORN);
}

TEST_F(WonderlandTest, TheCatsSneezeBringsDownTheAcorns) {
    enter(3, {{1, S::ACORN}, {3, S::ACORN}});
    // Passes slot 1 before the sneeze, so only the acorn on 3 lies ahead once they have come down.
    walkTo(2);
    EXPECT_EQ(collected, 0);
    cue(events::Cat::CALL_SNEEZE);
    walkTo(4);
    EXPECT_EQ(collected, 1);
}

TEST_F(WonderlandTest, ACupMustBeThrownAndThenFilledByItsOwnTeapot) {
    // A teapot's second argument is the border slot it pours to: garden 1 to 2, garden 3 to 4, and
    // garden 5 to 6, where no cup stands.
    enter(4, {{2, S::CUP}, {4, S::CUP}}, {{1, S::TEAPOT, "0,2"}, {3, S::TEAPOT, "8,4"}, {5, S::TEAPOT, "4,6"}});
    // Comes before the throw, so the tea finds no cup on 2. The hit itself still counts, as does
    // the one on the pot without a cup.
    shoot(1);
    cue(events::Hatter::CALL_THROW);
    shoot(3);
    // This one has no cup.
    shoot(5);
    EXPECT_EQ(struck, 3);

    walkTo(3);
    EXPECT_EQ(collected, 0);
    // Passes 4, whose cup was thrown first and then filled, in the order that makes it
    // collectable.
    walkTo(7);
    EXPECT_EQ(collected, 1);
}

TEST_F(WonderlandTest, EveryTeaPartyPotIsOfTheShapeWhoseStreamReachesItsCup) {
    start().loginAsGuest();
    // Round pots pour to their left, tall ones to their right and square ones down; none stands on the top row.
    const auto shapeFor = [](int gardenSlot) {
        return gardenSlot >= 1 && gardenSlot <= 7     ? 0
               : gardenSlot >= 17 && gardenSlot <= 23 ? 1
               : gardenSlot >= 25                     ? 2
                                                      : -1;
    };
    int pots = 0;
    for (int level = 1; level <= 5; ++level)
        for (const Slot& pot : Game::saveManager()
                                   .getLevelDefinitions("ChapterWonderland4" + std::to_string(level))
                                   ->spacePoints.gardenSpace.slot)
            if (pot.type == S::TEAPOT) {
                ++pots;
                // The remainder by 3 is the shape, so first arguments of 1, 4 and 7 all stand for
                // a tall pot.
                EXPECT_EQ(pot.intArg(0) % 3, shapeFor(pot.id)) << "level " << level << ", garden slot " << pot.id;
            }
    // Without a total the test would also pass if no pot were found at all.
    EXPECT_EQ(pots, 38);
}

TEST_F(WonderlandTest, TwoShotsLandingTogetherOnATeapotOrTheBallHolderBothCount) {
    enter(4, {{4, S::CUP}}, {{3, S::TEAPOT, "0,4"}});
    // Both hits fall in the same frame, before the first can have made the pot inactive.
    element(3).doAction();
    element(3).doAction();
    EXPECT_EQ(struck, 2);

    // A flamingo's second argument is the slot it passes the ball to, so these two play to each
    // other.
    enter(5, {}, {{3, S::FLAMINGO, "0,10"}, {10, S::FLAMINGO, "0,3"}});
    std::vector<int> passes;
    listener->addAppListener(events::Flamingo::SET_BALL, [&](int slot) { passes.push_back(slot); });
    element(3).doAction();
    element(3).doAction();
    EXPECT_EQ(struck, 2);
    game->wait(1);
    EXPECT_THAT(passes, testing::ElementsAre(10, 10)) << "each hit passes the ball";
    element(3).doAction();
    EXPECT_EQ(struck, 2) << "the ball has gone on";
    element(10).doAction();
    EXPECT_EQ(struck, 3);
}

TEST_F(WonderlandTest, AHitDuringThePourPuffsAgainAndEachPourBegunFillsTheCup) {
    enter(4, {{4, S::CUP}}, {{3, S::TEAPOT, "0,4"}});
    int fills = 0;
    listener->addAppListener(events::Cup::FILL, [&](int slot) { fills += slot == 4; });
    element(3).doAction();
    // The puff takes 0.4 s; the pour then fills the cup 0.3 s after it begins.
    game->wait(0.5);
    // The pour is 0.1 s old, and the pot is inactive while it lasts, yet it still takes the hit
    // below.
    ASSERT_FALSE(element(3).active());
    element(3).doAction();
    // Now 0.8 s after the first hit. That pour's fill was due at 0.7 s and arrives although the
    // pour was cut, while the second puff is still running.
    game->wait(0.3);
    EXPECT_EQ(fills, 1) << "the cut pour's";
    game->wait(3);
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(struck, 2);
    EXPECT_TRUE(element(3).active());
}

TEST_F(WonderlandTest, EachElementScoresAndCountsItsHitInItsOwnOrder) {
    const struct {
        int chapter;
        std::string_view type;
        const char* args;
        bool scoresFirst;
    } CASES[] = {{2, S::MUSHROOM, "", true},
                 {3, S::WILD_FLOWER, "", true},
                 {4, S::TEAPOT, "0,4", true},
                 {5, S::FLAMINGO, "0,10", true},
                 {6, S::CARD_SOLDIER, "1", false}};
    for (const auto& element : CASES) {
        // The last field is the score, 70, which the listener writes into the log.
        enter(element.chapter, {}, {{3, element.type, element.args, 70}});
        // Both events write to one string, so it keeps their order, which two counters would lose.
        std::string heard;
        listener->addAppListener(events::ScoreBar::ADD_SCORE,
                                 [&](int score) { heard += "score " + std::to_string(score) + ";"; });
        listener->addAppListener(events::ObjectiveManager::PICKUP_GARDEN_ITEM, [&] { heard += "count;"; });
        // The loop variable hides the inherited method of the same name, hence the qualifier.
        StoryTest::element(3).doAction();
        EXPECT_EQ(heard, element.scoresFirst ? "score 70;count;" : "count;score 70;") << element.type;
        listener.destroy();
    }
}

TEST_F(WonderlandTest, OnlyPaintedRosesArePickedAndTheyGrowBackWhite) {
    enter(5, {{1, S::ROSE}, {3, S::ROSE}});
    walkTo(2);
    EXPECT_EQ(collected, 0);
    cue(events::Painters::CALL_PAINT);
    // The rose on 1 is behind her, so only the painted one on 3 is collected.
    walkTo(6);
    EXPECT_EQ(collected, 1);

    game->wait(8);
    // A lap past both roses adds one and not two: the regrown rose on 3 has not been painted.
    walkTo(6);
    EXPECT_EQ(collected, 2) << "the first rose is red by now, the second white again";
}

TEST_F(WonderlandTest, ARoseThatIsPaintedAlreadyBlinksWhiteAndTakesThePaintAgain) {
    enter(5, {{3, S::ROSE}});
    const BorderCharacter* alice = appBroadcast(events::BorderCharacter::GET_CHARACTER).orNull();
    const DisplayObject* painted = nullptr;
    for (const DisplayObject* child : alice->parent()->children())
        if (const auto* rose = dynamic_cast<const BorderItem*>(child))
            painted = rose->children().back();
    ASSERT_TRUE(painted);

    // The left side is painted 2 s after the cue, over 1 s.
    appBroadcast(events::Rose::PAINT);
    game->wait(3.5);
    EXPECT_EQ(painted->alpha, 1);
    appBroadcast(events::Rose::PAINT);
    // The new painting is 0.1 s old. An alpha near 0.1 shows that the layer went back to white
    // first and did not simply stay at 1.
    game->wait(2.1);
    EXPECT_LT(painted->alpha, 0.3);
    game->wait(1.5);
    EXPECT_EQ(painted->alpha, 1);
}

TEST_F(WonderlandTest, OnlyTheFlamingoWithTheBallScoresAndTheHedgehogRollsOnToTheNext) {
    enter(5, {}, {{3, S::FLAMINGO, "0,6"}, {5, S::HOOP, "1"}, {6, S::FLAMINGO, "0,3"}});
    std::vector<int> rolledFrom;
    listener->addAppListener(events::Hoop::START_ANIM, [&](int slot) { rolledFrom.push_back(slot); });
    // The ball starts at the first flamingo, on 3, so this shot strikes nothing.
    shoot(6);
    EXPECT_EQ(struck, 0);
    shoot(3);
    shoot(3);
    EXPECT_EQ(struck, 1);
    // The event is sent for each slot the hedgehog leaves on its way from 3 to 6, not just for the
    // one with the hoop.
    EXPECT_THAT(rolledFrom, testing::ElementsAre(3, 4, 5));
    shoot(6);
    EXPECT_EQ(struck, 2);
}

TEST_F(WonderlandTest, TheHedgehogRollsASlotIn0_15Seconds) {
    enter(5, {}, {{3, S::FLAMINGO, "0,6"}});
    const auto* hedgehog = playtest::findShown<wonderland::Hedgehog>();
    ASSERT_TRUE(hedgehog);
    appBroadcast(events::Hedgehog::SET_TARGET_POSITION, 22);
    // Puts the hedgehog at a known start, so that the measured roll has a fixed length.
    game->waitUntil("the hedgehog at 22", [&] { return !hedgehog->isMoving(); });
    // The garden ring has 32 slots, so the way from 22 round past 0 to 3 is 10 + 3 = 13.
    appBroadcast(events::Hedgehog::SET_TARGET_POSITION, 3);
    int frames = 0;
    // The limit of 100 frames ends the loop even if the hedgehog never stops, and the count below
    // then fails.
    for (; hedgehog->isMoving() && frames < 100; ++frames)
        game->step();
    // 13 slots of 0.15 s: 1.95 s, which ends in the 59th frame.
    EXPECT_EQ(hedgehog->currentPosition(), 3);
    EXPECT_EQ(frames, 59);
}

TEST_F(WonderlandTest, AFallenSoldierLiesUntilTheQueenRagesButGavelsReturnByThemselves) {
    enter(6, {{1, S::GAVEL}}, {{4, S::CARD_SOLDIER, "0"}});
    const auto& soldier = dynamic_cast<const MultiAnimatedComponent&>(element(4).body());
    walkTo(4);
    shoot(4);
    shoot(4);
    EXPECT_EQ(struck, 1);
    // The soldier has fallen, so the second shot found nothing to strike and only the queen's rage
    // sets him up again.
    EXPECT_EQ(soldier.currentState(), "state_hit");
    cue(events::Queen::CALL_FURIOUS);
    EXPECT_EQ(soldier.currentState(), "state_idle");
    shoot(4);
    EXPECT_EQ(struck, 2);

    // A lap past slot 1, where the gavel has come back without a cue, makes the second pick-up.
    walkTo(2);
    EXPECT_EQ(collected, 2);
}

TEST_F(WonderlandTest, EachPowerupCharacterBlastsItsShapeClippedToTheBoard) {
    // Columns and rows from the bottom left corner: the square's corner there, or the soldiers' two columns.
    constexpr std::pair<int, int> SHAPES[] = {{2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 7}, {2, 2}};
    int chapter = 0;
    for (const auto& [columns, rows] : SHAPES) {
        enter(++chapter, {});
        // Chapter 5 shows the difference: its two columns keep their full height of 7, 14 cells,
        // where the squares keep 2 by 2.
        EXPECT_EQ(playPowerupCharacter(0, 0), corner(columns, rows)) << chapter;
    }
}

} // namespace

// The fixture is in the unnamed namespace closed above, whose names stay visible in the rest of
// this source file.
TEST_F(WonderlandTest, TheQueenTurnsFuriousOnceButStampsAtEveryCue) {
    using wonderland::Queen;
    enter(6, {});
    int shakes = 0;
    listener->addAppListener(events::ChapterState::SHAKE_SCREEN2, [&](std::optional<int>) { ++shakes; });
    const auto* queen = playtest::findShown<Queen>();
    EXPECT_EQ(queen->currentState(), Queen::STATE_IDLE);
    appBroadcast(events::Queen::CALL_FURIOUS);
    game->wait(0.2);
    // Sent 0.2 s into the rage. The state stays furious, but the stamp is repeated, so the shakes
    // come to 2.
    appBroadcast(events::Queen::CALL_FURIOUS);
    EXPECT_EQ(queen->currentState(), Queen::STATE_FURIOUS);
    EXPECT_EQ(shakes, 2);
    // Outlasts the rage, after which she must be idle again in spite of the repeated cue.
    game->wait(6);
    EXPECT_EQ(queen->currentState(), Queen::STATE_IDLE);
}
