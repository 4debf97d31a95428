/*
 * Builds the garden ring from the level's slots and then serves it through app events. Slot ids
 * are indices into m_slots, and the registry turns each slot's type into an element. Lookups,
 * aiming and moves then work on these live slots, where type and element are changed together.
 */
#include "garden/garden_manager.h"

#include "engine/strings.h"
#include "events/chapter_state.h"

GardenManager::GardenManager(SpriteContainer* container) : Manager(container) {
    if (const SpacePoints* rings = appBroadcast(events::ChapterState::GET_SPACE_POINTS).orNull())
        m_gardenConfig = rings->gardenSpace;
    populateTable();
    listen();
}

void GardenManager::populateTable() {
    // All slots are in place before the first element is made. The list must not grow later, since
    // GET_GARDEN_SLOTS hands out its address.
    for (const Slot& slot : m_gardenConfig.slot)
        static_cast<Slot&>(m_slots.emplace_back()) = slot;
    for (GardenSlot& slot : m_slots)
        wakeType(slot);
}

void GardenManager::wakeType(GardenSlot& slot) {
    // A type without a factory leaves the slot without content, yet aimAlong still reports it,
    // because it goes by type alone.
    if (const auto* factory = gardenElements().find(slot.type)) {
        slot.setContent((*factory)(*this, slot));
        // The ring reacts to shots and cues, never to a finger.
        slot.content()->body().touchable = false;
        container()->addChild(&slot.content()->body());
    }
}

void GardenManager::listen() {
    using namespace events::GardenManager;
    addAppListener(HAS_CONTENT, &GardenManager::aimAlong);
    addAppListener(CHANGE_SLOT_POSITION, &GardenManager::move);
    addAppListener(events::ChapterState::SHOW_GARDEN_ITEMS, &GardenManager::highlight);
    addAppListener(GET_GARDEN_SLOTS, [this] { return &m_slots; });
    addAppListener(GET_ACTIVE, [this](int id) {
        const GardenSlot* slot = slotAt(id);
        // Off the ring there is no answer; an empty slot on it answers false.
        return slot ? std::optional(slot->content() && slot->content()->claimShot()) : std::nullopt;
    });
    addAppListener(GET_GARDEN_ITEM, [this](int id) {
        const GardenSlot* slot = slotAt(id);
        return slot && slot->content() ? std::optional(slot->content()) : std::nullopt;
    });
    addAppListener(GET_XY_SPOT, [this](int id) {
        const GardenSlot* slot = slotAt(id);
        return slot ? std::optional(Point{slot->x, slot->y}) : std::nullopt;
    });
    addAppListener(SET_GARDEN_SLOT_ITEM, [this](int id, const std::string& type, IGardenComponent* element) {
        if (GardenSlot* slot = slotAt(id)) {
            slot->type = type;
            slot->setContent(element);
        }
    });
}

GardenSlot* GardenManager::slotAt(int id) {
    return id >= 0 && id < std::ssize(m_slots) ? &m_slots[id] : nullptr;
}

// Row 0 looks at slots 1 and 23, column 0 at slots 9 and 31. Empty ends are dropped, so the result
// holds two, one or no ids.
std::vector<int> GardenManager::aimAlong(bool isRow, int index) {
    std::vector<int> occupied;
    for (const int id : endsOf(isRow, index))
        if (const GardenSlot* slot = slotAt(id); slot && slot->type != SpacePoints::EMPTY)
            occupied.push_back(id);
    // The list is not made again afterwards: whoever steps onto one of its ends is not shot at.
    appBroadcast(events::GardenMovingElement::MOVING_ACTION, occupied);
    return occupied;
}

void GardenManager::highlight(const std::vector<std::string>& ids) {
    for (const std::string& id : ids)
        if (const GardenSlot* slot = slotAt(strings::toInt(id)); slot && slot->content())
            slot->content()->highlight();
}

void GardenManager::move(int from, int to) {
    GardenSlot* left = slotAt(from);
    GardenSlot* reached = slotAt(to);
    // Moving a slot onto itself must stop here, or the last step would clear the element it had
    // just set.
    if (!left || !reached || left == reached)
        return;
    // The slot reached takes over type and element, and its former entry is overwritten without
    // being destroyed.
    reached->type = std::exchange(left->type, SpacePoints::EMPTY);
    reached->setContent(left->content());
    left->setContent(nullptr);
}
