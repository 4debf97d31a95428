#pragma once

#include "board/rules/piece.h"

#include <optional>
#include <vector>

// One gem's trip in a reshuffle.
struct ShuffleStep {
    Cell from;
    Cell to;
};

// Deals the loose gems anew, so that they offer a move and hold no run. The steps come in a random order, one for each
// loose gem. None if no such deal turns up.
std::optional<std::vector<ShuffleStep>> planShuffle(const Layout& layout);
