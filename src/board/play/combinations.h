#pragma once

#include "board/rules/moves.h"
#include "core/actor.h"

class Board;

// Fires two swapped line crashers, cross fires or bombs together.
class Combinations : public Actor<> {
public:
    explicit Combinations(Board& board) : m_board(board) {}

    // Spends the move, and takes the board until the blast has ended.
    void fire(Move move, SwapKind kind);

private:
    Board& m_board;
};
