/*
 * Builds sounds from simple waves, described by a %%synth line. parseSynthLayer reads the wave and
 * its name=value settings and checks them together. synthesize then strikes the layer as often as
 * asked, with strike computing each sample from wave, filters and envelope, and mixes the strikes
 * into one sound. All randomness comes from one generator per layer with a seed taken from the
 * layer's times, so the same layer gives the same samples.
 */
#include "bake/audio/synth.h"

#include "bake/audio/words.h"
#include "bake/driver/files.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake::audio {
namespace {

using Wave = SynthLayer::Wave;
constexpr double TURN = 2 * std::numbers::pi;
// Keeps the filter's tangent well below half the sample rate, 22050 Hz, where it grows without
// bound.
constexpr double HIGHEST_FREQUENCY = 16000;
constexpr double BELL_OVERTONE = 2.76;
constexpr double SCATTER_TIMING = 0.4;
constexpr double SCATTER_PAN = 0.4;

constexpr Named<Wave> WAVES[] = {{"sine", Wave::SINE},     {"triangle", Wave::TRIANGLE}, {"saw", Wave::SAW},
                                 {"square", Wave::SQUARE}, {"bell", Wave::BELL},         {"noise", Wave::NOISE}};

// Settings are stored through member pointers, so a new one needs just a table entry. These take
// one or more frequencies joined by '>'.
constexpr Named<SynthLayer::Sweep SynthLayer::*> SWEEPS[] = {
    {"hz", &SynthLayer::pitch}, {"band", &SynthLayer::bandPass}, {"low", &SynthLayer::lowPass}};

constexpr Named<double SynthLayer::*> NUMBERS[] = {
    {"q", &SynthLayer::resonance},       {"at", &SynthLayer::start},
    {"len", &SynthLayer::length},        {"attack", &SynthLayer::attack},
    {"decay", &SynthLayer::decay},       {"db", &SynthLayer::decibels},
    {"vibrato", &SynthLayer::vibrato},   {"depth", &SynthLayer::vibratoSemitones},
    {"tremolo", &SynthLayer::tremolo},   {"times", &SynthLayer::repeats},
    {"every", &SynthLayer::interval},    {"climb", &SynthLayer::climbSemitones},
    {"fade", &SynthLayer::fadeDecibels}, {"scatter", &SynthLayer::scatterSemitones},
};

/// Numbers from -1 to 1. The standard's distributions differ between libraries; its engines do not.
class Chance {
public:
    explicit Chance(size_t seed) : m_engine(seed) {}
    // The engine's 0 maps to -1 and its maximum to 1.
    double next() { return 2.0 * m_engine() / std::mt19937::max() - 1; }

private:
    std::mt19937 m_engine;
};

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    void feed(double input, double frequency, double resonance) {
        const double g = std::tan(TURN / 2 * std::min(frequency, HIGHEST_FREQUENCY) / SAMPLE_RATE);
        // The order counts: the band output needs both old states, the low output needs the new
        // band and the old low state, and only then may the states move on. A higher resonance
        // lessens the damping and sharpens the band.
        m_band = (m_bandState + g * (input - m_lowState)) / (1 + g * (g + 1 / resonance));
        m_low = m_lowState + g * m_band;
        m_bandState = 2 * m_band - m_bandState;
        m_lowState = 2 * m_low - m_lowState;
    }
    double band() const { return m_band; }
    double low() const { return m_low; }

private:
    double m_band = 0;
    double m_low = 0;
    double m_bandState = 0;
    double m_lowState = 0;
};

double ratioOf(double semitones) {
    return std::exp2(semitones / 12);
}

double frequencyAt(const SynthLayer::Sweep& sweep, double progress) {
    // The points are spread evenly over the sound and joined by equal ratios, as pitch is heard.
    // 400>100 is at 200 halfway, not 250. A single point stays constant, because `to` is then 0 as
    // well. The sweep must have a point, and frequencies must be above 0 for the ratio.
    const double place = progress * (sweep.size() - 1);
    const size_t from = place;
    const size_t to = std::min(from + 1, sweep.size() - 1);
    return sweep[from] * std::pow(sweep[to] / sweep[from], place - from);
}

double waveAt(Wave wave, double turns, double envelope, Chance& chance) {
    const double phase = turns - std::floor(turns);
    switch (wave) {
    case Wave::SINE:
        return std::sin(TURN * phase);
    case Wave::TRIANGLE:
        return 4 * std::abs(phase - 0.5) - 1;
    case Wave::SAW:
        return 2 * phase - 1;
    case Wave::SQUARE:
        return phase < 0.5 ? 1 : -1;
    case Wave::BELL:
        // The overtone uses `turns` and not `phase`, because 2.76 is no whole number and it would
        // jump whenever the phase wraps. Its extra envelope factor makes it die away faster than
        // the base tone.
        return std::sin(TURN * phase) + 0.6 * envelope * std::sin(TURN * turns * BELL_OVERTONE);
    case Wave::NOISE:
        break;
    }
    return chance.next();
}

double envelopeAt(const SynthLayer& layer, double time) {
    // An attack of 0 skips the first branch and its division. The second one's divisor is above 0,
    // since parseSynthLayer keeps the attack below the length. With a decay of 2, half the
    // remaining time leaves a quarter of the level.
    const double swell = time < layer.attack
                             ? time / layer.attack
                             : std::pow((layer.length - time) / (layer.length - layer.attack), layer.decay);
    // Without tremolo the cosine is 1 and so is this factor; with it the level swings between 1
    // and 0.1.
    return swell * (0.55 + 0.45 * std::cos(TURN * layer.tremolo * time));
}

Samples strike(const SynthLayer& layer, double semitones, Chance& chance) {
    Samples samples(framesIn(layer.length));
    Filter bandPass;
    Filter lowPass;
    double turns = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = secondsOf(i);
        const double progress = time / layer.length;
        const double bend = ratioOf(semitones + layer.vibratoSemitones * std::sin(TURN * layer.vibrato * time));
        const double envelope = envelopeAt(layer, time);
        // Turns are summed step by step and not computed as frequency times time, so the wave runs
        // on smoothly while its pitch moves.
        turns += frequencyAt(layer.pitch, progress) * bend / SAMPLE_RATE;
        double value = waveAt(layer.wave, turns, envelope, chance);
        if (!layer.bandPass.empty()) {
            // The filters take the same bend as the pitch, so they follow the note through climb,
            // scatter and vibrato.
            bandPass.feed(value, frequencyAt(layer.bandPass, progress) * bend, layer.resonance);
            value = bandPass.band();
        }
        if (!layer.lowPass.empty()) {
            lowPass.feed(value, frequencyAt(layer.lowPass, progress) * bend, 1);
            value = lowPass.low();
        }
        // The envelope comes after the filters, so their ringing fades with the note.
        samples[i].left = samples[i].right = value * envelope;
    }
    return samples;
}

void readSetting(SynthLayer& layer, const std::string& word, const Location& where) {
    const std::vector<std::string> halves = split(word, '=');
    if (halves.size() != 2)
        throw Error(where, "expected name=value, not \"" + word + "\"");
    for (const auto& [name, sweep] : SWEEPS) {
        if (name != halves[0])
            continue;
        (layer.*sweep).clear();
        // The old points are cleared first, so the setting replaces the sweep and does not extend
        // it.
        for (const std::string& frequency : split(halves[1], '>'))
            if ((layer.*sweep).emplace_back(numberOf(frequency, where)) <= 0)
                throw Error(where, "a frequency must be above 0");
        return;
    }
    layer.*lookUp(NUMBERS, halves[0], "setting", where) = numberOf(halves[1], where);
}

} // namespace

SynthLayer parseSynthLayer(const std::vector<std::string>& words, const Location& where) {
    SynthLayer layer{.wave = lookUp(WAVES, words.at(0), "wave", where)};
    for (size_t i = 1; i < words.size(); ++i)
        readSetting(layer, words[i], where);
    // Checked after all settings are read, because they may come in any order. Passing this also
    // means that the length is above 0, and strike divides by it.
    if (layer.attack < 0 || layer.attack >= layer.length)
        throw Error(where, "the attack must lie within the length");
    if (layer.start < 0 || layer.interval < 0 || layer.decay <= 0 || layer.resonance <= 0 || layer.repeats < 1)
        throw Error(where, "at, every, decay, q or times is too small");
    return layer;
}

Samples synthesize(const SynthLayer& layer) {
    Chance chance(framesIn(layer.start + layer.length));
    const double scattered = layer.scatterSemitones > 0 ? 1 : 0;
    Samples mix;
    for (int i = 0; i < layer.repeats; ++i) {
        // Numbers are drawn even when scatter is 0 and their effect is nil, so turning scatter on
        // leaves the layer's noise unchanged. The separate statements fix the order of the draws.
        const double semitones = i * layer.climbSemitones + layer.scatterSemitones * chance.next();
        // The first strike falls exactly on the start. A scattered one moves by up to 0.4
        // intervals: strike 2 lands between 1.6 and 2.4, so strikes never change places or begin
        // before the start.
        const double beats = i == 0 ? 0 : i + scattered * SCATTER_TIMING * chance.next();
        const double pan = scattered * SCATTER_PAN * chance.next();
        mixInto(mix, strike(layer, semitones, chance), gainOf(i * layer.fadeDecibels),
                framesIn(layer.start + beats * layer.interval), pan);
    }
    // Scales the finished mix, so the layer's decibels set the peak of all strikes together.
    amplify(mix, gainOf(layer.decibels) / peak(mix));
    return mix;
}

} // namespace bake::audio
