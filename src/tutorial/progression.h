#pragma once

#include "board/rules/grid.h"
#include "engine/geometry.h"

#include <string>
#include <vector>

// What a tutorial step waits for.
struct Progression {
    enum Kind { UNKNOWN, SWAP, SHOW, TOUCH, GEM, NEXT };

    // From a text such as "SWAP,5,4,4,4".
    static Progression parse(std::string_view text);

    Kind kind = UNKNOWN;
    std::string keyword;
    std::vector<int> numbers;

    // The numbers as columns and lines.
    std::vector<Cell> cells() const;
    // The numbers of a TOUCH, for this device.
    Rect area() const;
};

// Decides when touches have made the one swap that a step asks for: a tap on each of its gems, or a drag from one onto
// the other.
class SwapGesture {
public:
    SwapGesture(Cell first, Cell second) : m_cells{first, second} {}

    // True if that has picked one of the two gems. A second touch on it lets it go.
    bool begin(Cell cell);
    void move(Cell cell);
    bool made() const { return m_picked[0] && m_picked[1]; }

private:
    Cell m_cells[2];
    bool m_picked[2] = {};
    Cell m_start{-1, -1};
};

// Off the board for a point beside it.
Cell cellUnder(Point stagePoint);
