#pragma once

#include "bake/audio/samples.h"
#include "bake/driver/error.h"

#include <string>
#include <vector>

namespace bake::audio {

/// One layer of an effect that no instrument plays: a pop, a whoosh, a blast, an animal.
struct SynthLayer {
    enum class Wave { SINE, TRIANGLE, SAW, SQUARE, BELL, NOISE };
    /// Frequencies that are glided through, evenly spread over the layer's length.
    using Sweep = std::vector<double>;

    Wave wave = Wave::SINE;
    Sweep pitch{440};
    Sweep bandPass;
    Sweep lowPass;
    double resonance = 1.5;
    double start = 0;
    double length = 0.2;
    double attack = 0.003;
    double decay = 2; ///< The power of the falling envelope: below 1 it holds, above 3 it snaps.
    double decibels = 0;
    double vibrato = 0;
    double vibratoSemitones = 1;
    double tremolo = 0;
    double repeats = 1;
    double interval = 0.1;
    double climbSemitones = 0;   ///< From one repeat to the next.
    double fadeDecibels = 0;     ///< Likewise.
    double scatterSemitones = 0; ///< Also loosens the repeats' timing and spreads them from left to right.
};

/// Reads words such as {"noise", "len=0.3", "band=400>2000"}.
SynthLayer parseSynthLayer(const std::vector<std::string>& words, const Location& where);

/// The same layer always gives the same samples. They peak at the layer's level.
Samples synthesize(const SynthLayer& layer);

} // namespace bake::audio
