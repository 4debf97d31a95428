#pragma once

#include "models/level/board_layout.h"
#include "services/constants.h"

// Where the board lies on the stage. Column 0 is at the left and line 0 at the bottom.
namespace BoardGeometry {

inline constexpr int TABLE_SIZE = BOARD_SIZE;

// From the centre of one cell to the next.
inline int TABLE_SHIFT() {
    return Constants::isPhone() ? 62 : 48;
}
// The centre of the bottom left cell.
inline int TABLE_X() {
    return Constants::isPhone() ? 132 : 368;
}
inline int TABLE_Y() {
    return Constants::isPhone() ? 745 : 520;
}

inline Point cellCenter(int column, int line) {
    return {TABLE_X() + column * TABLE_SHIFT(), TABLE_Y() - line * TABLE_SHIFT()};
}
inline Point center() {
    return cellCenter(TABLE_SIZE / 2, TABLE_SIZE / 2);
}
// The length of a side.
inline int width() {
    return TABLE_SIZE * TABLE_SHIFT();
}

} // namespace BoardGeometry
