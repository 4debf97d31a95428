#pragma once

#include "board/rules/moves.h"

#include <vector>

// A move that the player could make, as the hint shows it: the gem that would move and the two it would line up with,
// or a pair of specials.
struct PossibleMatch {
    std::vector<Cell> cells;
    Move move;

    bool operator==(const PossibleMatch&) const = default;
};

// At most one for each line, from the bottom up: the first shape found, walking from the left.
void possibleMatchesCheckLine(const Layout& layout, std::vector<PossibleMatch>& found);
// At most one for each column, from the left: the first shape found, walking up.
void possibleMatchesCheckColumn(const Layout& layout, std::vector<PossibleMatch>& found);
// Those of the lines, then those of the columns: fourteen at most.
std::vector<PossibleMatch> possibleMatches(const Layout& layout);
