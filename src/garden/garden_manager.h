#pragma once

#include "garden/garden_element.h"

#include <array>

// The ring of garden slots of one level: it creates their elements, follows those that move, and tells the board what
// there is to shoot at.
class GardenManager : public Manager {
public:
    // On the layer of the story elements. The level must already answer for its slots.
    explicit GardenManager(SpriteContainer* container);

    // The live slots: what stands where, as elements move.
    const std::vector<GardenSlot>& slots() const { return m_slots; }

    // The slots at the left and right of a board row, or at the top and bottom of a column. Corners end no line.
    static constexpr std::array<int, 2> endsOf(bool isRow, int index) {
        return isRow ? std::array{1 + index, 23 - index} : std::array{9 + index, 31 - index};
    }

private:
    void populateTable();
    // Creates the slot's element, if its type has one.
    void wakeType(GardenSlot& slot);
    void listen();
    // Null off the ring.
    GardenSlot* slotAt(int id);
    std::vector<int> aimAlong(bool isRow, int index);
    void highlight(const std::vector<std::string>& ids);
    void move(int from, int to);

    GardenSpace m_gardenConfig;
    std::vector<GardenSlot> m_slots;
};
