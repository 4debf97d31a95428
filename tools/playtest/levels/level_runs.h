#pragma once

#include "playtest/levels/level_run.h"

#include <iosfwd>

namespace playtest {

// Which levels to play, and how often.
struct LevelRuns {
    std::string prefix;
    int seeds = 1;
    uint64_t firstSeed = 1;
    // Games played at once; 0 for one on each core.
    int jobs = 0;
    RunSettings settings;
};

// Plays each game in a process of its own, so that a crash is one more error. Prints a JSON object for each level, in
// playing order, and names the seed of every game that went wrong. True if none did.
bool playLevels(const platform::Options& options, const LevelRuns& runs, std::ostream& output);

} // namespace playtest
