#include "board/rules/possible_matches.h"

#include <optional>

namespace {

// A walk along a line or column looks for shapes from each of its first five cells only.
constexpr int STARTS = BOARD_SIZE - 2;

// A step from the cell looked at: along its line or column, and across it (up from a line, right from a column).
struct Offset {
    int along;
    int across;
};

// Two more gems of the looked-at gem's kind, in the order that the hint takes them, and the gap that one of the three
// would be swapped into.
struct Shape {
    Offset first;
    Offset second;
    Offset gap;
    // Else the second one is the gem that moves.
    bool lookedAtMoves;
};

constexpr Shape SHAPES[] = {
    {{1, 0}, {2, -1}, {2, 0}, false},   {{1, 0}, {3, 0}, {2, 0}, false},   {{1, 0}, {2, 1}, {2, 0}, false},
    {{1, 0}, {-1, -1}, {-1, 0}, false}, {{1, 0}, {-2, 0}, {-1, 0}, false}, {{1, 0}, {-1, 1}, {-1, 0}, false},
    {{2, 0}, {1, -1}, {1, 0}, false},   {{2, 0}, {1, 1}, {1, 0}, false},   {{2, 1}, {1, 1}, {0, 1}, true},
    {{2, -1}, {1, -1}, {0, -1}, true},  {{2, 0}, {3, 0}, {1, 0}, true},
};
// Looking into a gap between two, a line tries the gem below it first and a column the gem to its right.
constexpr int LINE_ORDER[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int COLUMN_ORDER[] = {0, 1, 2, 3, 4, 5, 7, 6, 8, 9, 10};

// Two specials fire together, unless one of them only adds time or score.
bool firesWithAnother(Special special) {
    return special != Special::NONE && special != Special::MULTIPLIER && special != Special::TIME;
}

// A bomb or a hyper star can be swapped with anything that is not fixed in place, so the shapes take a rock or a gap.
bool fixedInPlace(GemKind kind) {
    return kind == GemIds::BLOCK || kind == GemIds::HOLE || kind == GemIds::WALL;
}

// A shape counts only for a swap the board takes, so a chained gem or a rock beside a bomb promises no move.
bool canBeMade(const Layout& layout, Move move) {
    return checkSwap(layout, move) != SwapKind::REFUSED ||
           checkSwap(layout, {move.touched, move.selected}) != SwapKind::REFUSED;
}

std::optional<PossibleMatch> shapeFrom(const Layout& layout, Cell cell, Axis axis) {
    const auto at = [&](Offset offset) {
        return axis == Axis::ROW ? cell + Cell{offset.along, offset.across} : cell + Cell{offset.across, offset.along};
    };
    std::optional<PossibleMatch> found;
    const auto take = [&](std::vector<Cell> cells, Move move) {
        if (canBeMade(layout, move))
            found = PossibleMatch{std::move(cells), move};
        return found.has_value();
    };

    const Piece& piece = layout[cell];
    const Cell next = at({1, 0});
    const Cell previous = at({-1, 0});
    if (firesWithAnother(piece.special) && firesWithAnother(layout[next].special) && take({cell, next}, {cell, next}))
        return found;
    if (piece.special == Special::BOMB || piece.special == Special::HYPER_STAR) {
        if (!fixedInPlace(layout[next].kind) && take({cell, next}, {cell, next}))
            return found;
        if (previous.onBoard() && !fixedInPlace(layout[previous].kind) && take({cell, previous}, {cell, previous}))
            return found;
    }
    if (!GemIds::canMatch(piece.kind))
        return std::nullopt;

    const auto alike = [&](Cell other) { return other.onBoard() && layout[other].kind == piece.kind; };
    for (int index : axis == Axis::ROW ? LINE_ORDER : COLUMN_ORDER) {
        const Shape& shape = SHAPES[index];
        const Cell first = at(shape.first);
        const Cell second = at(shape.second);
        const Cell gap = at(shape.gap);
        if (alike(first) && alike(second) && gap.onBoard() && !GemIds::isObstacle(layout[gap].kind) &&
            take({cell, first, second}, {shape.lookedAtMoves ? cell : second, gap}))
            return found;
    }
    return std::nullopt;
}

void checkLines(const Layout& layout, Axis axis, std::vector<PossibleMatch>& found) {
    for (Cell first : cellsThrough({0, 0}, across(axis))) {
        for (int step = 0; step < STARTS; ++step) {
            if (auto match = shapeFrom(layout, first + stepAlong(axis) * step, axis)) {
                found.push_back(std::move(*match));
                break;
            }
        }
    }
}

} // namespace

void possibleMatchesCheckLine(const Layout& layout, std::vector<PossibleMatch>& found) {
    checkLines(layout, Axis::ROW, found);
}

void possibleMatchesCheckColumn(const Layout& layout, std::vector<PossibleMatch>& found) {
    checkLines(layout, Axis::COLUMN, found);
}

std::vector<PossibleMatch> possibleMatches(const Layout& layout) {
    std::vector<PossibleMatch> found;
    possibleMatchesCheckLine(layout, found);
    possibleMatchesCheckColumn(layout, found);
    return found;
}
