/*
 * Turns side numbers and border slots into points and picture names, with the origin as the answer
 * for a number out of range.
 */
#include "stories/jungle_book/sides.h"

#include "core/events/broadcaster.h"
#include "events/border.h"

namespace jungle_book {

// Accepts 0, 2, 4 and 6 only: 3 is odd, and 8 / 2 = 4 lies past the table's four entries.
bool isSide(int side) {
    return side >= 0 && side % 2 == 0 && side / 2 < static_cast<int>(std::tuple_size_v<BySide>);
}

Point onSide(const BySide& table, int side) {
    return isSide(side) ? table[side / 2] : Point{};
}

Point JungleMonkeyClips::getPivot(int direction, int clip) {
    constexpr const BySide* PIVOTS[] = {&MONKEY_IDLE_PIVOTS, &MONKEY_HIT_PIVOTS, &MONKEY_APPEAR_PIVOTS};
    return clip >= 0 && clip < static_cast<int>(std::size(PIVOTS)) ? onSide(*PIVOTS[clip], direction) : Point{};
}

std::string runFor(const char* stem, int side) {
    return stem + std::to_string(side) + "_";
}

std::string pigPicture(int side) {
    return runFor("b05ch06_pig_", side) + "001";
}

Point borderPoint(int slot) {
    return appBroadcast(events::BorderManager::GET_XY_SPOT, slot).valueOr(Point{});
}

Point outwardFrom(int borderSlot) {
    // Slot 23 gives 23 / 10 * 2 = 4, the right side. Slot 40 gives 8, no side, and so the origin.
    constexpr int SLOTS_A_SIDE = 10;
    return onSide(OUTWARD, borderSlot / SLOTS_A_SIDE * 2);
}

} // namespace jungle_book
