#include "stories/oz/parts.h"

#include "border/border_character.h"
#include "engine/random.h"
#include "events/objective_manager.h"
#include "garden/garden_element.h"
#include "stories/oz/cues.h"
#include "ui/stage/scenery.h"

#include <algorithm>

namespace oz {
namespace {

using Sound = QVRSoundManager;

// Clockwise from the left, like the sides of the garden: each leads away from the board on the side of its index.
struct Heading {
    std::string_view direction;
    int degrees;
    Point unit;
};
constexpr Heading HEADINGS[] = {{BorderCharacter::DIRECTION_LEFT, 180, {-1, 0}},
                                {BorderCharacter::DIRECTION_UP, 90, {0, -1}},
                                {BorderCharacter::DIRECTION_RIGHT, 0, {1, 0}},
                                {BorderCharacter::DIRECTION_DOWN, 270, {0, 1}}};
constexpr int SIDES = std::size(HEADINGS);
constexpr int SLOTS_A_SIDE = 8;

// Walks up and down the garden slots that its arguments list: a step for every shot that is not aimed at it.
class GardenMovingElement : public MovingAnimatedComponent, public IGardenComponent {
public:
    explicit GardenMovingElement(const Slot& slot)
        : MovingAnimatedComponent(Level::juggler()), m_score(slot.score), m_firstSpot(slot.id),
          m_originalPos(slot.x, slot.y), m_currentGardenPosition(m_firstSpot) {
        setPosition(m_originalPos);
        for (size_t i = 0; i < slot.argsArray.size(); ++i) {
            m_positions.push_back(slot.intArg(i));
            if (m_positions.back() == m_firstSpot)
                m_currentPositionIn_m_positions = static_cast<int>(i);
        }
    }

    DisplayObject& body() final { return *this; }
    bool active() const final { return m_active; }
    // Its answer to the pack's roll call.
    bool isActive() const { return m_active; }
    void checkScore() final { scenery::awardScore(*this, m_score); }
    // Every patrol leaves its own way when hit, so there is no plain hit that only dims it.
    bool doAction() final {
        if (!std::exchange(m_active, false))
            return false;
        appBroadcast(events::ObjectiveManager::PICKUP_GARDEN_ITEM);
        scenery::starBurst(*this, position(), m_juggler);
        flee();
        checkScore();
        return true;
    }

protected:
    static constexpr std::string_view ANIMATION_IDLE = "animation_idle";
    static constexpr std::string_view ANIMATION_WALK = "animation_walk";

    // Once its animations are there: pops in and joins its pack.
    void appear(const Event<void()>& wakeUp, const Event<bool()>& rollCall) {
        for (const Heading& heading : HEADINGS)
            addDirection(heading.direction, heading.degrees);
        setDirection(BorderCharacter::DIRECTION_DOWN);
        rest();
        scenery::popIn(*this);
        addAppListener(events::GardenMovingElement::MOVING_ACTION, &GardenMovingElement::doActionMoving);
        addAppListener(rollCall, &GardenMovingElement::isActive);
        addAppListener(wakeUp, [this] {
            if (m_active)
                return;
            // It may still be on its way out, which would end by hiding it once it is back and can be shot.
            m_moveTween.destroy();
            visible = true;
            wakeUpAgain();
        });
    }

    // A figure that `turns` has a run for each direction, numbered after the stem.
    void addRuns(std::string_view id, const std::string& stem, Point pivot, bool turns = true) {
        for (int i = 0; i < SIDES; ++i)
            addDirectionalAnimation(id, scenery::clip(*this, turns ? stem + std::to_string(i) + "_" : stem, pivot),
                                    HEADINGS[i].direction);
    }

    virtual void flee() = 0;
    virtual void wakeUpAgain() = 0;

    void rest() {
        m_active = true;
        setAnimation(ANIMATION_IDLE, looping());
    }
    void vanishIn(std::string_view effect) {
        scenery::playEffect(*this, effect, position());
        visible = false;
    }

    int side() const { return m_currentGardenPosition / SLOTS_A_SIDE; }
    Point slotPoint() const {
        return appBroadcast(events::GardenManager::GET_XY_SPOT, m_currentGardenPosition).valueOr(position());
    }

private:
    void doActionMoving(const std::vector<int>& targets) {
        constexpr double STEP_TIME = 1;

        // With fewer than two slots to walk, a turn would still lead off its list.
        if (!m_active || m_moveTween || m_positions.size() < 2 ||
            std::ranges::count(targets, m_currentGardenPosition) > 0)
            return;
        if (m_currentPositionIn_m_positions + m_inc < 0 ||
            m_currentPositionIn_m_positions + m_inc >= std::ssize(m_positions))
            m_inc = -m_inc;
        m_currentPositionIn_m_positions += m_inc;
        const int from = std::exchange(m_currentGardenPosition, m_positions[m_currentPositionIn_m_positions]);

        setDirectionBasedOnAngle(getAngle(position(), slotPoint()));
        setAnimation(ANIMATION_WALK, looping());
        // A step on which it was hit still ends where it was going, but an element that is away does not stand.
        m_moveTween = tween(m_juggler, this, STEP_TIME).moveTo(slotPoint()).onComplete([this] {
            if (m_active)
                rest();
        });
        appBroadcast(events::GardenManager::CHANGE_SLOT_POSITION, from, m_currentGardenPosition);
    }

    const int m_score;
    const int m_firstSpot;
    const Point m_originalPos;
    std::vector<int> m_positions;
    int m_currentPositionIn_m_positions = 0;
    int m_inc = randomReal() > 0.5 ? -1 : 1;
    // The garden slot that it stands on, or is stepping onto.
    int m_currentGardenPosition;
    bool m_active = true;
};

// Runs off into the forest when hit. The chapter calls the pack back once none is left.
class Kalidah : public GardenMovingElement {
public:
    using GardenMovingElement::GardenMovingElement;

private:
    static constexpr std::string_view ANIMATION_RUN = "animation_run";
    static constexpr std::string_view ANIMATION_JUMP = "animation_jump";

    void awake() override {
        constexpr Point PIVOT{75, 80};

        GardenMovingElement::awake();
        addRuns(ANIMATION_RUN, "kalidah_run_", PIVOT);
        addRuns(ANIMATION_IDLE, "kalidah_idle_", PIVOT, false);
        addRuns(ANIMATION_WALK, "kalidah_walk_", PIVOT);
        addRuns(ANIMATION_JUMP, "kalidah_jump_", PIVOT);
        appear(events::Kalidah::WAKE_UP_AGAIN, events::Kalidah::IS_ACTIVE);
    }

    void flee() override {
        constexpr double DISTANCE = 160;

        const Heading& away = HEADINGS[side()];
        // It leaves its step to run off.
        m_moveTween.destroy();
        setDirection(away.direction);
        setAnimation(ANIMATION_RUN, looping());
        scenery::playSfx(Sound::SFX_KALIDAH);
        m_moveTween =
            tween(m_juggler, this, 0.8).moveTo(position() + away.unit * DISTANCE).onComplete([this] { hideKalidah(); });
    }

    void hideKalidah() {
        vanishIn("fx_leaves_pow");
        if (!appBroadcast(events::Kalidah::IS_ACTIVE).anyYes())
            appBroadcast(events::ChapterOz4::CALL_KALIDAH);
    }

    void wakeUpAgain() override {
        setDirection(HEADINGS[(side() + SIDES / 2) % SIDES].direction);
        setAnimation(ANIMATION_JUMP);
        scenery::playSfx(Sound::SFX_KALIDAH);
        m_moveTween = tween(m_juggler, this, 0.5).moveTo(slotPoint()).onComplete([this] { activeKalidah(); });
    }

    void activeKalidah() { rest(); }
};

// Vanishes when hit. The last of the band to go brings them all back.
class FlyingMonkey : public GardenMovingElement {
public:
    using GardenMovingElement::GardenMovingElement;

private:
    static constexpr std::string_view ANIMATION_HIT = "animation_hit";

    void awake() override {
        constexpr Point PIVOT{58, 85};

        GardenMovingElement::awake();
        // Its shadow lies beneath it and is never touched again, so it is kept nowhere.
        addChild(scenery::image(*this, "flyingmonkey_shadow"));
        addRuns(ANIMATION_HIT, "flyingmonkey_hit_", PIVOT);
        addRuns(ANIMATION_IDLE, "flyingmonkey_idle_3_", PIVOT, false);
        addRuns(ANIMATION_WALK, "flyingmonkey_idle_", PIVOT);
        appear(events::FlyingMonkey::WAKE_UP_AGAIN, events::FlyingMonkey::IS_ACTIVE);
    }

    void flee() override {
        setDirection(BorderCharacter::DIRECTION_DOWN);
        setAnimation(ANIMATION_HIT, {.onComplete = [this] { hideMonkey(); }});
        scenery::playSfx(Sound::SFX_FLYING_MONKEY);
    }

    void hideMonkey() {
        constexpr double TIME_AWAY = 3;

        vanishIn("fx_monkey_pow");
        if (!appBroadcast(events::FlyingMonkey::IS_ACTIVE).anyYes())
            after(m_juggler, TIME_AWAY, [] { appBroadcast(events::FlyingMonkey::WAKE_UP_AGAIN); });
    }

    void wakeUpAgain() override {
        scenery::pushOver(
            make<FxGeneric>(scenery::clip(*this, "fx_poof_", Point{42, 80}), position(), true, m_juggler));
        setPosition(slotPoint());
        setScale(0);
        tween(m_juggler, this, 1).scaleTo(1);
        rest();
    }
};

} // namespace

void registerPatrols() {
    registerGardenElement<Kalidah>(SpacePoints::KALIDAH);
    registerGardenElement<FlyingMonkey>(SpacePoints::FLYINGMONKEY);
}

} // namespace oz
