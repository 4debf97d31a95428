/*
 * Puts the jungle's one-hit elements into the garden and hands each over to its partner on the
 * path when it is hit. An element learns its partner's border slot from the slot arguments, then
 * either sends a cue there at once or travels there first and sends the cue on landing. The monkey
 * alone comes back: its partner's slot must first allow it, and then a full meter swings it in.
 * The elements share their target through a common base, and registerGardenElements ties every
 * class to its space point.
 */
#include "stories/jungle_book/parts.h"

#include "engine/random.h"
#include "garden/garden_element.h"
#include "stories/jungle_book/cues.h"
#include "stories/jungle_book/mechanics/buck_boulder.h"
#include "stories/jungle_book/mechanics/herd.h"
#include "stories/jungle_book/sides.h"
#include "ui/stage/scenery.h"

#include <cmath>

namespace jungle_book {
namespace {

// A hit sends it, or something of it, to its partner on the path, and it is out of the garden from then on.
class Element : public OneHitElement {
public:
    // targetArgument tells which slot argument holds the partner's border slot. It is the first by
    // default; the pig and the wolf pass 1, as their argument 0 is the side they face.
    Element(const Slot& slot, size_t targetArgument = 0)
        : OneHitElement(slot, true), m_target(slot.intArg(targetArgument)) {}

protected:
    // Moves onto the partner's slot, where the partner takes over.
    Tween& jumpToPath(double seconds, Event<void()> landed) {
        // The event is captured by value, since the landing comes long after this call has
        // returned. The element hides before it sends the cue, so that it is gone when the partner
        // answers. The tween is returned so that a caller can still shape it, as the pig does with
        // its easing.
        return tween(m_juggler, this, seconds).moveTo(borderPoint(m_target)).onComplete([this, landed] {
            visible = false;
            appBroadcast(landed.at(m_target));
        });
    }

    const int m_target;
};

class DeerSkull : public Element {
public:
    using Element::Element;

private:
    void awake() override {
        Element::awake();
        addChild(scenery::image(*this, "b05ch01_DeerSkull", Point{33, 38}));
    }

    void onHit() override {
        scenery::starBurst(*this, position());
        // Unlike the egg's cue, this one carries the garden position too, so the receiver knows
        // where the skull was hit.
        appBroadcast(events::BonePile::CHECK_RESPAWN.at(m_target), position());
        visible = false;
    }
};

class JungleEgg : public Element {
public:
    using Element::Element;

private:
    void awake() override {
        Element::awake();
        addChild(scenery::image(*this, "egg_full", Point{23, 40}));
    }

    void onHit() override {
        scenery::starBurst(*this, position());
        appBroadcast(events::JungleSnake::CHECK_RESPAWN.at(m_target));
        visible = false;
    }
};

// The arguments of the pig and of the wolf are their side and their target.
class JunglePig : public Element {
public:
    explicit JunglePig(const Slot& slot) : Element(slot, 1) {}

private:
    void awake() override {
        Element::awake();
        const int side = m_slot.intArg(0);
        addChild(scenery::image(*this, pigPicture(side), onSide(PIG_PIVOTS, side)));
    }

    void onHit() override { jumpToPath(1, events::JunglePigBorder::CHECK_RESPAWN).ease(Ease::IN_OUT); }
};

class WolfRecuit : public Element {
public:
    explicit WolfRecuit(const Slot& slot) : Element(slot, 1) {}

private:
    static constexpr std::string_view SIT = "animation_sit";
    static constexpr std::string_view LEAP = "animation_leap";

    void awake() override {
        constexpr BySide SIT_PIVOTS{{{45, 50}, {24, 67}, {43, 60}, {30, 47}}};
        constexpr BySide LEAP_PIVOTS{{{83, 85}, {28, 84}, {76, 90}, {27, 113}}};

        Element::awake();
        const int side = m_slot.intArg(0);
        // The side chooses both the run and its pivot, so the two pivot tables must be kept in
        // step with the drawings of their own run.
        addAnimation(SIT, scenery::clip(*this, runFor("b05ch05_wolf_gutter_", side), onSide(SIT_PIVOTS, side)));
        addAnimation(LEAP, scenery::clip(*this, runFor("b05ch05_wolf_leap_", side), onSide(LEAP_PIVOTS, side)));
        setAnimation(SIT, looping());
    }

    void onHit() override {
        jumpToPath(0.6, events::WolfRecuitBorder::CHECK_RESPAWN);
        setAnimation(LEAP);
    }
};

// Tumbles onto the path. Once it has been collected there, the next full meter swings it back into the garden.
class JungleMonkey : public Element, public JungleMonkeyClips {
public:
    using Element::Element;

private:
    static constexpr std::string_view ANIMATION_IDLE = "animation_idle";
    static constexpr std::string_view ANIMATION_HIT = "animation_hit";

    void awake() override {
        Element::awake();
        // The side comes first, because clip() reads m_side for both the run and the pivot.
        m_side = sideOfTarget();
        addAnimation(ANIMATION_IDLE, clip("b05ch02_monkey_idle_", IDLE));
        MovieClip* hit = clip("b05ch02_monkey_hit_", HIT);
        m_hitFrames = hit->numFrames();
        addAnimation(ANIMATION_HIT, hit);
        setAnimation(ANIMATION_IDLE, looping());

        // A separate clip does the swinging in, so the monkey itself can stay hidden until the
        // swing is over. It waits invisible and cannot be touched.
        m_swinging = keep(clip("b05ch02_monkey_appear_", APPEAR));
        m_swinging->visible = m_swinging->touchable = false;
        scenery::pushOver(m_swinging);

        // The permission is aimed at this monkey's own target, while the call to return goes out
        // to all the monkeys at once. Those without permission ignore it in swingBack.
        addAppListener(events::JungleMonkey::ALLOW_RESPAWN.at(m_target), [this] { m_mayReturn = true; });
        addAppListener(events::JungleMonkey::CHECK_RESPAWN, &JungleMonkey::swingBack);
    }

    MovieClip* clip(const char* stem, int kind) {
        return scenery::clip(*this, runFor(stem, m_side), getPivot(m_side, kind));
    }
    Point home() const { return {m_slot.x, m_slot.y}; }

    // The eighth of a turn, in whole degrees, from the target to the garden point.
    int sideOfTarget() const {
        constexpr int DIRECTIONS = 8;
        constexpr double EIGHTH = 45;
        const Point inward = home() - borderPoint(m_target);
        double degrees = std::trunc(std::atan2(inward.y, inward.x) * 180 / PI);
        if (degrees < 0)
            degrees += 360;
        // Adding a half rounds to the nearest eighth, and the remainder folds a full turn back to
        // 0. An inward vector of (100, -10) gives -5 degrees, then 355; 355 / 45 + 0.5 is 8.39, so
        // 8 becomes direction 0.
        return static_cast<int>(std::floor(degrees / EIGHTH + 0.5)) % DIRECTIONS;
    }

    void onHit() override {
        scenery::starBurst(*this, position());
        // The fall shows the hit clip's frames in step with the way down, the last one on landing.
        setAnimationFrame(ANIMATION_HIT, 0);
        MovieClip* falling = animation(ANIMATION_HIT);
        const int frames = m_hitFrames;
        tween(m_juggler, this, frames / scenery::FPS)
            .moveTo(borderPoint(m_target))
            .onProgress([falling, frames](double progress) {
                // With 10 frames, half way down shows frame 4 and the landing frame 9. Multiplying
                // by the full count would ask for frame 10, which does not exist.
                falling->setCurrentFrame(static_cast<int>(std::floor((frames - 1) * progress)));
            })
            .onComplete([this] {
                visible = false;
                // The way back happens while hidden, so that swingBack only has to make the monkey
                // visible for it to stand in its garden place.
                setPosition(home());
                appBroadcast(events::JungleMonkeyBorder::ACTIVE_JUNGLE_MONKEY.at(m_target), m_side);
            });
    }

    void swingBack() {
        // Offsets from the garden point to where the swing begins: {100, -300} starts 100 to the
        // right and 300 above.
        constexpr BySide SWINGS_FROM{{{100, -300}, {0, 300}, {-100, -300}, {0, -300}}};

        // The permission is used up on reading, so one collection buys one return. It starts out
        // false, which keeps a monkey that has never left the garden from swinging in again.
        if (!std::exchange(m_mayReturn, false))
            return;
        // From the level's corner, for a monkey that faces no side.
        m_swinging->setPosition(isSide(m_side) ? home() + onSide(SWINGS_FROM, m_side) : Point{});
        m_swinging->visible = true;
        m_swinging->alpha = 0;
        tween(m_juggler, m_swinging.get(), 0.75)
            .moveTo(home())
            .fadeTo(1)
            .ease(Ease::IN)
            .delay(randomReal(0.25, 0.75))
            .onComplete([this] {
                // The swinging clip gives way to the monkey at the same point and in the same
                // step, so the two are not seen together.
                m_swinging->visible = false;
                visible = m_active = true;
                setAnimation(ANIMATION_IDLE, looping());
            });
    }

    int m_side = 0;
    int m_hitFrames = 0;
    bool m_mayReturn = false;
    // In front of the board, which it crosses.
    Handle<MovieClip> m_swinging;
};

} // namespace

void registerGardenElements() {
    registerGardenElement<DeerSkull>(SpacePoints::DEER_SKULL);
    registerGardenElement<JungleEgg>(SpacePoints::JUNGLE_EGG);
    registerGardenElement<JunglePig>(SpacePoints::JUNGLE_PIG);
    registerGardenElement<WolfRecuit>(SpacePoints::WOLF_RECUIT);
    registerGardenElement<JungleMonkey>(SpacePoints::JUNGLE_MONKEY);
    registerGardenElement<BuckBoulder>(SpacePoints::BUCK_BOULDER);
    registerGardenElement<Cattle>(SpacePoints::CATTLE);
}

} // namespace jungle_book
