#pragma once

#include "board/rules/piece.h"

#include <optional>
#include <vector>

// One gem's trip in a reshuffle.
struct ShuffleStep {
    Cell from;
    Cell to;
};

// Some kind has three loose gems, so that a reshuffle may help.
bool canReshuffle(const Layout& layout);

// Deals the loose gems anew until the board offers a move: each cell takes the first gem of a random order that lines
// up nothing there (a bomb goes anywhere), or else trades with another cell. The steps come in the order in which the
// gems set off, one for each loose gem, and some of them may stay where they are. None if no deal offers a move.
std::optional<std::vector<ShuffleStep>> dealShuffle(const Layout& layout);
