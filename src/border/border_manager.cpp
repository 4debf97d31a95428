/*
 * Builds the ring of places from the level's border slots, fills each through the factory
 * registered for its type, then answers broadcasts about them. An arrival travels from CHECK_SLOT
 * through placeAt() to the content's doAction(), and the pick-up effect follows. A place's type
 * can change later, while an item keeps the kind it was made with.
 */
#include "border/border_manager.h"

#include "border/border_coins.h"
#include "border/border_item.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "ui/stage/scenery.h"

namespace {

// How far above its slot the pick-up effect shows.
constexpr int EFFECT_LIFT = 20;

} // namespace

BorderManager::BorderManager(SpriteContainer* container) : Manager(container) {
    // Without space points the ring stays empty: the listeners are still registered, but every
    // lookup finds no place.
    if (const SpacePoints* rings = appBroadcast(events::ChapterState::GET_SPACE_POINTS).orNull())
        for (const Slot& slot : rings->borderSpace.slot)
            m_slots.push_back({slot});

    for (Place& place : m_slots) {
        // A type without a factory leaves the place empty, yet it still gets an effect, because a
        // coin picked up there plays it too.
        if (BorderComponent* content = fill(place))
            content->pivotY += 1;
        // Made once, so that a pick-up costs only its tween.
        place.effect = scenery::clip(*this, "fx_pickupitem_");
        place.effect->pivotY += EFFECT_LIFT;
        place.effect->setPosition(place.x, place.y);
        place.effect->touchable = false;
    }
    // One coin for each place, so a coin's number is also the ring position it asks GET_XY_SPOT
    // for.
    make<BorderCoinManager>(static_cast<int>(m_slots.size()));
    listen();
}

void BorderManager::listen() {
    using namespace events::BorderManager;
    addAppListener(CHECK_SLOT, &BorderManager::checkSlot);
    addAppListener(PICK_UP_EFFECT, &BorderManager::playPickUpEffect);
    addAppListener(GET_XY_SPOT, [this](int slot) {
        const Place* place = placeAt(slot);
        return place ? std::optional(Point{place->x, place->y}) : std::nullopt;
    });
    addAppListener(GET_PICKED, [this](int slot) {
        const Place* place = placeAt(slot);
        const auto* item = place ? dynamic_cast<BorderItem*>(place->content.get()) : nullptr;
        return item ? std::optional(item->picked()) : std::nullopt;
    });
    addAppListener(GET_TRIGGER, [this](int slot) {
        const Place* place = placeAt(slot);
        return place ? std::optional(place->type) : std::nullopt;
    });
    // Changes only the mark that GET_TRIGGER reports; what already lies on the slot stays.
    addAppListener(GIVE_TRIGGER, [this](int slot, const std::string& type) {
        if (Place* place = placeAt(slot))
            place->type = type;
    });
    addAppListener(WAKE_POWERUP, [this](int slot, const std::string& powerupId) {
        if (Place* place = placeAt(slot)) {
            place->type = powerupId;
            fill(*place);
        }
    });
    addAppListener(CHECK_RABBITS_DOORS, [this](std::optional<bool> phoneLayout) {
        recall(SpacePoints::RABBIT_CAKE, phoneLayout.value_or(false));
    });
    addAppListener(CHECK_CUPS, [this] { return recall(SpacePoints::CUP); });
    addAppListener(CHECK_HOLY_WATER, [this] { return recall(SpacePoints::HOLY_WATER); });
}

BorderManager::Place* BorderManager::placeAt(int slot) {
    return slot >= 0 && slot < std::ssize(m_slots) ? &m_slots[slot] : nullptr;
}

BorderComponent* BorderManager::fill(Place& place) {
    const auto* factory = borderComponents().find(place.type);
    if (!factory)
        return nullptr;
    // The factory lifts its own copy of the slot, so GET_XY_SPOT still answers with the unlifted
    // point.
    place.content = m_container->addChild((*factory)(*this, place));
    // The path reacts to the walker, never to a finger.
    place.content->touchable = false;
    return place.content;
}

void BorderManager::checkSlot(int slot) {
    if (const Place* place = placeAt(slot); place && place->content) {
        place->content->doAction();
        playPickUpEffect(slot);
    }
}

void BorderManager::playPickUpEffect(int slot) {
    Place* place = placeAt(slot);
    if (!place)
        return;
    // Taken off the stage but not destroyed, so that the next pick-up here can play it again.
    scenery::playOnce(place->effect).onComplete([effect = place->effect] { effect->removeFromParent(); });
    scenery::pushOver(place->effect);
}

int BorderManager::recall(std::string_view type, bool phoneLayout) {
    int coming = 0;
    // The running count is each item's order: if the first of three cups declines and the others
    // come, they are asked with 0, 0 and 1, and the result is 2.
    for (const Place& place : m_slots)
        if (auto* item = dynamic_cast<BorderItem*>(place.content.get()); item && item->kind() == type)
            coming += item->recall(coming, phoneLayout);
    return coming;
}
