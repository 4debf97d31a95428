#include "stories/pan/characters/peter_pan.h"

#include "engine/particles/particle_emitter.h"
#include "events/objective_manager.h"
#include "stories/pan/cues.h"

namespace pan {
namespace {

constexpr std::string_view ANIMATION_GRAB = "ANIMATION_GRAB";
constexpr std::string_view ANIMATION_PANIC = "ANIMATION_PANIC";
constexpr std::string_view ANIMATION_PREKNOCK_OUT = "ANIMATION_PREKNOCK_OUT";
constexpr std::string_view ANIMATION_KNOCK_OUT = "ANIMATION_KNOCK_OUT";

} // namespace

// He flies, and casts no ground shadow: his art draws none, for the duelling Peter lays one of the code's under the
// same pictures.
PeterPan::PeterPan() : HeldWalker(looks::peterPan()) {}

void PeterPan::addGrabAnimation() {
    addWalkerAnimation(figureRun(ANIMATION_GRAB, "b04ch00_PeterPan_grab_{}_", pivots::PETER_GRAB));
}

void PeterPan::addHitAnimation() {
    constexpr double COWERING_FPS = 7;
    addWalkerAnimation(figureRun(ANIMATION_PANIC, "b04ch02_PeterPan_pre_panic_6", pivots::PETER_PANIC));
    addWalkerAnimation(
        figureRun(ANIMATION_PREKNOCK_OUT, "b04ch02_PeterPan_pre_knockout_6", pivots::PETER_PANIC, COWERING_FPS));
    addWalkerAnimation(figureRun(ANIMATION_KNOCK_OUT, "b04ch02_PeterPan_knockout_6", pivots::PETER_KNOCK_OUT));
}

void PeterPan::initListeners() {
    HeldWalker::initListeners();
    m_fightFx = scenery::scuffleCloud(*this);
    addAppListener(events::FxCannonCrosshair::LOCK_ONTO_PETER, [this] {
        m_scene.destroy();
        m_scene = panic().run(*this);
    });
    addAppListener(events::HooksShip::FIRE_COMPLETE, [this] {
        if (!m_held)
            return;
        m_scene.destroy();
        m_scene = getKnockedOut().run(*this);
    });
}

void PeterPan::takeStep() {
    HeldWalker::takeStep();
    setTimeScale(1);
    if (appBroadcast(events::PeterPanShadow::IS_DAZED) &&
        appBroadcast(events::PeterPanShadow::GET_CURRENT).value() == m_current)
        catchShadow();
    else
        appBroadcast(events::PeterPan::PAN_MOVE, m_pathPoints[m_current], m_velocity);
}

void PeterPan::setAnimation(std::string_view id, Playback playback) {
    // Announced before it shows, so that his shadow settles with him; his first idle is not announced.
    if (id == ANIMATION_IDLE && m_isIdle && !m_acting)
        appBroadcast(events::PeterPan::PAN_IDLE);
    HeldWalker::setAnimation(id, std::move(playback));
}

void PeterPan::catchShadow() {
    appBroadcast(events::ObjectiveManager::PICKUP_BORDER_ITEM);
    m_scene.destroy();
    m_scene = fightShadow().run(*this);
}

Script PeterPan::fightShadow() {
    constexpr double SCUFFLE_TIME = 2;
    constexpr double VANISH_DELAY = 0.25;
    constexpr double RECOVERY_TIME = 2;

    m_held = true;
    co_await act(ANIMATION_GRAB);

    m_fightFx->setEmitterPosition(position());
    m_fightFx->start(SCUFFLE_TIME);
    co_await Pause{m_juggler, VANISH_DELAY};
    appBroadcast(events::PeterPan::FIGHT_START);
    tween(m_juggler, this, 0.1).scaleTo(0);
    co_await Pause{m_juggler, SCUFFLE_TIME - VANISH_DELAY};

    setScale(1);
    m_acting = false;
    setAnimation(ANIMATION_IDLE, looping());
    appBroadcast(events::PeterPan::FIGHT_COMPLETE);
    co_await Pause{m_juggler, RECOVERY_TIME};
    m_held = false;
}

Script PeterPan::panic() {
    m_held = true;
    pauseMovement();
    co_await act(ANIMATION_PANIC);
    setAnimation(ANIMATION_PREKNOCK_OUT, looping());
}

Script PeterPan::getKnockedOut() {
    co_await act(ANIMATION_KNOCK_OUT);
    resumeMovment();
    m_held = false;
    m_acting = false;
    // A step that the lock froze ends still on the last frame of his fall, and the step after or his rest shows him
    // up again.
    if (!m_moveTween)
        setAnimation(ANIMATION_IDLE, looping());
}

} // namespace pan
