/*
 * Garden slots where a character can hide, give themselves away and be knocked out. A cue aimed at
 * the slot's id starts an endless fidget script, and the handle to that script doubles as the
 * record that somebody is inside. A hit on an occupied place ends the script, broadcasts the daze
 * cue and counts. Subclasses supply the picture and the reaction to a hider's arrival.
 */
#include "stories/pan/parts.h"

#include "core/pellar_utils.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "garden/garden_element.h"
#include "platform/clock.h"
#include "stories/pan/cues.h"
#include "stories/pan/mechanics/hide_and_seek.h"
#include "stories/pan/staging.h"

namespace pan {
namespace {

// Shakes now and then while somebody hides in it. A hit then knocks the hider out.
class HidingPlace : public GardenElement {
public:
    HidingPlace(const Slot& slot, const Event<void()>& hide, const Event<void()>& daze)
        : GardenElement(slot), m_daze(daze) {
        addAppListener(hide.at(slot.id), [this] {
            // A second cue while occupied restarts the quiet wait, so two fidgets never run side
            // by side.
            m_fidgeting.destroy();
            m_fidgeting = fidget().run(*this);
            onEntered();
        });
    }

    // Empty places take hits too; doAction() sorts them out.
    bool active() const override { return true; }
    bool doAction() override {
        if (!isOccupied())
            return false;
        // Emptied before the broadcast, so that a hide cue sent in answer to it is not wiped out
        // here.
        m_fidgeting.destroy();
        appBroadcast(m_daze);
        countGardenHit(*this);
        return true;
    }

protected:
    virtual void onEntered() = 0;
    bool isOccupied() const { return m_fidgeting != nullptr; }

    Script shake() {
        co_await turnTo(-5, 0.05);
        co_await turnTo(10, 0.1).repeat(4).reverse();
        co_await turnTo(0, 0.05);
    }

    // Each subclass sets this in awake(), before the first shake, which uses it unchecked.
    DisplayObject* m_picture = nullptr;

private:
    Tween& turnTo(double degrees, double seconds) {
        return tween(m_juggler, m_picture, seconds).rotateTo(PellarUtils::toRadian(degrees));
    }

    // Must not return while somebody hides, as isOccupied() reads its handle. The first shake
    // comes just over 6.25 seconds after entry (1.25 + 5), and later ones about 5.5 apart.
    Script fidget() {
        constexpr double SETTLE_TIME = 1.25;
        constexpr int64_t STILL_MS = 5000;
        constexpr double SHAKE_TIME = 0.5;

        co_await Pause{m_juggler, SETTLE_TIME};
        for (;;) {
            // Measured by the clock on the wall, through a pause or a trip away, so that a player who comes back is
            // reminded on the first frame.
            const int64_t since = platform::millisecondsSinceStart();
            while (platform::millisecondsSinceStart() - since <= STILL_MS)
                co_await runtime().frame;
            shake().run(*this);
            co_await Pause{m_juggler, SHAKE_TIME};
        }
    }

    // Held by reference, so the event must outlive the element.
    const Event<void()>& m_daze;
    Handle<Object> m_fidgeting;
};

// Where Tootles hides.
class Stump : public HidingPlace {
public:
    explicit Stump(const Slot& slot) : HidingPlace(slot, events::Stump::HIDE_TOOTLES, events::Stump::DAZE_TOOTLES) {}

private:
    void awake() override {
        HidingPlace::awake();
        m_picture = addChild(scenery::image(*this, "ch03_stump", Point{47, 50}));
    }

    void onEntered() override {
        shake().run(*this);
        scenery::starBurst(*this, position());
    }
};

// Where Peter's shadow hides. It hops at every hit, even when empty.
class NightStand : public HidingPlace, public Adjacent {
public:
    explicit NightStand(const Slot& slot)
        : HidingPlace(slot, events::NightStand::HIDE_SHADOW, events::NightStand::DAZE_SHADOW) {}

    int adjacent() const override { return m_slot.intArg(0); }

    bool doAction() override {
        // The result is dropped, since an empty stand also reacts, but only an occupied one counts
        // the hit.
        HidingPlace::doAction();
        startHop();
        return true;
    }

private:
    void awake() override {
        HidingPlace::awake();
        MovieClip* looks = addChild(scenery::clip(*this, "ch01_bedside_table"));
        looks->setCurrentFrame(randomIndex(looks->numFrames()));
        // Centred on the slot, but turning on its feet.
        looks->y = looks->pivotY;
        // Follows the line above, which needs the old pivot. With height 80 and pivot 40, y
        // becomes 40 and the picture still spans -40 to 40.
        looks->pivotY = looks->height();
        m_picture = looks;
    }

    void onEntered() override { startHop(); }

    void startHop() {
        // A hit in mid-hop starts no second one, which would pull at the same y.
        if (!m_hop)
            m_hop = hop().run(*this);
    }

    Script hop() {
        constexpr double HEIGHT = 25;
        scenery::starBurst(*this, position());
        co_await tween(m_juggler, this, 0.25).yTo(m_slot.y - HEIGHT).ease(Ease::OUT);
        co_await tween(m_juggler, this, 0.5).yTo(m_slot.y).ease(Ease::OUT_BOUNCE);
        // Asked on landing: a new hider gets a shake, a stand just emptied does not.
        if (isOccupied())
            shake().run(*this);
    }

    Handle<Object> m_hop;
};

} // namespace

void registerHidingPlaces() {
    registerGardenElement<Stump>(SpacePoints::STUMP);
    registerGardenElement<NightStand>(SpacePoints::NIGHT_STAND);
}

} // namespace pan
