#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace CLI {
class App;
}

namespace platform {

// How the game was started. An empty text leaves the choice to the platform.
struct Options {
    // "tablet" or "phone": the screen that is reported.
    std::string device = "tablet";
    // "Android" in it is what turns the back key on.
    std::string maker = "Android desktop";
    std::string language;
    // The baked content, with app/ and packages/ in it.
    std::string contentFolder;
    std::string storageFolder;
    std::string settingsFile;
    // Points all hosts at one place.
    std::string server;
    bool packages = true;
    // Lists the fifth book, which the shipped configuration leaves out.
    bool allBooks = false;
    std::optional<uint64_t> seed;
    // Also prints what only someone working on the game needs, as a debug build does.
    bool developerNotes = false;
    // A simulated machine whose every frame will be drawn loads pictures ahead, as a real one does.
    bool watched = false;
    // A simulated machine shows its frames in a window on the display, as a player's does, to measure what that costs.
    bool realWindow = false;
};

// Teaches a command line the flags that the game and the playtests share. The languages are the game's codes.
void addFlags(CLI::App& commandLine, Options& options, std::span<const char* const> languages);

} // namespace platform
