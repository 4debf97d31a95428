/*
 * Drives cattle along the border path by garden hits, while Mowgli walks it on foot. A hit queues
 * steps, the update tick walks them, and processStepOnEvents reports them: Mowgli's for slot, coin
 * and step count, a buffalo's for its new garden slot and its laps.
 */
#include "stories/jungle_book/mechanics/herd.h"

#include "events/border.h"
#include "events/game.h"
#include "events/objective_manager.h"
#include "garden/garden_element.h"
#include "stories/jungle_book/characters/looks.h"
#include "ui/stage/scenery.h"

#include <algorithm>

namespace jungle_book {
namespace {

constexpr int STEPS_A_HIT = 3;
constexpr int GARDEN_SLOTS_A_SIDE = 8;
constexpr int LAP_SLOT = 1;

bool gardenHasCattle() {
    // Null when nobody answers, which counts as no cattle.
    const auto* garden = appBroadcast(events::GardenManager::GET_GARDEN_SLOTS).orNull();
    return garden && std::ranges::any_of(*garden, [](const Slot& slot) { return slot.type == SpacePoints::CATTLE; });
}

} // namespace

MowgliHerd::MowgliHerd() : BorderCharacter(looks::MowgliHerd()) {}

void MowgliHerd::initListeners() {
    BorderCharacter::initListeners();
    // Where no cattle graze, nobody else would say that the herd stands still, and the level could never end.
    if (gardenHasCattle())
        removeAppListener(events::BorderCharacter::IS_STOPPED);
}

void MowgliHerd::processStepOnEvents() {
    appBroadcast(events::BorderManager::CHECK_SLOT, m_current);
    appBroadcast(events::BorderCoinManager::CHECK_COIN, m_current);
    appBroadcast(events::ObjectiveManager::BORDER_STEPS);
}

Cattle::Cattle(const Slot& slot) : BorderCharacter(looks::Cattle(slot.id)), m_id(slot.id), m_score(slot.score) {}

void Cattle::initListeners() {
    addAppListener(events::Game::UPDATE, &Cattle::updateCharacter);
    addAppListener(events::BorderCharacter::IS_STOPPED, &Cattle::isStopped);
}

bool Cattle::doAction() {
    if (!active())
        return false;
    addTargetPosition(STEPS_A_HIT);
    scoreGardenHit(*this);
    return true;
}

void Cattle::checkScore() {
    scenery::awardScore(*this, m_score);
}

void Cattle::processStepOnEvents() {
    // On the last pending step, exchange() passes on the old slot while m_id takes the new one.
    // Hit on slot 5, it gets to 8, and as 8 % 8 is 0, one more step takes it to 9.
    if (m_moveCount == 1) {
        appBroadcast(events::GardenManager::CHANGE_SLOT_POSITION, std::exchange(m_id, m_current), m_current);
        // No shot reaches a corner.
        if (m_current % GARDEN_SLOTS_A_SIDE == 0)
            addTargetPosition(1);
    }
    // Outside the branch above, so a lap also counts when the buffalo merely passes this slot.
    if (m_current == LAP_SLOT)
        appBroadcast(events::ObjectiveManager::BORDER_ROUND);
}

} // namespace jungle_book
