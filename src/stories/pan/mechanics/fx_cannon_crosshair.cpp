/*
 * Steps the cannon's sights through their states: they spawn round Peter, count moves in idle,
 * lock on him or on the ship, fire, and spawn again once the ship reports that the shot is over.
 * Each change goes through setState, which clears what the last state left running and then starts
 * a scene or the idle listeners. A scene's end brings the next state or the shot. The count's text
 * is not a child of the sights, so it is put back on their position every frame.
 */
#include "stories/pan/mechanics/fx_cannon_crosshair.h"

#include "border/border_character.h"
#include "core/pellar_utils.h"
#include "engine/runtime.h"
#include "engine/text/text_field.h"
#include "events/border.h"
#include "events/counters.h"
#include "events/objective_manager.h"
#include "stories/pan/cues.h"
#include "stories/pan/mechanics/hooks_ship.h"
#include "stories/pan/staging.h"
#include "ui/text/styles.h"

#include <algorithm>
#include <cmath>

namespace pan {
namespace {

using PellarUtils::toRadian;

constexpr Color DARK_RED = 0x970000;
constexpr double FIRST_SPAWN = 2;
constexpr double PULSE_TIME = 0.15;
// It takes so many times as long over a step as Peter does.
constexpr double LAG = 2.75;

// The answer is used without a null check, so a border character must be on the board before the
// sights awake.
Point peter() {
    return appBroadcast(events::BorderCharacter::GET_CHARACTER).orNull()->position();
}

void pose(DisplayObject* part, double scale, double degrees = 0) {
    part->setScale(scale);
    part->rotation = toRadian(degrees);
}

} // namespace

void FxCannonCrosshair::awake() {
    SpriteComponent::awake();
    m_circle = addChild(scenery::image(*this, "hookCrosshireCircle"));
    m_arrows = addChild(scenery::image(*this, "hookCrosshairArrows"));
    m_text = make<TextField>(100, 100, "", Styles::whiteBlack20.withColor(DARK_RED).withFilters({}));
    m_text->centerPivot();
    // Peter stands on the centre of the sights, above them, and would hide a count drawn among them: it is drawn in
    // front of him, and follows them there.
    scenery::pushOver(m_text);
    m_circle->alpha = m_arrows->alpha = m_text->alpha = 0;
    setPosition(peter());
    followWithCount();

    addAppListener(events::FxCannonCrosshair::SET_STATE, [this](const std::string& state) { setState(state); });
    addAppListener(events::FxCannonCrosshair::GET_POSITION, [this] { return position(); });
    runtime().frame.connect(this, [this] {
        spinRings();
        followWithCount();
    });
    // Until a state is set m_state is empty, so allowsFake() is false and the rings do not spin.
    after(Level::juggler(), FIRST_SPAWN, [this] { setState(STATE_SPAWN); });
}

void FxCannonCrosshair::setState(std::string_view state) {
    constexpr std::string_view STATES[] = {STATE_SPAWN, STATE_IDLE, STATE_LOCK_ON, STATE_FAKE_LOCK};
    // m_state is only a view, so it takes the matching constant from this table and not the
    // caller's text, which may be gone after the call.
    const auto known = std::find(std::begin(STATES), std::end(STATES), state);
    if (known == std::end(STATES) || *known == m_state)
        return;
    // Each state starts clean: none of the last one's tweens, listeners or scene go on.
    m_state = *known;
    m_scene.destroy();
    stopTweens();
    removeAppListener(events::MoveCounter::DECREMENT_MOVE);
    removeAppListener(events::PeterPan::PAN_MOVE);
    removeAppListener(events::HooksShip::FIRE_COMPLETE);

    if (m_state == STATE_SPAWN) {
        m_scene = spawn().run(*this, [this] { setState(STATE_IDLE); });
    } else if (m_state == STATE_IDLE) {
        idle();
    } else {
        // Once the ball has landed the sights come up round Peter again.
        addAppListener(events::HooksShip::FIRE_COMPLETE, [this] { setState(STATE_SPAWN); });
        const bool atShip = m_state == STATE_FAKE_LOCK;
        m_scene = (atShip ? fakeLock() : lockOn()).run(*this, [this, atShip] { fire(atShip); });
    }
}

Script FxCannonCrosshair::spawn() {
    setPosition(peter());
    m_circle->alpha = m_arrows->alpha = m_text->alpha = 0;
    m_arrows->rotation = m_text->rotation = 0;
    pose(m_circle, 3.47, 90);
    // The circle closes in from 3.47 times its size while it turns from 90 degrees to -10.
    co_await move(m_circle, 0.5).scaleTo(1).fadeTo(1).rotateTo(toRadian(-10));
    m_circle->alpha = m_arrows->alpha = m_text->alpha = 1;
    co_await Pause{Level::juggler(), 0.05};

    // This shows the count as the last round left it, 0 at first; idle() puts the full limit in
    // its place. It also sets the text's scale to 1, so it has to come before the pose at 1.51.
    setCount(m_count);
    pose(m_text, 1.51);
    pose(m_circle, 1.1, -8);
    pose(m_arrows, 1.51, -12);
    move(m_circle, PULSE_TIME).scaleTo(1).rotateTo(0);
    move(m_arrows, PULSE_TIME).scaleTo(1).rotateTo(0);
    move(m_text, PULSE_TIME).scaleTo(1);
    // The three tweens above run side by side, and this pause of the same length waits for them
    // all.
    co_await Pause{Level::juggler(), PULSE_TIME};
}

void FxCannonCrosshair::idle() {
    setCount(m_limit);
    addAppListener(events::MoveCounter::DECREMENT_MOVE, &FxCannonCrosshair::countMove);
    // A step that takes Peter 0.4 seconds takes the sights 1.1. If he steps again before that, the
    // new tween replaces the old one and starts from where they are.
    addAppListener(events::PeterPan::PAN_MOVE,
                   [this](Point to, double seconds) { move(this, LAG * seconds).moveTo(to); });
}

void FxCannonCrosshair::countMove() {
    // At 0 the lock is only waiting for the pulse to end. A further move in that time must not
    // replace the tween that brings it.
    if (m_count == 0)
        return;
    setCount(m_count - 1);
    m_arrows->setScale(1.5);
    m_text->setScale(1.5);
    move(m_arrows, PULSE_TIME).scaleTo(1);
    // Two quick moves drop the first pulse along with its check, but the second pulse makes the
    // check again. The lock comes after the pulse, so the 0 is seen.
    move(m_text, PULSE_TIME).scaleTo(1).onComplete([this] {
        if (m_count == 0)
            setState(STATE_LOCK_ON);
    });
}

Script FxCannonCrosshair::lockOn() {
    appBroadcast(events::FxCannonCrosshair::LOCK_ONTO_PETER);
    // Peter's place is read once, as the tween is made. The sights no longer hear his steps in
    // this state, so he can still walk out from under them.
    co_await move(this, 1).moveTo(peter()).ease(Ease::OUT).delay(0.25);
    co_await turnBack();
}

Script FxCannonCrosshair::fakeLock() {
    appBroadcast(events::ObjectiveManager::PICKUP_BORDER_ITEM);
    // On phones this is {203, 102} plus {-20, -20}, so the sights go to {183, 82}.
    co_await move(this, 0.5).moveTo(*HooksShip::POSITION + HooksShip::WEAK_SPOT).ease(Ease::OUT);
    co_await turnBack();
}

Script FxCannonCrosshair::turnBack() {
    move(m_text, 0.1).fadeTo(0);
    move(m_arrows, 0.5).rotateTo(0).ease(Ease::OUT);
    // Arrows and circle take equally long, so waiting for the circle is enough.
    co_await move(m_circle, 0.5).rotateTo(0).ease(Ease::OUT);
}

// The ball flies at where the sights have come to rest.
void FxCannonCrosshair::fire(bool atShip) {
    stopTweens();
    // The ship asks for the sights' position when it fires at Peter, so their tweens are stopped
    // before this.
    appBroadcast(events::HooksShip::TRIGGER_FIRE, atShip);
}

void FxCannonCrosshair::stopTweens() {
    for (Object* part : std::initializer_list<Object*>{this, m_circle, m_arrows, m_text})
        Level::juggler().removeTweens(part);
}

void FxCannonCrosshair::spinRings() {
    // In the other states tweens set the rotation, and turning the rings here as well would work
    // against them.
    if (m_state != STATE_IDLE)
        return;
    // The remainder keeps each angle under a full turn, so turnBack() never unwinds several: after
    // 400 frames from 0 the arrows stand at 80 degrees, not 800.
    m_circle->rotation = std::fmod(m_circle->rotation + toRadian(1), 2 * PI);
    m_arrows->rotation = std::fmod(m_arrows->rotation + toRadian(2), 2 * PI);
}

void FxCannonCrosshair::followWithCount() {
    m_text->setPosition(position());
}

void FxCannonCrosshair::setCount(int count) {
    m_count = count;
    m_text->setText(std::to_string(count));
    m_text->setScale(1);
}

// In place of the target's running tween.
Tween& FxCannonCrosshair::move(Object* target, double seconds) {
    Level::juggler().removeTweens(target);
    return tween(Level::juggler(), target, seconds);
}

} // namespace pan
