#pragma once

#include "platform/options.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace playtest {

struct BenchSettings {
    // The boss level of the chapter with the most art.
    std::string level = "ChapterPan57";
    // Played first, in story order and in the same game, with a picture now and then.
    int levelsBefore = 0;
    // The still screens are measured in a window this much larger than the stage.
    double windowScale = 1080.0 / 1024;
    // Where the tutorial's presenter waits for the first move.
    std::string lessonLevel = "ChapterWonderland11";
    // Measures nothing but the still screens.
    bool stillsOnly = false;
    // Measures the still screens in a real window on the display, as a player's is, in place of one of its own buffer.
    bool realWindow = false;
    // What the bench was started with, less the program: the still screens are measured in a real window by the same
    // command in a process of its own, on a display of its own.
    std::vector<std::string> command;
    // Also prints the median and the 99th-percentile cascade frame, in milliseconds, and describes on the error stream
    // how the cascade frames were drawn and what the slowest of them touched.
    bool frameTimes = false;
    // Frames of the drawn level whose draw calls are made again, many times over with no game in between, to say on
    // the error stream what each costs the renderer: the fastest of them moves far less with the machine's other work
    // than a whole run does.
    std::vector<long> redrawnFrames;
    // Adds a line that says, for each part of the run, how large the process got and what textures it held then.
    bool memory = false;
    // The same, with where the memory lay at each peak: the heaps and the largest mappings. Slows the run.
    bool memoryDetail = false;
};

// Has the bot play a level twice, without drawing and with, and prints the figures as one JSON object. True if nothing
// was logged as an error.
bool bench(const platform::Options& options, const BenchSettings& settings, std::ostream& output);

} // namespace playtest
