#pragma once

#include "board/rules/shuffle.h"
#include "core/actor.h"

class Board;

// Rescues a board that offers no move: by dealing its gems anew or, where no deal helps, by exploding some of them.
class Reshuffle : public Actor<> {
public:
    explicit Reshuffle(Board& board) : m_board(board) {}

    void tableBlocked();
    // From the banner until the gems set off.
    bool isRunning() const { return m_running; }

private:
    void blockedShuffle();
    void moveGems(const std::vector<ShuffleStep>& steps);
    void shuffleGemComplete();
    void blockedExplode();
    void awaitExplosions();

    Board& m_board;
    bool m_running = false;
};
