#pragma once

#include <string_view>

// Plays one looping tune at a time, cross-fading from each to the next, and any number of effects over it.
class SoundManager {
public:
    // `loops` counts the repeats after the first time.
    void playSfx(std::string_view name, int loops = 0);
    // Lowers the music to `volume`, and brings it back after `seconds`.
    void fadeMusic(double volume, double seconds);
    void stopSong();

    void suspendSounds();
    void unsuspendSounds();
};
