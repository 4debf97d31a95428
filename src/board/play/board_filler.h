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
    void initTable();
    void dropFirstGems();

    // The refill. On a busy board it does nothing: whatever ends the busy spell asks again.
    void updateTable();
    // In place of a refill that is already pending.
    void scheduleRefill(double seconds);
    // Sees to it that a refill follows.
    void gemExploded();

    void allowCascade(bool allow) { m_allowCascade = allow; }
    // For the next new gems: the one queued last goes first.
    void pushPowerUp(Special special) { m_powerupArray.push_back(special); }

private:
    // The pick lists of ordinary spawns and of the bonus game's.
    void createDictOdds();
    // The pick list in force, for a whole refill.
    const PickList& picksInForce() const;
    // With the kinds given, none that would make a run on arrival.
    GemKind generateGemType(const PickList& picks, std::span<const GemKind> neighbours) const;
    void bouncingGemsSound();
    void createGem(Cell cell, const StartCell& start);
    // Takes a gem out of the pool for the cell.
    Gem* createNewGem(Cell cell, const Arrival& arrival);
    // The special queued last, if any, for a gem of that kind that is being made.
    Special takeQueuedPowerup(GemKind newKind);
    void startFalls(const Grid<Arrival>& arrivals);

    Board& m_board;
    // Each knows its own length.
    PickList m_dictOdds;
    PickList m_dictOddsBonus;
    bool m_allowCascade = true;
    // The gems that stand in no cell, during a refill.
    std::vector<Gem*> m_sleepingGems;
    std::vector<Special> m_powerupArray;
    Handle<DelayedCall> m_refill;
};
