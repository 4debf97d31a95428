#include "board/rules/blast_shapes.h"

namespace {

// A band is three rows from the top down, or three columns from the left.
constexpr double BAND_TIMES[] = {0.1, 0.3, 0.5};
constexpr int BAND_MIDDLE = 1;

Sweep bandSweep(Cell centre, Axis axis, int index) {
    const Cell forward = axis == Axis::ROW ? BELOW : TO_RIGHT;
    return {BAND_TIMES[index], axis, centre + forward * (index - BAND_MIDDLE)};
}

template <Axis axis, int index>
Sweep bandSweepAt(Cell centre) {
    return bandSweep(centre, axis, index);
}

using BandSweep = Sweep (*)(Cell centre);
// The rows of a band from the top down, and its columns from the left.
constexpr BandSweep bombLineCrash1Horizontal = bandSweepAt<Axis::ROW, 0>;
constexpr BandSweep bombLineCrash2Horizontal = bandSweepAt<Axis::ROW, 1>;
constexpr BandSweep bombLineCrash3Horizontal = bandSweepAt<Axis::ROW, 2>;
constexpr BandSweep bombLineCrash1Vertical = bandSweepAt<Axis::COLUMN, 0>;
constexpr BandSweep bombLineCrash2Vertical = bandSweepAt<Axis::COLUMN, 1>;
constexpr BandSweep bombLineCrash3Vertical = bandSweepAt<Axis::COLUMN, 2>;
constexpr BandSweep HORIZONTAL_BAND[] = {bombLineCrash1Horizontal, bombLineCrash2Horizontal, bombLineCrash3Horizontal};
constexpr BandSweep VERTICAL_BAND[] = {bombLineCrash1Vertical, bombLineCrash2Vertical, bombLineCrash3Vertical};

Sweep bandSweepOf(Cell centre, Axis axis, int index) {
    return (axis == Axis::ROW ? HORIZONTAL_BAND : VERTICAL_BAND)[index](centre);
}

Cell snakeCell(int index) {
    const int turn = index / BOARD_SIZE;
    const int along = index % BOARD_SIZE;
    return {turn % 2 == 0 ? along : LAST_INDEX - along, LAST_INDEX - turn};
}

// The upper snake takes the board's centre.
constexpr int UPPER_SNAKE_LENGTH = CELL_COUNT / 2 + 1;

} // namespace

std::vector<Cell> squareAround(Cell centre, int size) {
    const Cell corner = centre + Cell{-1, -1} * (size / 2);
    std::vector<Cell> cells;
    for (int column = 0; column < size; ++column)
        for (int line = 0; line < size; ++line)
            if (const Cell cell = corner + Cell{column, line}; cell.onBoard())
                cells.push_back(cell);
    return cells;
}

Cell combinationCentre(const Layout& layout, Move move, SwapKind kind) {
    if (kind == SwapKind::LINE_CRASHERS || kind == SwapKind::BOMBS)
        return move.touched;
    const Special lead = kind == SwapKind::LINE_CRASHER_AND_BOMB ? Special::BOMB : Special::CROSS_FIRE;
    return layout[move.touched].special == lead ? move.touched : move.selected;
}

std::vector<Sweep> combinationSweeps(Cell centre, Move move, SwapKind kind) {
    if (kind == SwapKind::BOMBS)
        return {};
    if (kind == SwapKind::LINE_CRASHERS)
        return {{BAND_TIMES[0], Axis::ROW, centre}, {BAND_TIMES[0], Axis::COLUMN, centre}};

    const bool bothWays = kind == SwapKind::CROSS_FIRE_AND_CROSS_FIRE_OR_BOMB;
    const Axis axis = bothWays || move.selected.line == move.touched.line ? Axis::ROW : Axis::COLUMN;
    std::vector<Sweep> sweeps;
    for (int index = 0; index < std::ssize(BAND_TIMES); ++index) {
        sweeps.push_back(bandSweepOf(centre, axis, index));
        if (bothWays || (kind == SwapKind::LINE_CRASHER_AND_CROSS_FIRE && index == BAND_MIDDLE))
            sweeps.push_back(bandSweepOf(centre, across(axis), index));
    }
    std::erase_if(sweeps, [](const Sweep& sweep) { return !sweep.origin.onBoard(); });
    return sweeps;
}

std::vector<Cell> upperSnake() {
    std::vector<Cell> cells;
    cells.reserve(UPPER_SNAKE_LENGTH);
    for (int index = 0; index < UPPER_SNAKE_LENGTH; ++index)
        cells.push_back(snakeCell(index));
    return cells;
}

std::vector<Cell> lowerSnake() {
    std::vector<Cell> cells;
    for (int index = CELL_COUNT - 1; index >= UPPER_SNAKE_LENGTH; --index)
        cells.push_back(snakeCell(index));
    return cells;
}
