#pragma once

#include "board/rules/piece.h"

#include <vector>

// Three or more gems of one kind in a row or column, counted from the left or from the bottom.
struct Run {
    static constexpr int SHORTEST = 3;
    static constexpr int FOR_LINE_CRASHER = 4;
    static constexpr int FOR_HYPER_STAR = 5;

    Cell start;
    Axis axis = Axis::ROW;
    int length = 0;

    Cell cell(int index) const { return start + stepAlong(axis) * index; }
    Cell middle() const { return cell(length / 2); }
    bool contains(Cell other) const;

    bool operator==(const Run&) const = default;
};

// The runs among the gems at rest: those of the rows from the bottom up, then those of the columns from the left.
std::vector<Run> findRuns(const Layout& layout);

// The stretch of like gems through a cell, whether they rest or not. It may be too short to be a run.
Run stretchThrough(const Layout& layout, Cell cell, Axis axis);
bool checkSimpleGemMatch(const Layout& layout, Cell cell);
