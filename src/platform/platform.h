#pragma once

#include <memory>

namespace platform {

struct Device;
struct Options;
struct Settings;
class Clock;
class Files;
class Http;
class Mixer;
class NetworkWatch;
class Notifications;
class Random;
class Window;

// The machine that the game runs on. There is one at a time, reached through current(). Each part has its own header.
class Platform {
public:
    enum class Kind {
        DESKTOP,
        // No window, no sound and nothing of the user's: time follows the frames, chance the seed (1 unless given), and
        // storage is a temporary folder unless one is given.
        SIMULATED,
    };

    Platform(Kind kind, const Options& options);
    ~Platform();

    bool simulated() const;
    const Options& options() const;
    // These two may be changed by a test before the game starts.
    Device& device();
    Settings& settings();

    Window& window();
    Files& files();
    Http& http();
    NetworkWatch& network();
    Clock& clock();
    Random& random();
    Mixer& mixer();
    Notifications& notifications();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

Platform& current();

// Gives the pages of freed memory back to the system, which otherwise counts them for the process until the heap
// uses them again. Worth doing once a screen's pictures have gone and before the next screen's load.
void returnFreedMemory();

} // namespace platform
