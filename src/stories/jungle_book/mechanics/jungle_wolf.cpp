#include "stories/jungle_book/mechanics/jungle_wolf.h"

#include "stories/jungle_book/mechanics/protect_akela.h"

#include "events/game.h"
#include "events/objective_manager.h"
#include "stories/jungle_book/characters/looks.h"
#include "stories/jungle_book/cues.h"
#include "stories/jungle_book/sides.h"

namespace jungle_book {

JungleWolf::JungleWolf(int id) : BorderCharacter(looks::JungleWolf()), m_id(id) {}

void JungleWolf::setStartPosition(int slot) {
    m_startSlot = slot;
    placeOn(slot);
}

void JungleWolf::appear() {
    placeOn(m_startSlot);
    setDirection(DIRECTION_UP);
    BorderCharacter::appear();
}

void JungleWolf::initListeners() {
    addAppListener(events::Game::UPDATE, &JungleWolf::updateCharacter);
}

void JungleWolf::setDirection(std::string_view suffix) {
    // The three share a slot, so the first stands a little above and the last a little below the second.
    constexpr Point UP_OR_DOWN{12, 26};
    constexpr Point ACROSS{30, 12};

    BorderCharacter::setDirection(suffix);
    const Point shift = (suffix == DIRECTION_UP || suffix == DIRECTION_DOWN ? UP_OR_DOWN : ACROSS) * (1 - m_id);
    setPivot(shift.x, shift.y);
}

void JungleWolf::giveMove(int steps) {
    if (!m_lastSpace)
        addTargetPosition(steps);
}

void JungleWolf::updateCharacter() {
    // One that fled from the last slot has nothing more to walk. One that leaps still walks the steps it had.
    if (!m_active && m_lastSpace)
        removeAppListener(events::Game::UPDATE);
    else
        BorderCharacter::updateCharacter();
}

void JungleWolf::processStepOffEvents() {
    keepFleeing();
}

void JungleWolf::goIdle() {
    if (m_active && !m_jump) {
        BorderCharacter::goIdle();
        return;
    }
    // A fleeing wolf keeps running, and a leaping one keeps its leap until it lands.
    m_moveTween.destroy();
    m_moveComplete = m_isIdle = true;
}

void JungleWolf::processStepOnEvents() {
    BorderCharacter::processStepOnEvents();
    m_lastSpace = m_current == ProtectAkelaMechanic::END_INDEX;
    if (m_lastSpace)
        doLeapAction();
}

void JungleWolf::doLeapAction() {
    if (!m_active)
        return;
    m_jump.destroy();
    m_jump = tween(m_juggler, this, 0.5).moveTo(borderPoint(0)).onComplete([] {
        appBroadcast(events::ProtectAkelaMechanic::CATCH_AKELA);
    });
    setAnimation(looks::ANIMATION_LEAP);
}

void JungleWolf::doScaredAction() {
    constexpr double DISTANCE = 200;

    if (!std::exchange(m_active, false))
        return;
    constexpr int SLOTS = 40;
    // Off the ring's four sides there is nowhere to run but the stage's corner.
    m_refuge = m_current < SLOTS ? borderPoint(m_current) + outwardFrom(m_current) * DISTANCE : Point{};
    m_jump.destroy();
    m_jump = tween(m_juggler, this, 2).moveTo(m_refuge).fadeTo(0).onComplete([this] { visible = false; });
    keepFleeing();
    appBroadcast(events::ObjectiveManager::PICKUP_BORDER_ITEM);
}

// A scared wolf still reports the steps that it had been given, but they must not drag it back to the path.
void JungleWolf::keepFleeing() {
    if (m_active || !m_jump)
        return;
    m_juggler.remove(m_jump);
    m_juggler.add(m_jump.get());
    setDirectionBasedOnAngle(getAngle(position(), m_refuge));
    setAnimation(ANIMATION_WALK, looping());
}

} // namespace jungle_book
