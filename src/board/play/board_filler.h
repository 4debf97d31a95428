#pragma once

#include "board/rules/pick_list.h"
#include "board/rules/refill.h"
#include "core/actor.h"

class Board;
class Gem;

// Gives the board its gems: the first 49, and after each explosion the same objects again as new ones.
class BoardFiller : public Actor<> {
public:
    explicit BoardFiller(Board& board);

    // The gems wait above the stage until they are dropped, line by line in a snake.
    void buildFirstBoard();
    void dropFirstGems();

    // The refill. On a busy board it does nothing: whatever ends the busy spell asks again.
    void updateTable();
    // In place of a refill that is already pending.
    void scheduleRefill(double seconds);
    // Sees to it that a refill follows.
    void gemExploded();

    void allowCascade(bool allow) { m_allowCascade = allow; }
    // For the next new gems: the one queued last goes first.
    void queuePowerup(Special special) { m_powerupArray.push_back(special); }

private:
    void createGem(Cell cell, const StartCell& start);
    Gem* recycle(std::vector<Gem*>& pool, Cell cell, const Arrival& arrival);
    // The special queued last, if any, for a gem of that kind that is being made.
    Special takeQueuedPowerup(GemKind newKind);
    void startFalls(const Grid<Arrival>& arrivals);

    Board& m_board;
    PickList m_picks;
    PickList m_bonusPicks;
    bool m_allowCascade = true;
    std::vector<Special> m_powerupArray;
    Handle<DelayedCall> m_refill;
};
