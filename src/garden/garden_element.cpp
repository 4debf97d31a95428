/*
 * Holds what garden elements share: their link to a slot, the counting and scoring of a hit, and
 * the registry that maps slot types to factories.
 */
#include "garden/garden_element.h"

#include "events/objective_manager.h"
#include "ui/stage/scenery.h"

#include <utility>

void GardenSlot::setContent(IGardenComponent* element) {
    m_content = element;
    // content() tests this handle before it hands out the raw pointer, so both must be set
    // together.
    m_body = element ? &element->body() : nullptr;
}

GardenElement::GardenElement(const Slot& slot) : MultiAnimatedComponent(Level::juggler()), m_slot(slot) {
    setPosition(slot.x, slot.y);
}

void GardenElement::checkScore() {
    scenery::awardScore(*this, m_slot.score);
}

bool OneHitElement::doAction() {
    // The flag is cleared before onHit runs, so onHit can set it again to take another hit.
    if (!std::exchange(m_active, false))
        return false;
    onHit();
    countGardenHit(*this);
    return true;
}

void countGardenHit(IGardenComponent& element) {
    appBroadcast(events::ObjectiveManager::PICKUP_GARDEN_ITEM);
    element.checkScore();
}

void scoreGardenHit(IGardenComponent& element) {
    element.checkScore();
    appBroadcast(events::ObjectiveManager::PICKUP_GARDEN_ITEM);
}

void countGardenHit(DisplayObject& element, int score) {
    appBroadcast(events::ObjectiveManager::PICKUP_GARDEN_ITEM);
    scenery::awardScore(element, score);
}

Registry<IGardenComponent*(Object&, const Slot&)>& gardenElements() {
    // Built on the first call, so elements can register during static initialisation in whatever
    // order that runs.
    static Registry<IGardenComponent*(Object&, const Slot&)> s_elements;
    return s_elements;
}
