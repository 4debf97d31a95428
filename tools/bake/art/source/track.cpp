/*
 * Reads animation lines into tracks and works out a track's value or choice at a given time. A
 * line is split into channels, each word becomes a keyframe, an easing or a wave, and missing
 * times are filled in once a channel's keyframes are complete. The evaluators rely on that: they
 * expect at least one keyframe and times in rising order. Mirroring is only marked while reading
 * and applied when a value is computed.
 */
#include "bake/art/source/track.h"

#include "bake/driver/files.h"

#include <algorithm>

namespace bake {
namespace {

using Channel = Track::Channel;
constexpr double PI = std::numbers::pi;

const std::map<std::string, Channel> CHANNELS{
    {"x", Channel::X},        {"y", Channel::Y},        {"r", Channel::TURN},  {"s", Channel::SCALE},
    {"sx", Channel::SCALE_X}, {"sy", Channel::SCALE_Y}, {"a", Channel::ALPHA}, {"show", Channel::SHOW},
};

// Each function maps the fraction of the gap that has passed to the fraction of the change. "back"
// and "elastic" go beyond 1 on the way, and "hold" stays at 0, so the value jumps when the next
// keyframe is reached.
const std::map<std::string, Track::Easing> EASINGS{
    {"smooth", [](double t) { return (1 - std::cos(t * PI)) / 2; }},
    {"linear", [](double t) { return t; }},
    {"in", [](double t) { return t * t; }},
    {"out", [](double t) { return t * (2 - t); }},
    {"hold", [](double) { return 0.0; }},
    {"back", [](double t) { return 1 + 2.7 * std::pow(t - 1, 3) + 1.7 * std::pow(t - 1, 2); }},
    {"elastic", [](double t) { return 1 - std::pow(1 - t, 3) * std::cos(t * 5 * PI); }},
    {"bounce", [](double t) { return 1 - std::pow(1 - t, 2) * std::abs(std::cos(t * t * 3.5 * PI)); }},
};

constexpr double UNTIMED = -1;

/// Keyframes without a time share the gap between their timed neighbours evenly. Each choice of a SHOW track gets a
/// share of its own, while the last value of any other track lies on the end.
void spreadTimes(Track& track) {
    std::vector<Track::Keyframe>& keys = track.keyframes;
    // The extra keyframe at 1 repeats the last choice, so three choices start at 0, 1/3 and 2/3,
    // while three plain values lie at 0, 0.5 and 1.
    if (track.channel == Channel::SHOW)
        keys.push_back({1, 0, keys.back().choice});
    if (keys.front().time == UNTIMED)
        keys.front().time = 0;
    if (keys.back().time == UNTIMED)
        keys.back().time = 1;
    for (size_t from = 0, to = 1; to < keys.size(); ++to) {
        if (keys[to].time == UNTIMED)
            continue;
        if (keys[to].time < keys[from].time || keys[to].time > 1)
            throw Error(track.where, "times must rise from 0 to 1");
        for (size_t i = from + 1; i < to; ++i)
            keys[i].time = std::lerp(keys[from].time, keys[to].time, double(i - from) / double(to - from));
        from = to;
    }
}

void addValue(Track& track, const std::string& word, Track::Easing easing) {
    // A wave is stored beside the keyframes and adds none, so "~2" means amplitude 2, one cycle
    // and no phase.
    if (word.starts_with('~')) {
        const std::vector<double> wave = parseNumbers(word.substr(1), 1, 3, track.where);
        track.wave = {wave[0], wave.size() > 1 ? wave[1] : 1, wave.size() > 2 ? wave[2] : 0};
        return;
    }
    const std::vector<std::string> pieces = split(word, '@');
    Track::Keyframe key{.time = pieces.size() > 1 ? parseNumber(pieces[1], track.where) : UNTIMED, .easing = easing};
    if (track.channel == Channel::SHOW)
        key.choice = pieces[0];
    else
        key.value = parseNumber(pieces[0], track.where);
    track.keyframes.push_back(key);
}

std::vector<Track> parseChannels(const Line& line) {
    std::vector<Track> tracks;
    Track::Easing easing = nullptr;
    for (const std::string& word : line.words) {
        if (CHANNELS.contains(word)) {
            tracks.push_back({.where = line.where, .channel = CHANNELS.at(word)});
            // Each channel starts out smooth again. An easing word then holds for the values after
            // it, until another easing or channel.
            easing = EASINGS.at("smooth");
        } else if (tracks.empty()) {
            // On a show channel an easing word falls through and is read as a choice, so a variant
            // may be called "in" or "out".
            throw Error(line.where, "expected x, y, r, s, sx, sy, a or show, not '" + word + "'");
        } else if (EASINGS.contains(word) && tracks.back().channel != Channel::SHOW) {
            easing = EASINGS.at(word);
        } else {
            addValue(tracks.back(), word, easing);
        }
    }
    for (Track& track : tracks) {
        // A channel with nothing but a wave swings around its rest value.
        if (track.keyframes.empty())
            track.keyframes.push_back({.value = track.rest(), .choice = "-"});
        spreadTimes(track);
    }
    return tracks;
}

} // namespace

double Track::rest() const {
    return channel == Channel::X || channel == Channel::Y || channel == Channel::TURN ? 0 : 1;
}

double Track::valueAt(double time) const {
    // Finds the first keyframe strictly later than the time. Before the first keyframe its value
    // holds, and after the last one that value holds.
    const auto next =
        std::find_if(keyframes.begin(), keyframes.end(), [&](const auto& key) { return key.time > time; });
    double value = next == keyframes.begin() ? next->value : std::prev(next)->value;
    if (next != keyframes.begin() && next != keyframes.end()) {
        const double start = std::prev(next)->time;
        // The gap cannot be zero, because next lies after the time and its predecessor does not.
        // Two keyframes at one time therefore make a jump.
        value = std::lerp(value, next->value, next->easing((time - start) / (next->time - start)));
    }
    value += wave.amplitude * std::sin(2 * PI * (time * wave.cycles + wave.phase));
    // Negates the wave along with the keyframes. Vertical movement, scale and alpha stay alike for
    // both twins.
    return mirrored && (channel == Channel::X || channel == Channel::TURN) ? -value : value;
}

const std::string& Track::choiceAt(double time) const {
    static const std::string USUAL = "-";
    // Searches backwards, so the later of two keyframes at one time wins.
    const auto key = std::find_if(keyframes.rbegin(), keyframes.rend(), [&](const auto& k) { return k.time <= time; });
    return key == keyframes.rend() ? USUAL : key->choice;
}

std::vector<Track> parseTracks(const Line& line) {
    line.allow(line.words.size(), "");
    line.word(1, "a channel and its values");
    std::vector<Track> tracks;
    for (const std::string& part : split(line.command, ',')) {
        for (Track track : parseChannels(line)) {
            track.part = replaceAll(part, "*", "R");
            tracks.push_back(track);
            // "arm*" yields a track for armR and then a mirrored copy for armL.
            if (part.ends_with('*')) {
                track.part = replaceAll(part, "*", "L");
                track.mirrored = true;
                tracks.push_back(track);
            }
        }
    }
    return tracks;
}

} // namespace bake
