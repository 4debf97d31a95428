#include "services/sound/sound_manager.h"

#include "engine/assets/asset_manager.h"
#include "engine/runtime.h"
#include "platform/clock.h"
#include "platform/platform.h"

#include <algorithm>
#include <memory>

namespace {

constexpr double RETRY_SECONDS = 0.1;

platform::Mixer& mixer() {
    return platform::current().mixer();
}

double stepTowards(double volume, double target) {
    return std::clamp(target, volume - SoundManager::FADE_VELOCITY, volume + SoundManager::FADE_VELOCITY);
}

} // namespace

SoundManager::SoundManager(const AssetManager& assets) : m_assetManager(assets) {
    runtime().frame.connect(this, [this] { stepFades(); });
}

void SoundManager::playMusic(platform::SoundHandle sound) {
    if (!sound)
        return;
    killDelayCall(&SoundManager::playMusic);
    if (currentSongSound() == sound)
        return;
    if (m_transition) {
        delayCall(&SoundManager::playMusic, RETRY_SECONDS, std::move(sound));
        return;
    }

    stopDyingSong();
    m_songToDie = std::exchange(m_currentSong, std::nullopt);
    const double volume = m_songToDie ? 0 : m_volumeMusic;
    const auto playing = std::make_shared<platform::Mixer::Channel>();
    const auto cameRound = whileAlive(*this, [this, playing] { startAgain(*playing); });
    if (const auto channel = mixer().play(sound, platform::Mixer::ENDLESS, heard(volume), cameRound)) {
        *playing = *channel;
        m_currentSong = Song{*channel, std::move(sound), volume};
        m_transition = m_songToDie.has_value();
    }
}

void SoundManager::playSfx(std::string_view name, int loops) {
    // Every call is heard: the same effect started twice at once plays twice.
    const auto channel = std::make_shared<platform::Mixer::Channel>();
    const auto forget = whileAlive(*this, [this, channel] { std::erase(m_currentSounds, *channel); });
    if (const auto started = mixer().play(m_assetManager.getSound(name), loops + 1, volumeSfxST(), forget))
        m_currentSounds.push_back(*channel = *started);
}

void SoundManager::fadeMusic(double volume, double seconds) {
    if (!m_currentSong)
        return;
    m_ducking = true;
    m_fadeVolume = volume;
    m_startFadeDate = platform::secondsSinceStart();
    m_fadeTime = seconds;
}

void SoundManager::suspendSounds() {
    m_isSuspended = true;
    applyVolumes();
}

void SoundManager::unsuspendSounds() {
    m_isSuspended = false;
    applyVolumes();
}

void SoundManager::setMusicVolume(double volume) {
    m_volumeMusic = volume;
    // A fade under way goes on from where it is, though never above the new volume. A rise ends at the volume set
    // during it, not at the one from before: the player's choice in the options would otherwise be lost.
    if (m_currentSong)
        m_currentSong->volume = m_transition || m_ducking ? std::min(m_currentSong->volume, volume) : volume;
    if (m_songToDie)
        m_songToDie->volume = std::min(m_songToDie->volume, volume);
    applyVolumes();
}

void SoundManager::setSfxVolume(double volume) {
    m_volumeSFX = volume;
    applyVolumes();
}

void SoundManager::stepFades() {
    if (m_ducking && platform::secondsSinceStart() >= m_startFadeDate + m_fadeTime)
        m_ducking = false;
    if (m_songToDie) {
        m_songToDie->volume = stepTowards(m_songToDie->volume, 0);
        mixer().setVolume(m_songToDie->channel, heard(m_songToDie->volume));
        if (m_songToDie->volume == 0)
            stopDyingSong();
    }
    if (m_currentSong && m_currentSong->volume != volumeTarget()) {
        m_currentSong->volume = stepTowards(m_currentSong->volume, volumeTarget());
        mixer().setVolume(m_currentSong->channel, heard(m_currentSong->volume));
    } else {
        m_transition = false;
    }
}

void SoundManager::startAgain(platform::Mixer::Channel channel) {
    // The tune that plays starts again at the music volume, and a duck sinks it once more. A rise goes on from where it
    // is; a tune that fades out comes round unheard.
    if (m_currentSong && m_currentSong->channel == channel && !m_transition) {
        m_currentSong->volume = m_volumeMusic;
        mixer().setVolume(m_currentSong->channel, volumeMusicST());
    }
}

void SoundManager::stopDyingSong() {
    if (m_songToDie)
        mixer().stop(m_songToDie->channel);
    m_songToDie.reset();
}

void SoundManager::applyVolumes() {
    for (const std::optional<Song>& song : {m_currentSong, m_songToDie})
        if (song)
            mixer().setVolume(song->channel, heard(song->volume));
    for (const platform::Mixer::Channel effect : m_currentSounds)
        mixer().setVolume(effect, volumeSfxST());
}

double SoundManager::volumeTarget() const {
    return m_ducking ? std::min(m_fadeVolume, m_volumeMusic) : m_volumeMusic;
}
