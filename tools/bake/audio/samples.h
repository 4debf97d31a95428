#pragma once

#include <cstddef>
#include <vector>

namespace bake::audio {

constexpr int SAMPLE_RATE = 44100;

struct Frame {
    float left = 0;
    float right = 0;
};
using Samples = std::vector<Frame>;

size_t framesIn(double seconds);
double secondsOf(size_t frames);
double gainOf(double decibels);

double peak(const Samples& samples);

/// The root mean square of the loudest `share` of the sound, at least a tenth of a second. The deep bass counts for
/// little, as it does for the ear.
double loudness(const Samples& samples, double share);

/// In seconds.
double longestSilence(const Samples& samples);

void amplify(Samples& samples, double gain);

/// Lengthens `mix` as needed. `pan` runs from -1, left, to 1.
void mixInto(Samples& mix, const Samples& part, double gain, size_t offset = 0, double pan = 0);

/// Adds what rings on beyond `length` to the beginning, so that the end runs into the start without a seam.
void foldLoop(Samples& samples, size_t length);

/// Cuts off an inaudible tail and fades the cut.
void trimTail(Samples& samples);

/// Rounds off the peaks, leaving the headroom that a lossy encoder needs.
void limit(Samples& samples);

} // namespace bake::audio
