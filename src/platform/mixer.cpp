/*
 * Keeps the list of playing voices, oldest first, and leaves the sounding itself to start, adjust,
 * halt, update and cameRound. Callers hold a channel number, which find looks up anew each time,
 * so a number whose voice has ended is simply ignored.
 */
#include "platform/mixer.h"

#include "platform/files.h"

#include <algorithm>

namespace platform {

Sound::Sound(std::string nativeName) : m_nativeName(std::move(nativeName)) {}

std::string Sound::name() const {
    return Path{.relative = m_nativeName}.baseName();
}

std::optional<Mixer::Channel> Mixer::play(SoundHandle sound, int passes, double volume, std::function<void()> onEnd) {
    // Sounds that end may not take the last KEPT_FOR_ENDLESS channels: with 8 channels and 2 kept,
    // a seventh voice must be endless.
    const size_t free = passes == ENDLESS ? CHANNEL_COUNT : CHANNEL_COUNT - KEPT_FOR_ENDLESS;
    if (!sound || m_voices.size() >= free)
        return std::nullopt;
    // The lowest slot not in use: with 0, 1 and 3 taken it is 2. Fewer voices than channels keeps
    // it below CHANNEL_COUNT.
    int slot = 0;
    while (std::ranges::find(m_voices, slot, &Voice::slot) != m_voices.end())
        ++slot;
    const Playing playing{++m_lastChannel, std::move(sound), passes, std::clamp(volume, 0.0, 1.0), false};
    start(m_voices.emplace_back(Voice{playing, std::move(onEnd), slot}));
    if (observer)
        observer(playing);
    return playing.channel;
}

Mixer::Voice* Mixer::find(Channel channel) {
    const auto found = std::ranges::find(m_voices, channel, &Voice::channel);
    return found == m_voices.end() ? nullptr : &*found;
}

void Mixer::setVolume(Channel channel, double volume) {
    if (Voice* voice = find(channel)) {
        voice->volume = std::clamp(volume, 0.0, 1.0);
        adjust(*voice);
    }
}

void Mixer::setPaused(Channel channel, bool paused) {
    if (Voice* voice = find(channel)) {
        voice->paused = paused;
        adjust(*voice);
    }
}

void Mixer::stop(Channel channel) {
    if (const Voice* voice = find(channel)) {
        halt(*voice);
        // Erasing moves the later voices down, so pointers from find do not outlast this.
        m_voices.erase(m_voices.begin() + (voice - m_voices.data()));
    }
}

std::vector<Mixer::Playing> Mixer::playing() const {
    return {m_voices.begin(), m_voices.end()};
}

void Mixer::poll() {
    // Each voice that has run out, or that has come round when it plays without end, oldest first.
    std::vector<std::pair<Channel, bool>> reports;
    // Reports are gathered first, because the callbacks may start or stop voices and so change the
    // list.
    for (const Voice& voice : m_voices) {
        if (update(voice))
            reports.emplace_back(voice.channel, true);
        else if (voice.passes == ENDLESS && cameRound(voice) > 0)
            reports.emplace_back(voice.channel, false);
    }
    for (const auto& [channel, ranOut] : reports) {
        // An earlier report may have stopped it.
        Voice* voice = find(channel);
        if (!voice)
            continue;
        // Called from a copy, since the report may stop its own channel.
        const std::function<void()> onEnd = ranOut ? std::move(voice->onEnd) : voice->onEnd;
        // Stopped before its callback runs, so that the callback finds the channel free for
        // another sound.
        if (ranOut)
            stop(channel);
        if (onEnd)
            onEnd();
    }
}

} // namespace platform
