#include "platform/mixer.h"

#include "platform/files.h"

#include <algorithm>

namespace platform {

Sound::Sound(std::string nativeName) : m_nativeName(std::move(nativeName)) {}

std::string Sound::name() const {
    return Path{.relative = m_nativeName}.baseName();
}

std::optional<Mixer::Channel> Mixer::play(SoundHandle sound, int passes, double volume, std::function<void()> onEnd) {
    const size_t free = passes == ENDLESS ? CHANNEL_COUNT : CHANNEL_COUNT - KEPT_FOR_ENDLESS;
    if (!sound || m_voices.size() >= free)
        return std::nullopt;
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
        m_voices.erase(m_voices.begin() + (voice - m_voices.data()));
    }
}

std::vector<Mixer::Playing> Mixer::playing() const {
    return {m_voices.begin(), m_voices.end()};
}

void Mixer::poll() {
    std::vector<Channel> ended;
    for (const Voice& voice : m_voices)
        if (update(voice))
            ended.push_back(voice.channel);
    for (const Channel channel : ended) {
        // An earlier report may have stopped it.
        if (Voice* voice = find(channel)) {
            const auto onEnd = std::move(voice->onEnd);
            stop(channel);
            if (onEnd)
                onEnd();
        }
    }
}

} // namespace platform
