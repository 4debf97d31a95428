#pragma once

#include "board/rules/piece.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

// A falling gem's step around a wall, a block or a chained gem.
struct SideStep {
    // 1 to the right, -1 to the left.
    int direction = 0;
    // It starts when the fall reaches this line.
    int line = 0;

    bool operator==(const SideStep&) const = default;
};

// What stands in a cell after a refill.
struct Arrival {
    // Where the gem stood before; none for a new one.
    std::optional<Cell> from;
    // Of a new gem, as drawn. EMPTY fills a cell that no gem can reach.
    GemKind newKind = GemIds::EMPTY;
    std::vector<SideStep> sideSteps;
    // Of a new gem or placeholder, its place in the order the refill makes them. A number that no cell holds went to
    // a placeholder that a second pass took back.
    int made = -1;
};

// Draws a new gem's kind, given the check kinds of the gems below it and beside it.
using KindSource = std::function<GemKind(std::span<const GemKind> neighbours)>;

// Fills the EMPTY cells of a layout. Gems fall straight down where they can, slide diagonally into the cells under
// whatever stops a fall, and pass holes; new ones enter at the top.
Grid<Arrival> planRefill(const Layout& layout, const KindSource& drawKind);
