/*
 * Fires the cannon on TRIGGER_FIRE and reports the end of the shot with FIRE_COMPLETE. The ship is
 * either idle or firing, and a trigger during a shot is dropped because the state would not
 * change. A shot at the sights lobs the ball and waits for its landing signal; a shot at the ship
 * itself has no ball, just a smash, a shake and a pause.
 */
#include "stories/pan/mechanics/hooks_ship.h"

#include "core/pellar_utils.h"
#include "events/chapter_state.h"
#include "stories/pan/cues.h"
#include "stories/pan/staging.h"

namespace pan {
namespace {

using PellarUtils::toRadian;

constexpr int SHAKE_STEPS = 5;

} // namespace

FxCannonBallShoot::FxCannonBallShoot() : m_ball(addChild(scenery::image(*this, "b04_ch02_cannonball"))) {
    touchable = false;
    m_ball->visible = false;
}

void FxCannonBallShoot::shoot(Point from, Point to) {
    // The old flight and its tweens both have to go, or they would go on pulling the ball along
    // the old path.
    m_flight.destroy();
    Level::juggler().removeTweens(m_ball);
    scenery::pushOver(this);
    m_flight = fly(from, to).run(*this);
}

Script FxCannonBallShoot::fly(Point from, Point to) {
    constexpr double TOP = 25;
    constexpr double RISE_TIME = 1.5;
    constexpr double FALL_TIME = 1.25;

    m_ball->setPosition(from);
    m_ball->setScale(0.15);
    m_ball->rotation = 0;
    m_ball->visible = true;

    Juggler& clock = Level::juggler();
    // Sideways and upward travel have different easing, so each leg uses two tweens of equal
    // length and waits for one. From x 210 to x 100 the ball is at 155 when it reaches the top.
    clock.tween(m_ball, m_ball, RISE_TIME).xTo((from.x + to.x) / 2).rotateTo(toRadian(50));
    co_await clock.tween(m_ball, m_ball, RISE_TIME).yTo(TOP).scaleTo(2).ease(Ease::OUT);
    clock.tween(m_ball, m_ball, FALL_TIME).xTo(to.x).rotateTo(toRadian(100));
    co_await clock.tween(m_ball, m_ball, FALL_TIME).yTo(to.y).scaleTo(1).ease(Ease::IN);

    m_ball->visible = false;
    scenery::pushOver(cannonSmash(*this, to));
    appBroadcast(events::ChapterState::SHAKE_SCREEN2, SHAKE_STEPS);
    landed.emit();
}

void HooksShip::awake() {
    SpriteComponent::awake();
    setPosition(*POSITION);
    m_ball = keep(make<FxCannonBallShoot>());
    m_hull = addChild(scenery::image(*this, "b04_ch02_ship", Point{158, 144}));
    setState(STATE_IDLE);
    addAppListener(events::HooksShip::TRIGGER_FIRE, [this](bool atItself) { setState(STATE_FIRE, atItself); });
}

void HooksShip::setState(std::string_view state, bool atItself) {
    if (state == m_state)
        return;
    m_state = state;
    if (state == STATE_IDLE) {
        rock();
        return;
    }
    m_shot = fire(atItself).run(*this, [this] {
        // The ship still counts as firing while this is heard, so a trigger sent straight from a
        // listener would be ignored.
        appBroadcast(events::HooksShip::FIRE_COMPLETE);
        setState(STATE_IDLE);
    });
}

void HooksShip::rock() {
    constexpr double ROLL = toRadian(DEGREES);

    // The rocking never ends by itself, so the old one must go before another starts on the same
    // hull.
    m_rocking.destroy();
    m_hull->rotation = -ROLL;
    m_rocking = tween(Level::juggler(), m_hull, 3)
                    .moveTo(Point{} - OFFSET)
                    .rotateTo(ROLL)
                    .ease(Ease::IN_OUT)
                    .repeat(Tween::ENDLESS)
                    .reverse();
}

Script HooksShip::fire(bool atItself) {
    // The flash is a child of the ship and is placed from the ship's origin, whereas the ball
    // flies on the overlay and starts from CANNON.
    constexpr Point MUZZLE{-14, 6};
    constexpr double SELF_HIT_TIME = 1.5;

    if (atItself) {
        appBroadcast(events::ChapterState::SHAKE_SCREEN2, SHAKE_STEPS);
        addChild(cannonSmash(*this, WEAK_SPOT));
        // The cannon's flash goes over the smash on its own deck.
        addChild(cannonFlash(*this, MUZZLE));
        co_await Pause{Level::juggler(), SELF_HIT_TIME};
    } else {
        // With no crosshair to answer, the ball comes down on the ship's own position.
        const Point target = appBroadcast(events::FxCannonCrosshair::GET_POSITION).valueOr(position());
        m_ball->shoot(*CANNON, target);
        addChild(cannonFlash(*this, MUZZLE));
        // The landing comes 2.75 seconds after the shot, the ball's rise and fall together.
        co_await m_ball->landed;
    }
}

} // namespace pan
