#pragma once

#include "board/rules/piece.h"
#include "core/actor.h"

class Board;
class Gem;

// The board's side of a level's end: the last hurrah, which fires the specials left, and the way to the summary.
class EndOfPlay : public Actor<> {
public:
    explicit EndOfPlay(Board& board) : m_board(board) {}

    // Fires one special and comes back for the next. With none left it sends TRIGGER_GAME_FINISH.
    void playLastHurrah();
    void callLastHurrah();
    void hyperStarEnded();

    // Freezes the gems, waits for the walker, collects the border's coins and asks for the summary.
    void gameFinished();

private:
    Gem* nextToFire() const;
    // A random gem that carries the special and has not started to explode.
    Gem* checkForPowerup(Special special) const;
    Gem* getFirstNormalGem() const;
    void fire(Gem& gem);
    void settle();
    void checkBorderCharacter();

    Board& m_board;
    bool m_lastHurrahActive = false;
};
