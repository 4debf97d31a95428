/*
 * Measures and reshapes stereo sound held in memory. Lengths are counted in frames, with framesIn
 * and secondsOf converting to and from seconds, and gains are plain factors, which gainOf derives
 * from decibels. The editing functions change their argument in place and keep no state between
 * calls.
 */
#include "bake/audio/samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake::audio {
namespace {

constexpr size_t LOUDNESS_WINDOW = SAMPLE_RATE / 10;
constexpr double BASS_FOLLOWING = 0.014; // A one-pole filter at about 100 Hz.
constexpr float SILENCE = 0.002f;
constexpr size_t TAIL_FADE = SAMPLE_RATE / 50;
constexpr float LIMITER_KNEE = 0.55f;
constexpr float LIMITER_CEILING = 0.8f;

// The louder channel decides, so a sound on one side only is not taken for silence.
float height(Frame frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

// Leaves values up to the knee alone and bends larger ones towards the ceiling without reaching
// past it. For 0.8 the excess is 0.25 and the room 0.25, which gives 0.55 + 0.25 * tanh(1), about
// 0.74. The curve leaves the knee with slope 1, so there is no kink.
float rounded(float value) {
    constexpr float ROOM = LIMITER_CEILING - LIMITER_KNEE;
    const float excess = std::abs(value) - LIMITER_KNEE;
    return excess <= 0 ? value : std::copysign(LIMITER_KNEE + ROOM * std::tanh(excess / ROOM), value);
}

} // namespace

size_t framesIn(double seconds) {
    return std::lround(seconds * SAMPLE_RATE);
}

double secondsOf(size_t frames) {
    return static_cast<double>(frames) / SAMPLE_RATE;
}

// 20 dB gives 10, 0 dB gives 1 and -6 dB about 0.5.
double gainOf(double decibels) {
    return std::pow(10, decibels / 20);
}

double peak(const Samples& samples) {
    float highest = 0;
    for (Frame frame : samples)
        highest = std::max(highest, height(frame));
    return highest;
}

double loudness(const Samples& samples, double share) {
    // The extra window takes the remainder and keeps the list from being empty, so empty input
    // yields 0. One second makes 11 windows.
    std::vector<double> windows(samples.size() / LOUDNESS_WINDOW + 1);
    double bass = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double middle = (samples[i].left + samples[i].right) / 2;
        bass += (middle - bass) * BASS_FOLLOWING;
        // `bass` trails the signal slowly, so subtracting it takes out the low frequencies before
        // squaring.
        windows[i / LOUDNESS_WINDOW] += (middle - bass) * (middle - bass) / LOUDNESS_WINDOW;
    }
    std::sort(windows.begin(), windows.end(), std::greater<>());
    // With 11 windows a share of 0.5 keeps the loudest 5; a share of 0 keeps just the loudest one.
    windows.resize(std::max<size_t>(1, windows.size() * share));
    return std::sqrt(std::accumulate(windows.begin(), windows.end(), 0.0) / windows.size());
}

double longestSilence(const Samples& samples) {
    size_t longest = 0;
    size_t current = 0;
    for (Frame frame : samples) {
        current = height(frame) < SILENCE ? current + 1 : 0;
        longest = std::max(longest, current);
    }
    return secondsOf(longest);
}

void amplify(Samples& samples, double gain) {
    for (Frame& frame : samples) {
        frame.left *= gain;
        frame.right *= gain;
    }
}

void mixInto(Samples& mix, const Samples& part, double gain, size_t offset, double pan) {
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (size_t i = 0; i < part.size(); ++i) {
        // A pan of 0.3 scales left by 0.7 and right by 1.3; the middle leaves both at the plain
        // gain.
        mix[offset + i].left += part[i].left * gain * (1 - pan);
        mix[offset + i].right += part[i].right * gain * (1 + pan);
    }
}

void foldLoop(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) {
        // With a length of 100, frame 230 is added to frame 30. Writes stay below `length` and
        // reads at or above it, so no frame is added twice.
        samples[i % length].left += samples[i].left;
        samples[i % length].right += samples[i].right;
    }
    // This also pads a sound shorter than the loop with silence.
    samples.resize(length);
}

void trimTail(Samples& samples) {
    while (!samples.empty() && height(samples.back()) < SILENCE)
        samples.pop_back();
    // Runs backwards from the last frame, which gets gain 0; 441 frames earlier the gain is 0.5. A
    // sound that was silent throughout is empty by now.
    for (size_t i = 0; i < std::min(TAIL_FADE, samples.size()); ++i) {
        Frame& frame = samples[samples.size() - 1 - i];
        const float gain = static_cast<float>(i) / TAIL_FADE;
        frame = {frame.left * gain, frame.right * gain};
    }
}

void limit(Samples& samples) {
    for (Frame& frame : samples)
        frame = {rounded(frame.left), rounded(frame.right)};
}

} // namespace bake::audio
