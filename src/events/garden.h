#pragma once

#include "core/events/event.h"
#include "engine/geometry.h"

#include <vector>

class DisplayObject;
struct GardenSlot;

// Whatever stands in the garden ring and can be shot at.
class IGardenComponent {
public:
    // A gem shot has landed, perhaps after the element stopped being active. Says whether the hit counted.
    virtual bool doAction() = 0;
    // Whether a shot would be fired at the element now.
    virtual bool active() const = 0;
    // As active(), asked once by the board just before it fires. An element that takes only one shot at a time says yes
    // to the first claim alone.
    virtual bool claimShot() { return active(); }
    // Adds the element's score to the level's. Each element calls it from its own doAction.
    virtual void checkScore() = 0;
    // For the tutorials.
    virtual void highlight() {}
    // Ends the highlight. Only the element itself calls it.
    virtual void unhighlight() {}

    // The element on the display list. A Handle to this tells whether the element is still there.
    virtual DisplayObject& body() = 0;

protected:
    ~IGardenComponent() = default;
};

// Garden slots are numbered clockwise from the bottom left corner. Off the ring, a query has no answer and a command
// is ignored.
namespace events::GardenManager {

// The occupied end slots of a board row or column. Asking makes the moving elements take a step.
inline constexpr Event<std::vector<int>(bool isRow, int index)> HAS_CONTENT{"GardenManager_HAS_CONTENT"};
// Claims a shot: ask once.
inline constexpr Event<bool(int slot)> GET_ACTIVE{"GardenManager_GET_ACTIVE"};
inline constexpr Event<IGardenComponent*(int slot)> GET_GARDEN_ITEM{"GardenManager_GET_GARDEN_ITEM"};
inline constexpr Event<Point(int slot)> GET_XY_SPOT{"GardenManager_GET_XY_SPOT"};
// Whatever stood on the new slot is forgotten.
inline constexpr Event<void(int from, int to)> CHANGE_SLOT_POSITION{"GardenManager_CHANGE_SLOT_POSITION"};
inline constexpr Event<void(int slot, std::string type, IGardenComponent* element)> SET_GARDEN_SLOT_ITEM{
    "GardenManager_SET_GARDEN_SLOT_ITEM"};
// The live list.
inline constexpr Event<const std::vector<GardenSlot>*()> GET_GARDEN_SLOTS{"GardenManager_GET_GARDEN_SLOTS"};
// Heard by the crows themselves.
inline constexpr Event<void()> RETURN_CROWS{"GardenManager_RETURN_CROWS"};

} // namespace events::GardenManager

namespace events::GardenMovingElement {

// A line is about to be shot along; these of its end slots are occupied.
inline constexpr Event<void(std::vector<int> slots)> MOVING_ACTION{"GardenMovingElement_MOVING_ACTION"};

} // namespace events::GardenMovingElement
