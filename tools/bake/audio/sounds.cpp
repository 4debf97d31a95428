/*
 * Plans and produces the finished sound files. planSounds adds one task per score, and the task
 * renders the score, encodes it once and puts the same bytes into each of its folders. render
 * records the melody, sets the parts against it, adds the synth layers, then folds or trims the
 * result and brings it to the loudness of its kind. The checks come just before the limiter, and a
 * sound that fails them throws an error at its source line.
 */
#include "bake/audio/sounds.h"

#include "bake/audio/midi.h"
#include "bake/audio/ogg.h"
#include "bake/driver/files.h"

#include <cmath>
#include <fmt/core.h>

namespace bake {
namespace audio {
namespace {

// Goes into every sound's key, so raising it changes all keys even where the text is the same.
// Raise it when a change here alters the sound.
constexpr int RECIPE_VERSION = 2;

/// What a kind of sound is held to.
struct Standard {
    // The target for loudness(), where 0 dB stands for 1. Music at -21 dB aims at about 0.089; a
    // score's own level is added to this.
    double decibels;
    double measuredShare; ///< Music is judged by its louder half, an effect by its loudest moment.
    double shortestSeconds;
    double longestSeconds;
    double longestSilence;
};
constexpr Standard MUSIC{-21, 0.5, 10, 90, 1};
// The share of 0 makes loudness() use a single window of a tenth of a second.
constexpr Standard EFFECT{-16, 0, 0.03, 6, 1.5};

constexpr int FEWEST_BARS = 16;
constexpr double INAUDIBLE = 1e-5;
constexpr double HIGHEST_PEAK = 1.6;                        // Beyond this the limiter is heard.
constexpr double PART_PANS[] = {0, -0.3, 0.3, 0.15, -0.15}; // The bass comes first, in the middle.

Performance play(const std::vector<SourceLine>& abc, const Location& where) {
    Performance performance = perform(abcToMidi(abc, where.file));
    // Stops silent recordings before the callers divide by their loudness.
    if (peak(performance.samples) < INAUDIBLE)
        throw Error(where, "this plays nothing");
    return performance;
}

/// Instruments that take turns at the melody are brought to one loudness.
Performance playMelody(const Score& score) {
    constexpr double SHARE_OF_A_TURN = 0.15;
    // Every lead's recording covers the whole tune and is silent outside its turns, so they can be
    // laid over each other from the start. Length and tempo are taken from this first one.
    Performance melody = play(melodyAbc(score, 0), score.source);
    const double first = loudness(melody.samples, SHARE_OF_A_TURN);
    for (int lead = 1; lead < score.leads; ++lead) {
        const Samples turn = play(melodyAbc(score, lead), score.source).samples;
        // With the first lead at 0.1 and this one at 0.05, it is doubled. Only the loudest 15
        // percent is measured, because a lead may rest for much of the tune.
        mixInto(melody.samples, turn, first / loudness(turn, SHARE_OF_A_TURN));
    }
    return melody;
}

/// Each part is played alone and measured, so that its level in the mix does not depend on its instrument.
void addParts(Samples& mix, const Score& score, double share) {
    // Measured before any part is added, so every part is set against the melody alone and their
    // order does not change their levels.
    const double melody = loudness(mix, share);
    for (size_t i = 0; i < score.parts.size(); ++i) {
        const Part& part = score.parts[i];
        const Samples samples = play(partAbc(score, part), {score.source.file, part.line}).samples;
        // A part at -6 dB that measures 0.2 against a melody of 0.1 gets 0.5 * 0.1 / 0.2, about
        // 0.25. The pans start over after the last one.
        mixInto(mix, samples, gainOf(part.decibels) * melody / loudness(samples, share), 0,
                PART_PANS[i % std::size(PART_PANS)]);
    }
}

double loopSecondsOfTune(const Score& score, const Performance& melody) {
    // Rounding makes the loop a whole number of bars even if the last event falls slightly off the
    // bar line: 63.9 quarters in 4/4 are 16 bars, or 32 s at 0.5 s per quarter.
    const int bars = std::lround(melody.quarters / score.quartersPerBar);
    if (bars < FEWEST_BARS)
        throw Error(score.source, fmt::format("{} bars; a tune has at least {}", bars, FEWEST_BARS));
    return bars * score.quartersPerBar * melody.secondsPerQuarter;
}

void check(const Samples& samples, const Standard& standard, const Location& where) {
    const double seconds = secondsOf(samples.size());
    if (seconds < standard.shortestSeconds || seconds > standard.longestSeconds)
        throw Error(where, fmt::format("lasts {:.2f} s, not {} to {}", seconds, standard.shortestSeconds,
                                       standard.longestSeconds));
    if (const double silence = longestSilence(samples); silence > standard.longestSilence)
        throw Error(where, fmt::format("is silent for {:.1f} s", silence));
    if (const double highest = peak(samples); highest > HIGHEST_PEAK)
        throw Error(where, fmt::format("would clip; lower its %%level by {:.0f} dB",
                                       std::ceil(20 * std::log10(highest / HIGHEST_PEAK))));
}

Outputs bakeScore(const Score& score) {
    const std::string bytes = encodeOgg(render(score));
    Outputs outputs;
    for (const std::string& folder : score.folders)
        outputs.push_back({folder + "/" + score.name + ".ogg", bytes});
    return outputs;
}

} // namespace

Samples render(const Score& score) {
    const Standard& standard = score.isMusic ? MUSIC : EFFECT;
    double loopSeconds = score.loopSeconds;
    Samples mix;
    if (score.hasNotes) {
        Performance melody = playMelody(score);
        // For music with notes the bars decide the loop and replace any %%loop value.
        if (score.isMusic)
            loopSeconds = loopSecondsOfTune(score, melody);
        mix = std::move(melody.samples);
        addParts(mix, score, standard.measuredShare);
        // Brings the played part to a peak of 1, so that a synth layer's decibels have a fixed
        // reference. Without notes the mix is still empty here.
        amplify(mix, 1 / peak(mix));
    }
    for (const SynthLayer& layer : score.layers)
        mixInto(mix, synthesize(layer), 1);

    // Folding comes before the loudness is measured, so the ringing added to the start is counted.
    if (loopSeconds > 0)
        foldLoop(mix, framesIn(loopSeconds));
    amplify(mix, gainOf(standard.decibels + score.decibels) / loudness(mix, standard.measuredShare));
    // A loop keeps its exact length, as cutting its end would break the seam.
    if (loopSeconds <= 0)
        trimTail(mix);
    // Must come before limit, which pulls every peak under its ceiling and would hide one that is
    // too high.
    check(mix, standard, score.source);
    limit(mix);
    return mix;
}

} // namespace audio

void planSounds(Plan& plan) {
    for (const std::string& file : plan.sources(".abc"))
        for (const audio::Score& score : audio::parseScores(file, readFile(file)))
            plan.add({score.source, Key("sound", audio::RECIPE_VERSION).add(score.text),
                      [score] { return audio::bakeScore(score); }});
}

} // namespace bake
