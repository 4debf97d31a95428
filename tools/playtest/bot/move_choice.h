#pragma once

#include "playtest/bot/forecast.h"

#include <optional>
#include <string>
#include <vector>

namespace playtest {

// An objective that is not reached yet.
struct Goal {
    // The name of the event that counts it.
    std::string kind;
    int target = 1;
    int left = 1;
    bool main = false;
};

// What the player is after.
struct Aims {
    std::vector<Goal> goals;
    // The share of the moves that remains; none in a level that is played against the clock.
    std::optional<double> movesShare;
    // The chapter items that fill the meter; 0 where it is hidden.
    int meterSize = 0;
    bool bonusGame = false;
};

// The possible move that serves the aims best; none on a dead board.
std::optional<Move> chooseMove(const BoardView& view, const Aims& aims);

} // namespace playtest
