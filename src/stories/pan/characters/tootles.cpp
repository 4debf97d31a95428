/*
 * Runs Tootles through a cycle of states: along the border to a chosen stump, into hiding, out
 * again dazed, and off to another stump when the daze wears off or a catch is complete. m_state
 * decides which broadcasts he heeds. m_current keeps the stump's border slot while he hides, so
 * fallOut lands him where he leapt from.
 */
#include "stories/pan/characters/tootles.h"

#include "models/level/space_points.h"
#include "stories/pan/cues.h"

#include <cstdlib>

namespace pan {
namespace {

constexpr std::string_view ANIMATION_LEAP = "Tootles.ANIMATION_LEAP";
constexpr std::string_view ANIMATION_DAZED = "Tootles.ANIMATION_DAZED";
constexpr int HEAD_START = 3;
constexpr double LEAP_TIME = 0.5;

WalkerLook hiderLook() {
    WalkerLook look =
        walkerLook(figureRun(BorderCharacter::ANIMATION_IDLE, "b04ch03_Tootles_idle_", pivots::TOOTLES_IDLE),
                   figureRun(BorderCharacter::ANIMATION_WALK, "b04_ch03_tootles_anim_run_{}_", pivots::TOOTLES_RUN));
    look.animations.push_back(figureRun(ANIMATION_LEAP, "b04_ch03_tootles_anim_leap_{}_", pivots::TOOTLES_LEAP));
    look.animations.push_back(figureRun(ANIMATION_DAZED, "b04ch03_Tootles_dazed_", pivots::TOOTLES_DAZED));
    look.startSlot = HEAD_START;
    return look;
}

} // namespace

HidingTootles::HidingTootles() : BorderCharacter(hiderLook()), m_stumpSlots(SpacePoints::STUMP) {
    addGroundShadow(*this);
}

void HidingTootles::initListeners() {
    // He needs somewhere else to go each time.
    if (m_stumpSlots.size() < 2) {
        visible = false;
        return;
    }
    // Made only past the check above: with fewer than two stumps m_daze stays null, and no
    // listener that could reach it is added.
    m_daze = make<Daze>(*this);
    m_daze->woreOff.connect(this, [this] {
        if (!checkCaught())
            runAway();
    });
    addAppListener(events::Tootles::IS_DAZED, [this] { return m_state == STATE_DAZED; });
    addAppListener(events::Tootles::GET_CURRENT, [this] { return m_current; });
    // Each is heard only in its own state: a stray catch leaves a hidden or running Tootles alone.
    addAppListener(events::TinkerBell::CATCH_TOOTLES, [this] {
        if (m_state == STATE_DAZED)
            getCaught();
    });
    addAppListener(events::TinkerBell::CATCH_TOOTLES_COMPLETE, [this] {
        if (m_state == STATE_CAUGHT)
            runAway();
    });
    addAppListener(events::Stump::DAZE_TOOTLES, [this] {
        if (m_state == STATE_HIDDING)
            fallOut().run(*this);
    });
    runAway();
}

void HidingTootles::runAway() {
    m_state = STATE_HIDE;
    m_stumpSlots.chooseNext();
    runOn();
}

void HidingTootles::runOn() {
    // Counted afresh after a landing, and only zero ends the run. With the stump at border slot 10
    // he has 7 to go from slot 3, and leaps once he stands on 10.
    m_moveCount = std::abs(m_stumpSlots.chosen().borderSlot - m_current);
    if (m_moveCount > 0)
        moveCharacterToNextLocation();
    else
        leapIn().run(*this);
}

Script HidingTootles::leapIn() {
    const Hideout& stump = m_stumpSlots.chosen();
    setTimeScale(1);
    setDirectionBasedOnAngle(getAngle(position(), stump.point));
    setAnimation(ANIMATION_LEAP);
    co_await tween(m_juggler, this, LEAP_TIME).moveTo(stump.point);

    m_state = STATE_HIDDING;
    visible = false;
    appBroadcast(events::Stump::HIDE_TOOTLES.at(stump.gardenSlot));
}

Script HidingTootles::fallOut() {
    // Set before the fall, so that Tinker Bell can claim him in mid-air. That is why the state is
    // tested again after the arc: no daze may start on a Tootles already caught.
    m_state = STATE_DAZED;
    visible = true;
    setAnimation(ANIMATION_DAZED, looping());
    const Point landing = m_pathPoints[m_current];
    co_await arc(*this, landing, landing.y - HOP_HEIGHT, LEAP_TIME);
    if (m_state == STATE_DAZED && !checkCaught())
        m_daze->start();
}

bool HidingTootles::checkCaught() {
    if (scenery::walkerSlot() != m_current)
        return false;
    // The state changes before the broadcast, because the CATCH_TOOTLES_COMPLETE that ends her
    // catch is heeded only in STATE_CAUGHT.
    getCaught();
    appBroadcast(events::Tootles::CAUGHT);
    return true;
}

void HidingTootles::getCaught() {
    m_state = STATE_CAUGHT;
    m_daze->stop();
}

} // namespace pan
