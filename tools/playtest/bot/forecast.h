#pragma once

#include "board/rules/moves.h"

#include <array>

namespace playtest {

// What a player sees of the board and of the garden around it.
struct BoardView {
    Layout layout;
    // The steps that the die in a cell is worth.
    Grid<int> pips;
    Grid<bool> bricks;
    // How many active garden elements stand at the ends of each row, and of each column.
    std::array<int, BOARD_SIZE> rowTargets{};
    std::array<int, BOARD_SIZE> columnTargets{};
};

// What a move would bring.
struct Forecast {
    static constexpr size_t SPECIAL_COUNT = static_cast<size_t>(Special::CROSS_FIRE) + 1;

    // By check kind.
    std::array<int, GemIds::COUNT> gems{};
    int pips = 0;
    int bricks = 0;
    int gardenHits = 0;
    // By length.
    std::array<int, BOARD_SIZE + 1> runs{};
    std::array<int, SPECIAL_COUNT> specialsFired{};
    std::array<int, SPECIAL_COUNT> specialsMade{};

    int fired(Special special) const { return specialsFired[static_cast<size_t>(special)]; }
    int made(Special special) const { return specialsMade[static_cast<size_t>(special)]; }
};

// Plays a possible move through in the head: its runs and blasts, and the cascades among the gems that can be seen. The
// gems that will fall in are not known, and match nothing.
Forecast forecast(const BoardView& view, Move move);

} // namespace playtest
