#pragma once

#include "platform/files.h"

#include <string>
#include <string_view>

// Reads a file of the game's content as the game will read it: a picture, a sound, an atlas, a skeleton, a particle
// effect, a level. A hotspot's login page or a file damaged on its way must not take the place of a good one.
namespace content_check {

enum class Reading {
    // Every picture decoded, for a file that has just come.
    WHOLE,
    // A picture's chunks and checksums, for a file that was stored whole, and might have been damaged since.
    QUICK,
};

// Why the bytes cannot be the file that they are to be; empty if they can.
std::string faultIn(const platform::Path& file, std::string_view bytes, Reading reading = Reading::WHOLE);

} // namespace content_check
