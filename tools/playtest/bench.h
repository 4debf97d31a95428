#pragma once

#include "platform/options.h"

#include <iosfwd>

namespace playtest {

struct BenchSettings {
    // The boss level of the chapter with the most art.
    std::string level = "ChapterPan57";
    // Played first, in story order and in the same game, with a picture now and then.
    int levelsBefore = 0;
};

// Has the bot play a level twice, without drawing and with, and prints the figures as one JSON object. True if nothing
// was logged as an error.
bool bench(const platform::Options& options, const BenchSettings& settings, std::ostream& output);

} // namespace playtest
