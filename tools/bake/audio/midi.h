#pragma once

#include "bake/audio/score.h"

namespace bake::audio {

/// Runs abc2midi. Even its warnings, such as a bar of the wrong length, are errors at their line of `file`.
std::string abcToMidi(const std::vector<SourceLine>& abc, const std::string& file);

struct Performance {
    Samples samples; ///< With the last notes ringing out.
    double quarters;
    double secondsPerQuarter;
};

Performance perform(const std::string& midi);

} // namespace bake::audio
