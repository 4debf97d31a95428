#pragma once

#include "engine/geometry.h"
#include "services/constants.h"

#include <array>
#include <string>

class Object;

// The four sides of the rings are numbered like the directions that lead out of them: 0 left, 2 top, 4 right, 6 bottom.
namespace jungle_book {

using BySide = std::array<Point, 4>;

inline constexpr BySide OUTWARD{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

// These animals look the same in the garden and on the path.
inline constexpr BySide PIG_PIVOTS{{{53, 42}, {17, 53}, {26, 41}, {20, 36}}};
inline constexpr BySide MONKEY_IDLE_PIVOTS{{{35, 48}, {25, 51}, {25, 46}, {28, 42}}};
inline constexpr BySide MONKEY_HIT_PIVOTS{{{65, 63}, {44, 65}, {46, 64}, {42, 78}}};
// The garden monkey's return.
inline constexpr BySide MONKEY_APPEAR_PIVOTS{{{10, 54}, {38, 34}, {54, 53}, {32, 65}}};

// The garden monkey's clips, whose pivots the stunned monkey on the path shares.
struct JungleMonkeyClips {
    static constexpr int IDLE = 0;
    static constexpr int HIT = 1;
    static constexpr int APPEAR = 2;
    // The origin for a direction that is no side, or for no clip of these.
    static Point getPivot(int direction, int clip);
};
// How much lower than its point the art draws the monkey's dance and return facing down: on tablets the garden's
// monkeys below the board stand there, so that their heads clear it.
inline constexpr PerDevice<double> MONKEY_DOWN_LOWERED{.phone = 0, .tablet = 23};

bool isSide(int side);
// The origin, for a number that is no side.
Point onSide(const BySide& table, int side);
// The name of a run that is drawn once for each side.
std::string runFor(const char* stem, int side);
std::string pigPicture(int side);

Point borderPoint(int slot);
// One pixel away from the board.
Point outwardFrom(int borderSlot);

} // namespace jungle_book
