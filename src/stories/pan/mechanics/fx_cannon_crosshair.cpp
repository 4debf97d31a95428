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

#include <cmath>

namespace pan {
namespace {

using PellarUtils::toRadian;

constexpr Color DARK_RED = 0x970000;
// Below Peter's feet, where he does not hide it.
constexpr double COUNT_DROP = 30;
constexpr double FIRST_SPAWN = 2;
constexpr double PULSE_TIME = 0.15;
// It takes so many times as long over a step as Peter does.
constexpr double LAG = 2.75;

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
    m_text = add<TextField>(100, 100, "", Styles::whiteBlack20.withColor(DARK_RED).withFilters({}))
                 ->centeredAt(0, COUNT_DROP);
    m_circle->alpha = m_arrows->alpha = m_text->alpha = 0;

    addAppListener(events::FxCannonCrosshair::GET_POSITION, [this] { return position(); });
    addAppListener(events::HooksShip::FIRE_COMPLETE, [this] { m_shotOver.emit(); });
    runtime().frame.connect(this, [this] { spinRings(); });
    hunt().run(*this);
}

void FxCannonCrosshair::fakeLock() {
    if (!m_counting)
        return;
    m_atShip = true;
    m_countOver.emit();
}

Script FxCannonCrosshair::hunt() {
    co_await Pause{Level::juggler(), FIRST_SPAWN};
    for (;;) {
        co_await spawn();
        co_await countMoves();
        co_await lockOn();
        appBroadcast(events::HooksShip::TRIGGER_FIRE, m_atShip);
        co_await m_shotOver;
    }
}

Script FxCannonCrosshair::spawn() {
    setPosition(peter());
    m_circle->alpha = m_arrows->alpha = m_text->alpha = 0;
    pose(m_circle, 3.47, 90);
    co_await move(m_circle, 0.5).scaleTo(1).fadeTo(1).rotateTo(toRadian(-10));
    m_arrows->alpha = m_text->alpha = 1;
    co_await Pause{Level::juggler(), 0.05};

    setCount(m_count);
    pose(m_text, 1.51);
    pose(m_circle, 1.1, -8);
    pose(m_arrows, 1.51, -12);
    move(m_circle, PULSE_TIME).scaleTo(1).rotateTo(0);
    move(m_arrows, PULSE_TIME).scaleTo(1).rotateTo(0);
    co_await move(m_text, PULSE_TIME).scaleTo(1);
}

Script FxCannonCrosshair::countMoves() {
    setCount(m_limit);
    m_counting = true;
    m_atShip = false;
    addAppListener(events::MoveCounter::DECREMENT_MOVE, &FxCannonCrosshair::countMove);
    addAppListener(events::PeterPan::PAN_MOVE,
                   [this](Point to, double seconds) { move(this, LAG * seconds).moveTo(to); });
    co_await m_countOver;

    m_counting = false;
    removeAppListener(events::MoveCounter::DECREMENT_MOVE);
    removeAppListener(events::PeterPan::PAN_MOVE);
}

void FxCannonCrosshair::countMove() {
    if (m_count <= 0)
        return;
    setCount(m_count - 1);
    m_arrows->setScale(1.5);
    m_text->setScale(1.5);
    move(m_arrows, PULSE_TIME).scaleTo(1);
    move(m_text, PULSE_TIME).scaleTo(1).onComplete([this] {
        if (m_count == 0)
            m_countOver.emit();
    });
}

Script FxCannonCrosshair::lockOn() {
    if (m_atShip) {
        appBroadcast(events::ObjectiveManager::PICKUP_BORDER_ITEM);
        co_await move(this, 0.5).moveTo(*HooksShip::POSITION + HooksShip::WEAK_SPOT).ease(Ease::OUT);
    } else {
        appBroadcast(events::FxCannonCrosshair::LOCK_ONTO_PETER);
        co_await move(this, 1).moveTo(peter()).ease(Ease::OUT).delay(0.25);
    }
    move(m_text, 0.1).fadeTo(0);
    move(m_arrows, 0.5).rotateTo(0).ease(Ease::OUT);
    co_await move(m_circle, 0.5).rotateTo(0).ease(Ease::OUT);
}

void FxCannonCrosshair::spinRings() {
    if (!m_counting)
        return;
    m_circle->rotation = std::fmod(m_circle->rotation + toRadian(1), 2 * PI);
    m_arrows->rotation = std::fmod(m_arrows->rotation + toRadian(2), 2 * PI);
}

void FxCannonCrosshair::setCount(int count) {
    m_count = count;
    m_text->setText(std::to_string(count));
}

// In place of the target's running tween.
Tween& FxCannonCrosshair::move(Object* target, double seconds) {
    Level::juggler().removeTweens(target);
    return tween(Level::juggler(), target, seconds);
}

} // namespace pan
