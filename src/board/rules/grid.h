#pragma once

#include "models/level/board_layout.h"

#include <array>
#include <cstdlib>

// A place on the board. Column 0 is at the left and line 0 at the bottom.
struct Cell {
    int column = 0;
    int line = 0;

    constexpr bool onBoard() const { return column >= 0 && column < BOARD_SIZE && line >= 0 && line < BOARD_SIZE; }
    constexpr Cell operator+(Cell step) const { return {column + step.column, line + step.line}; }
    constexpr Cell operator*(int times) const { return {column * times, line * times}; }
    constexpr bool operator==(const Cell&) const = default;
};

inline constexpr Cell BELOW{0, -1};
inline constexpr Cell TO_LEFT{-1, 0};
inline constexpr Cell ABOVE{0, 1};
inline constexpr Cell TO_RIGHT{1, 0};
inline constexpr Cell FOUR_SIDES[] = {BELOW, TO_LEFT, ABOVE, TO_RIGHT};

inline constexpr int LAST_INDEX = BOARD_SIZE - 1;
inline constexpr int CELL_COUNT = BOARD_SIZE * BOARD_SIZE;

// Column by column from the left, each from the bottom up.
inline constexpr auto ALL_CELLS = [] {
    std::array<Cell, CELL_COUNT> cells;
    for (int i = 0; i < CELL_COUNT; ++i)
        cells[i] = {i / BOARD_SIZE, i % BOARD_SIZE};
    return cells;
}();

inline int stepsBetween(Cell from, Cell to) {
    return std::abs(from.column - to.column) + std::abs(from.line - to.line);
}

enum class Axis { ROW, COLUMN };

constexpr Axis across(Axis axis) {
    return axis == Axis::ROW ? Axis::COLUMN : Axis::ROW;
}

// The step from a cell to the next of its row or column.
constexpr Cell stepAlong(Axis axis) {
    return axis == Axis::ROW ? TO_RIGHT : ABOVE;
}

// How far along its row or column a cell lies.
constexpr int indexAlong(Cell cell, Axis axis) {
    return axis == Axis::ROW ? cell.column : cell.line;
}

// The row or column through a cell, from the left or from the bottom.
constexpr std::array<Cell, BOARD_SIZE> cellsThrough(Cell cell, Axis axis) {
    std::array<Cell, BOARD_SIZE> cells;
    for (int i = 0; i < BOARD_SIZE; ++i)
        cells[i] = axis == Axis::ROW ? Cell{i, cell.line} : Cell{cell.column, i};
    return cells;
}

// One value for each cell. It iterates in the order of ALL_CELLS.
template <class T>
class Grid {
public:
    T& operator[](Cell cell) { return m_values.at(cell.column * BOARD_SIZE + cell.line); }
    const T& operator[](Cell cell) const { return m_values.at(cell.column * BOARD_SIZE + cell.line); }

    auto begin() { return m_values.begin(); }
    auto end() { return m_values.end(); }
    auto begin() const { return m_values.begin(); }
    auto end() const { return m_values.end(); }

    bool operator==(const Grid&) const = default;

private:
    std::array<T, CELL_COUNT> m_values{};
};
