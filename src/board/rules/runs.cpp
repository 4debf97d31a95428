/*
 * Finds stretches of like gems along rows and columns. findRuns scans the whole board and counts
 * just the ready gems, so a gem where two runs cross appears in both. stretchThrough grows outward
 * from one cell instead and pays no heed to readiness, and checkSimpleGemMatch asks it along both
 * axes.
 */
#include "board/rules/runs.h"

namespace {

void collectRuns(const Layout& layout, Cell first, Axis axis, std::vector<Run>& runs) {
    // The next start is the first cell past this stretch: kinds 2 2 2 5 give a run at index 0,
    // then a start at index 3.
    for (Run run{first, axis}; run.start.onBoard(); run.start = run.cell(run.length)) {
        const Piece& start = layout[run.start];
        const auto continues = [&](Cell cell) {
            return cell.onBoard() && layout[cell].ready && layout[cell].kind == start.kind;
        };
        run.length = 1;
        if (start.ready && GemIds::canMatch(start.kind))
            while (continues(run.cell(run.length)))
                ++run.length;
        if (run.length >= Run::SHORTEST)
            runs.push_back(run);
    }
}

// Rows from the bottom up, then columns from the left.
void checkLines(const Layout& layout, std::vector<Run>& runs) {
    for (Cell first : cellsThrough({0, 0}, Axis::COLUMN))
        collectRuns(layout, first, Axis::ROW, runs);
}

void checkColumn(const Layout& layout, std::vector<Run>& runs) {
    for (Cell first : cellsThrough({0, 0}, Axis::ROW))
        collectRuns(layout, first, Axis::COLUMN, runs);
}

} // namespace

bool Run::contains(Cell other) const {
    // The indices alone would also accept a cell on a parallel line, so cell(index) must lead back
    // to the same cell.
    const int index = indexAlong(other, axis) - indexAlong(start, axis);
    return index >= 0 && index < length && cell(index) == other;
}

std::vector<Run> findRuns(const Layout& layout) {
    std::vector<Run> runs;
    checkLines(layout, runs);
    checkColumn(layout, runs);
    return runs;
}

Run stretchThrough(const Layout& layout, Cell cell, Axis axis) {
    const GemKind kind = layout[cell].kind;
    const auto alike = [&](Cell other) {
        // A kind that cannot match is unlike even itself, which leaves its stretch at length 1.
        return other.onBoard() && layout[other].kind == kind && GemIds::canMatch(kind);
    };
    Run run{cell, axis, 1};
    for (; alike(run.cell(-1)); ++run.length)
        run.start = run.cell(-1);
    while (alike(run.cell(run.length)))
        ++run.length;
    return run;
}

bool checkSimpleGemMatch(const Layout& layout, Cell cell) {
    return stretchThrough(layout, cell, Axis::ROW).length >= Run::SHORTEST ||
           stretchThrough(layout, cell, Axis::COLUMN).length >= Run::SHORTEST;
}
