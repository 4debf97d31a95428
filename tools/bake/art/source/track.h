#pragma once

#include "bake/art/source/manifest.h"

namespace bake {

/// One property of one part over a motion's time, which runs from 0 to 1.
struct Track {
    enum class Channel { X, Y, TURN, SCALE, SCALE_X, SCALE_Y, ALPHA, SHOW };
    using Easing = double (*)(double);

    struct Keyframe {
        double time = 0;
        double value = 0;
        /// For SHOW: "on", "off", a variant, or "-" for the part's usual state.
        std::string choice;
        /// Shapes the way here from the keyframe before.
        Easing easing = nullptr;
    };

    struct Wave {
        double amplitude = 0;
        double cycles = 1;
        double phase = 0;
    };

    Location where;
    std::string part;
    Channel channel = Channel::X;
    /// The left twin of a pair moves the other way.
    bool mirrored = false;
    std::vector<Keyframe> keyframes;
    Wave wave;

    /// The value that leaves a part as it was drawn.
    double rest() const;
    double valueAt(double time) const;
    const std::string& choiceAt(double time) const;
};

/// Reads a line such as "armR r 0 -40 0 y ~2".
std::vector<Track> parseTracks(const Line& line);

} // namespace bake
