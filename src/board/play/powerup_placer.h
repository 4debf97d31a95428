#pragma once

#include "board/rules/piece.h"
#include "core/actor.h"

class Board;

// Puts the power-ups chosen before the level, and those picked up on the border, onto gems of the board.
class PowerupPlacer : public Actor<> {
public:
    explicit PowerupPlacer(Board& board) : m_board(board) {}

    // Each also wakes a pick-up of its kind on a corner of the border.
    void placePreGamePowerups();
    // A cell whose gem can take a special, and unless told otherwise is at rest.
    bool validatePowerupPosition(Cell cell, bool mustBeReady = true) const;
    // Waits until a gem rests in the cell. In column -1, or where that turns out to be an obstacle, a cell is drawn.
    void pushPowerUpDirect(Special special, Cell cell);

private:
    void pushAnywhere(Special special);
    std::optional<Cell> drawCell(bool topLineOnly) const;
    // A few random cells, and the first that can take a special.
    std::optional<Cell> drawCellByChance() const;

    Board& m_board;
};
