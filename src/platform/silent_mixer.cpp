/*
 * Plays sounds by the clock alone: start() notes the seconds a voice has left, update() takes off
 * the time gone by and reports the end, and cameRound() counts finished passes.
 */
#include "platform/silent_mixer.h"

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/ogg_file.h"

namespace platform {

double SilentMixer::lengthOf(const Sound& sound) {
    // One call both looks up and inserts, so a file is measured once. One that cannot be decoded
    // stays at length 0, and unless endless ends at its first update.
    const auto [entry, isNew] = m_lengths.try_emplace(sound.nativeName());
    if (isNew) {
        const std::optional<double> seconds = oggSeconds(sound.nativeName());
        if (!seconds)
            logErrorOnce("Cannot decode the sound " + sound.nativeName());
        entry->second = seconds.value_or(0);
    }
    return entry->second;
}

void SilentMixer::start(const Voice& voice) {
    const double length = lengthOf(*voice.sound);
    // An endless voice counts down a single pass, which cameRound() tops up again.
    const int passes = voice.passes == ENDLESS ? 1 : voice.passes;
    m_progress.at(voice.slot) = {length * passes, m_clock.elapsedSeconds(), length};
}

bool SilentMixer::update(const Voice& voice) {
    Progress& progress = m_progress.at(voice.slot);
    const double now = m_clock.elapsedSeconds();
    if (!voice.paused)
        progress.secondsLeft -= now - progress.checkedAt;
    // Moved on even while paused, or the whole pause would be taken off at the next update.
    progress.checkedAt = now;
    return voice.passes != ENDLESS && progress.secondsLeft <= 0;
}

int SilentMixer::cameRound(const Voice& voice) {
    Progress& progress = m_progress.at(voice.slot);
    int rounds = 0;
    // With passes of 2 seconds and -3 left, this goes to -1, then 1: two rounds. A length of 0
    // would never get above zero, hence the guard.
    for (; progress.length > 0 && progress.secondsLeft <= 0; ++rounds)
        progress.secondsLeft += progress.length;
    return rounds;
}

} // namespace platform
