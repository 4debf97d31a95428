/*
 * Tests the ring of 40 slots, numbered 0 to 39, with the walker, items, pick-ups and coins on it.
 * A test sends broadcasts, lets time pass with play() and then reads queries and the recorded
 * trace. CHECK_SLOT links the parts: it is sent as the walker arrives at a slot, and some tests
 * send it by hand to stand in for an arrival. The coins are tried in a whole level instead, where
 * there is a purse to pay into.
 */
#include "border/border_character.h"
#include "border/border_item.h"
#include "border/border_manager.h"
#include "border/powerup.h"
#include "events/border.h"
#include "events/gem_manager.h"
#include "events/objective_manager.h"
#include "events/score_bar.h"
#include "models/powerups.h"
#include "support/ring_test.h"
#include "support/story_test.h"

using namespace events::BorderManager;
using namespace events::BorderCharacter;

namespace {

// Always to be had, and back by itself.
class Apple : public BorderItem {
public:
    using BorderItem::BorderItem;
    using BorderItem::spawnAgain;

    // The guard keeps an apple that is already gone from scoring, or being scheduled to return, a
    // second time.
    void doAction() override {
        if (picked())
            return;
        collect();
        fadeOut();
        scheduleRespawn();
    }
};

class BorderTest : public RingTest {
protected:
    BorderCharacter* start(int walkerSlot) {
        registerBorderComponent<Apple>("apple", 1);
        Powerup::registerKinds();
        WalkerLook look{.startSlot = walkerSlot};
        for (const auto id : {BorderCharacter::ANIMATION_IDLE, BorderCharacter::ANIMATION_WALK})
            look.animations.push_back({id, {"walker_"}, {Point{}}});
        auto* walker = elements->add<BorderCharacter>(look);
        // The manager is made last, when the item kinds are registered and the walker exists.
        // Apples set with placeApple() before start() are already in the slot data by then.
        owner.make<BorderManager>(elements);
        return walker;
    }

    void placeApple(int slot) {
        rings.borderSpace.slot[slot].type = "apple";
        rings.borderSpace.slot[slot].score = 100;
    }
    bool picked(int slot) { return appBroadcast(GET_PICKED, slot).value().value(); }
};

TEST_F(BorderTest, FourStepsFromSlot38CountOneRoundAndSlowDown) {
    const BorderCharacter* walker = start(38);
    appBroadcast(ADD_TARGET_POSITION, 4);
    // 38 + 4 is 42, which wraps round the 40 slots to 2.
    EXPECT_EQ(appBroadcast(GET_TARGET).value(), 2);
    // Three steps are done after this time and the fourth is still under way.
    play(1.8);
    EXPECT_EQ(argumentsOf(CHECK_SLOT), " 39 0 1");
    EXPECT_FALSE(appBroadcast(IS_STOPPED));
    // The round is counted on arriving at 0.
    std::vector<std::string> order;
    // Totals would not show when the round is counted, so both kinds of line are taken from the
    // trace in their order.
    std::ranges::copy_if(trace, std::back_inserter(order), [](const std::string& line) {
        return line.starts_with(CHECK_SLOT.name) || line == events::ObjectiveManager::BORDER_ROUND.name;
    });
    EXPECT_THAT(order,
                testing::ElementsAre(std::string(CHECK_SLOT.name) + " 39", std::string(CHECK_SLOT.name) + " 0",
                                     events::ObjectiveManager::BORDER_ROUND.name, std::string(CHECK_SLOT.name) + " 1"));

    // Mid-step, as when it stands.
    EXPECT_EQ(appBroadcast(GET_TARGET).value(), 2);
    play(1);
    EXPECT_EQ(argumentsOf(CHECK_SLOT), " 39 0 1 2");
    EXPECT_EQ(countOf(events::ObjectiveManager::BORDER_ROUND), 1);
    EXPECT_EQ(countOf(events::ObjectiveManager::BORDER_STEPS), 4);
    // Slot 2 lies at x 40 and slot 8, in the next test, at x 160, which is 20 units a slot.
    EXPECT_EQ(walker->position(), (Point{40, 100}));
    EXPECT_TRUE(appBroadcast(IS_STOPPED));
}

TEST_F(BorderTest, AStepCutShortByTheBonusGameIsFinishedAfterwards) {
    start(5);
    appBroadcast(ADD_TARGET_POSITION, 3);
    // Too short for a whole step: slot 6 is not reached, so the trace holds no slot yet.
    play(0.3);
    bonusGame = true;
    play(5);
    EXPECT_TRUE(appBroadcast(IS_STOPPED));
    EXPECT_EQ(argumentsOf(CHECK_SLOT), "");
    // The target still counts the step cut short. A goal that is not steps moves nobody.
    appBroadcast(SET_TARGET_POSITION, 20);
    play(1);
    EXPECT_EQ(appBroadcast(GET_TARGET).value(), 8);
    EXPECT_EQ(appBroadcast(GET_TARGET_POSTION).value(), std::pair(Point{160, 100}, 8));

    bonusGame = false;
    play(5);
    // Slot 6 ends the step that was cut short and is reported once; the two steps still owed
    // follow it.
    EXPECT_EQ(argumentsOf(CHECK_SLOT), " 6 7 8");
}

TEST_F(BorderTest, ACollectedItemWaitsUntilTheWalkerIsTwoSlotsAway) {
    placeApple(1);
    start(0);
    appBroadcast(ADD_TARGET_POSITION, 2);
    // The walker stands on slot 2, only one away from the apple, and even this long wait does not
    // bring the apple back.
    play(20);
    EXPECT_TRUE(picked(1));
    EXPECT_EQ(argumentsOf(events::ScoreBar::ADD_SCORE), " 100");

    // From slot 3 the distance is two, so the apple returns. Its return is not counted as another
    // pick-up.
    appBroadcast(ADD_TARGET_POSITION, 1);
    play(4);
    EXPECT_FALSE(picked(1));
    EXPECT_EQ(countOf(events::ObjectiveManager::PICKUP_BORDER_ITEM), 1);
}

TEST_F(BorderTest, AnItemThatStartsGoneButLiesUnderTheWalkerDropsInAndIsTaken) {
    start(0);
    auto* apple = elements->add<Apple>(rings.borderSpace.slot[0], BorderItem::Start::ABSENT);
    // The walker makes no step in this test. The apple is still missing after 2.9 seconds, and by
    // 4.1 it has come and been taken.
    play(2.9);
    EXPECT_EQ(countOf(events::ObjectiveManager::PICKUP_BORDER_ITEM), 0);
    play(1.2);
    EXPECT_EQ(countOf(events::ObjectiveManager::PICKUP_BORDER_ITEM), 1);
    EXPECT_TRUE(apple->picked());
}

TEST_F(BorderTest, AComebackDuringThePickUpFadeLeavesTheItemVisible) {
    start(0);
    auto* apple = elements->add<Apple>(rings.borderSpace.slot[7]);
    apple->doAction();
    // The fade is still running when the apple comes back, and its end must neither hide the apple
    // nor take it off the ring.
    play(0.2);
    apple->spawnAgain();
    play(2);
    EXPECT_FALSE(apple->picked());
    EXPECT_EQ(apple->alpha, 1);
    EXPECT_EQ(apple->parent(), elements);
}

TEST_F(BorderTest, APickUpSearchesUntilAGemWillTakeItAndComesBack) {
    bool boardIsReady = false;
    // The flag is captured by reference, so the answer changes as soon as the test sets it further
    // down.
    level.addAppListener(events::GemManager::VALIDATE_POWERUP_POS, [&] { return boardIsReady; });
    const auto pushes = [&] { return argumentsOf(events::GemManager::PUSH_POWER_UP_DIRECT); };
    start(9);
    appBroadcast(WAKE_POWERUP, 10, Powerups::POWERUP_BOMB);
    appBroadcast(ADD_TARGET_POSITION, 4);
    play(3);
    // The walker has passed slot 10 by now, but every place was refused, so nothing has been
    // pushed.
    EXPECT_EQ(pushes(), "");

    boardIsReady = true;
    play(1.1);
    // Arrives while the pick-up is away and adds nothing: the pattern below has to match the whole
    // text, which leaves room for one push.
    appBroadcast(CHECK_SLOT, 10);
    play(5);
    EXPECT_THAT(pushes(), testing::MatchesRegex(" powerup_bomb [0-6] [0-6]"));

    // The pick-up is back on its slot, so this check takes it again. The text covers all pushes
    // since the start, hence two.
    appBroadcast(CHECK_SLOT, 10);
    play(1);
    EXPECT_THAT(pushes(), testing::MatchesRegex("( powerup_bomb [0-6] [0-6]){2}"));
}

// Even in flight, a rise of the multiplier drops the pick-up onto its slot again; its gem still gets the power-up
// when the flight would have landed.
TEST_F(BorderTest, AMultiplierRiseDropsItsPickUpAgainEvenInFlight) {
    level.addAppListener(events::GemManager::VALIDATE_POWERUP_POS, [] { return true; });
    start(9);
    appBroadcast(WAKE_POWERUP, 10, Powerups::POWERUP_MULTIPLIER);
    // Leaves time for the pick-up to drop, so that its place on the slot can be asserted before
    // the flight begins.
    play(1.5);
    const auto isPickUp = [](const DisplayObject* object) { return dynamic_cast<const Powerup*>(object); };
    // The walker is a child of the same parent, so the pick-up is found by its type. The result is
    // dereferenced at once and relies on one being there.
    const DisplayObject* pickUp = *std::ranges::find_if(elements->children(), isPickUp);
    const double slotX = rings.borderSpace.slot[10].x;
    ASSERT_EQ(pickUp->x, slotX);

    appBroadcast(CHECK_SLOT, 10);
    play(0.2);
    EXPECT_NE(pickUp->x, slotX);
    appBroadcast(events::PowerupX::UPDATE_MULTIPLIER);
    // This is 0.4 seconds after the check: the pick-up is back on its slot and its push is still
    // to come. By 0.6 seconds the push has been made and the pick-up is hidden.
    play(0.2);
    EXPECT_EQ(pickUp->x, slotX);
    EXPECT_TRUE(pickUp->visible);
    EXPECT_EQ(argumentsOf(events::GemManager::PUSH_POWER_UP_DIRECT), "");
    play(0.2);
    EXPECT_THAT(argumentsOf(events::GemManager::PUSH_POWER_UP_DIRECT),
                testing::MatchesRegex(" powerup_multiplier [0-6] [0-6]"));
    EXPECT_FALSE(pickUp->visible);
}

TEST_F(BorderTest, SlotsOffTheRingHaveNoAnswerAndTakeNoCommand) {
    start(0);
    // The nearest numbers on either side of the valid range.
    for (const int slot : {-1, 40}) {
        appBroadcast(CHECK_SLOT, slot);
        appBroadcast(PICK_UP_EFFECT, slot);
        appBroadcast(GIVE_TRIGGER, slot, "mark");
        appBroadcast(WAKE_POWERUP, slot, Powerups::POWERUP_BOMB);
        appBroadcast(events::BorderCoinManager::CHECK_COIN, slot);
        // Asking answered() tells a missing answer from an answer of false or zero.
        EXPECT_FALSE(appBroadcast(GET_XY_SPOT, slot).answered() || appBroadcast(GET_TRIGGER, slot).answered() ||
                     appBroadcast(GET_PICKED, slot).answered() || appBroadcast(GET_PATH_POSTION, slot).answered());
    }
    EXPECT_EQ(overlay->numChildren(), 0);
}

} // namespace

// Coins need the player's purse, so they are tried in a whole level.
class CoinTest : public StoryTest {
protected:
    CoinTest() : StoryTest("ChapterWonderland") {}
};

TEST_F(CoinTest, CoinsFillTheFreeSlotsAheadOfTheWalkerAndEachIsTakenOnce) {
    using namespace events::BorderCoinManager;
    enter(6, {});
    int taken = 0;
    listener->addAppListener(events::ObjectiveManager::PICKUP_COINS, [&] { ++taken; });
    // The purse may already hold coins, so only what is added to it is compared.
    const int purse = Game::saveManager().coins();
    const auto earned = [&] { return Game::saveManager().coins() - purse; };
    walkTo(38);
    // From slot 38 the three coins go to 39, 0 and 1. The walk to 0 takes the first two.
    appBroadcast(CREATE_COIN, Point{300, 300}, 3);
    walkTo(0);
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(earned(), 2);

    // Once the two taken coins have reached the purse, the coin that still lies on slot 1 is passed over and what
    // finds no free slot is dropped. The end of play takes each lying coin once.
    game->wait(2);
    appBroadcast(CREATE_COIN, Point{}, 45);
    appBroadcast(PICKUP_ALL_COINS);
    appBroadcast(PICKUP_ALL_COINS);
    // Forty coins lay on the ring: the one left on slot 1 and 39 of the 45 new ones, the other six
    // being dropped. With the two taken earlier that makes 42, and the second PICKUP_ALL_COINS
    // adds none.
    EXPECT_EQ(taken, 42);
    EXPECT_EQ(earned(), 42);
}
