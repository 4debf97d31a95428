/*
 * Fills a garden with test targets in slots 1, 15 and 23 and an element of an unregistered type in
 * slot 25, then questions the manager by broadcasts. The answers must give the occupied ends of a
 * row or column, grant a target's shot once, and follow an element that moves or is destroyed.
 */
#include "garden/garden_manager.h"
#include "support/ring_test.h"

using namespace events::GardenManager;
using testing::ElementsAre;

namespace {

// Takes one shot.
class Target : public GardenElement {
public:
    using GardenElement::GardenElement;

    bool doAction() override { return true; }
    bool active() const override { return !m_claimed; }
    // The old flag is returned inverted, so the first claim gives true and a later one false.
    bool claimShot() override { return !std::exchange(m_claimed, true); }

private:
    bool m_claimed = false;
};

class GardenTest : public RingTest {
protected:
    GardenTest() {
        registerGardenElement<Target>("target");
        for (const int slot : {1, 23, 15})
            rings.gardenSpace.slot[slot].type = "target";
        rings.gardenSpace.slot[25].type = "unknown";
        owner.make<GardenManager>(elements);
    }

    std::vector<int> endsOf(bool isRow, int index) { return *appBroadcast(HAS_CONTENT, isRow, index).value(); }
};

TEST_F(GardenTest, LinesEndAtTheirOccupiedSlotsAndAShotIsClaimedOnce) {
    EXPECT_THAT(endsOf(true, 0), ElementsAre(1, 23));
    // The unregistered type in slot 25 still counts as content, though it is not active below.
    EXPECT_THAT(endsOf(false, 6), ElementsAre(15, 25));
    EXPECT_THAT(endsOf(true, 3), ElementsAre());

    EXPECT_TRUE(appBroadcast(GET_ACTIVE, 1));
    EXPECT_FALSE(appBroadcast(GET_ACTIVE, 1));
    EXPECT_FALSE(appBroadcast(GET_ACTIVE, 25));
    EXPECT_FALSE(appBroadcast(GET_ACTIVE, 32).answered() || appBroadcast(GET_XY_SPOT, -1).answered());
}

TEST_F(GardenTest, AnElementThatStepsDuringTheQueryIsFoundOnItsNewSlotNextTime) {
    IGardenComponent* mover = appBroadcast(GET_GARDEN_ITEM, 1).orNull();
    level.addAppListener(events::GardenMovingElement::MOVING_ACTION, [this] {
        appBroadcast(CHANGE_SLOT_POSITION, 1, 2);
        // The move to 99 has no effect, since the element is found in slot 2 afterwards.
        appBroadcast(CHANGE_SLOT_POSITION, 2, 99);
        level.removeAppListener(events::GardenMovingElement::MOVING_ACTION);
    });
    EXPECT_THAT(endsOf(true, 1), ElementsAre());
    EXPECT_THAT(endsOf(true, 1), ElementsAre(2));
    EXPECT_THAT(endsOf(true, 0), ElementsAre(23));
    EXPECT_EQ(appBroadcast(GET_GARDEN_ITEM, 2).orNull(), mover);

    mover->body().destroy();
    EXPECT_FALSE(appBroadcast(GET_GARDEN_ITEM, 2).answered());
}

} // namespace
