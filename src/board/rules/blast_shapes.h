#pragma once

#include "board/rules/moves.h"

#include <vector>

inline constexpr int BOMB_SIZE = 3;
inline constexpr int BIG_BOMB_SIZE = 4;

// The cells of a square blast that lie on the board. One of even size reaches further left and down than right and up.
std::vector<Cell> squareAround(Cell centre, int size);

// One row or column that a combination clears, counted from a cell of it.
struct Sweep {
    double seconds = 0;
    Axis axis = Axis::ROW;
    Cell origin;

    bool operator==(const Sweep&) const = default;
};

// The cell that a combination of two specials works from.
Cell combinationCentre(const Layout& layout, Move move, SwapKind kind);
// Its sweeps on the board, in order. Two bombs have none.
std::vector<Sweep> combinationSweeps(Cell centre, Move move, SwapKind kind);

// The order in which two hyper stars shoot at the board: one snake from the top and one from the bottom.
std::vector<Cell> upperSnake();
std::vector<Cell> lowerSnake();
