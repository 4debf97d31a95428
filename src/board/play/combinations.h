#pragma once

#include "board/rules/moves.h"
#include "core/actor.h"

class Board;

// Fires two swapped line crashers, cross fires or bombs together.
class Combinations : public Actor<> {
public:
    explicit Combinations(Board& board) : m_board(board) {}

    // Each spends the move, and takes the board until the blast has ended.
    void processLineCrashXLineCrash(Move move) { fire(move, SwapKind::LINE_CRASHERS); }
    void processLineCrashXBomb(Move move) { fire(move, SwapKind::LINE_CRASHER_AND_BOMB); }
    void processBombXBomb(Move move) { fire(move, SwapKind::BOMBS); }
    void processLineCrashXCrossfire(Move move) { fire(move, SwapKind::LINE_CRASHER_AND_CROSS_FIRE); }
    void processCrossfireXCrossfireOrBomb(Move move) { fire(move, SwapKind::CROSS_FIRE_AND_CROSS_FIRE_OR_BOMB); }

private:
    // The five differ only in their row of the recipes.
    void fire(Move move, SwapKind kind);

    Board& m_board;
};
