#pragma once

#include "platform/options.h"

#include <array>
#include <string>

namespace playtest {

// How a level is to be played.
struct RunSettings {
    bool monkey = false;
    // Replaces the level's board with one that the seed strews with obstacles and specials.
    bool obstacles = false;
    // Meets the level as a new player does, with its storyboard and its tutorial.
    bool firstVisit = false;
    // Draws every frame as the window does, again only where it changed, and fails where that differs from the frame
    // drawn whole.
    bool redraws = false;
};

// How one play of a level went. Plain bytes, so that a process can hand it to its parent.
struct RunResult {
    bool won = false;
    std::array<bool, 3> objectives{};
    bool stalled = false;
    int errors = 0;
    long frames = 0;
};

// Starts a game of its own and has the bot play one level up to its summary. What goes wrong is logged.
RunResult runLevel(const platform::Options& options, const std::string& levelId, const RunSettings& settings);

} // namespace playtest
