#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Interleaved 16-bit samples in the machine's byte order.
struct Samples {
    int channels = 0;
    int rate = 0;
    std::vector<char> bytes;
};

// None for a file that is no Ogg Vorbis sound. Both are safe on any thread.
std::optional<Samples> decodeOgg(const std::string& nativeName);
std::optional<double> oggSeconds(const std::string& nativeName);
// Why these bytes are no whole Ogg Vorbis sound, decoded to their end; empty if they are one.
std::string oggFault(std::string_view bytes);

} // namespace platform
