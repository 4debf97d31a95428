#pragma once

#include "board/rules/moves.h"
#include "core/actor.h"

class Board;
class Gem;

// Turns the touches that the gems report into selections, swaps and the targets of the in-game power-ups.
class BoardInput : public Actor<> {
public:
    explicit BoardInput(Board& board) : m_board(board) {}

    void setEnabled(bool on) { m_hearsTaps = m_hearsMoves = on; }
    // The start of play lets drags and forced swaps through, even while taps are off.
    void hearMoves() { m_hearsMoves = true; }
    // A tap on a gem at rest would now be acted on.
    bool takesTaps() const;

    // True only if the tap made the gem the selected one.
    bool gemClick(Gem& gem);
    // Taps the selected gem's neighbour in a direction of Constants.
    void moveGem(int direction);
    // A tutorial's swap, which is not put to any test.
    void directMoveGem(Move move);

    void setExplodeNextGem() { m_explodeNextGemSelected = true; }
    void setSpecialPowerup(bool armed) { m_specialPowerup = armed; }

private:
    bool hasMovesLeft() const;
    void strikeWithPowerupA(Gem& gem);
    void aimPowerupB(Gem& gem);
    void tryMove(Move move);
    void makeMove(Move move, SwapKind kind);
    void setOffBomb(Move move);
    void swap(Move move);
    void swapComplete();

    Board& m_board;
    bool m_hearsTaps = true;
    bool m_hearsMoves = false;
    bool m_explodeNextGemSelected = false;
    bool m_specialPowerup = false;
    // Swaps that have started and are not paid for yet.
    int m_swapsInFlight = 0;
};
