#pragma once

#include "core/actor.h"
#include "platform/mixer.h"

#include <string_view>

class AssetManager;

// Plays one looping tune at a time, cross-fading from each to the next, and any number of effects over it.
// Fades follow the frames, not a clock, so they go on while a level is paused. It is made without volumes, since the
// player's are set on it before anything plays.
class SoundManager : public Actor<> {
public:
    static constexpr double FADE_VELOCITY = 0.01; // Volume per frame.

    // The effects come from `assets`.
    explicit SoundManager(const AssetManager& assets);

    // During a cross-fade the request waits for its end, unless a later one or a change of screen drops it.
    // No sound, or the one that is playing or rising, changes nothing. That guard is the game's own table's, and it
    // looks at the tune that plays rather than the one last asked for: a request that a change of screen dropped can
    // then be made again, and the screen gets its music.
    void playMusic(platform::SoundHandle sound);
    // `loops` counts the repeats after the first time.
    void playSfx(std::string_view name, int loops = 0);
    // Lowers the music to `volume`, and brings it back after `seconds`.
    void fadeMusic(double volume, double seconds);

    // Nothing in the game silences the tune without another or mutes the whole mixer, so neither is offered.

    // Everything plays on unheard until unsuspendSounds.
    void suspendSounds();
    void unsuspendSounds();

    void setMusicVolume(double volume);
    void setSfxVolume(double volume);
    // Both read 0 while suspended.
    double getMusicVolume() const { return volumeMusicST(); }
    double getSfxVolume() const { return volumeSfxST(); }

protected:
    const AssetManager& assets() const { return m_assetManager; }
    // No currentSong for subclasses: none reads or steers the playing tune's channel.

private:
    struct Song {
        platform::Mixer::Channel channel;
        platform::SoundHandle sound;
        double volume;
    };

    void stepFades();
    // The tune on `channel` has come round to its start.
    void startAgain(platform::Mixer::Channel channel);
    void stopDyingSong();
    void applyVolumes();
    // What the tune on its channel steps towards: the music volume, or the duck's while one lasts.
    double volumeTarget() const;
    // The track last asked for is the one that plays or rises.
    platform::SoundHandle currentSongSound() const { return m_currentSong ? m_currentSong->sound : nullptr; }
    double heard(double volume) const { return m_isSuspended ? 0 : volume; }
    // What the channels are given: the volumes, or nothing while suspended.
    double volumeMusicST() const { return heard(m_volumeMusic); }
    double volumeSfxST() const { return heard(m_volumeSFX); }

    const AssetManager& m_assetManager;
    std::optional<Song> m_currentSong;
    std::optional<Song> m_songToDie;
    std::vector<platform::Mixer::Channel> m_currentSounds;
    bool m_ducking = false;
    double m_fadeVolume = 0;
    double m_startFadeDate = 0;
    double m_fadeTime = 0;
    double m_volumeMusic = 1;
    double m_volumeSFX = 1;
    bool m_transition = false;
    bool m_isSuspended = false;
};
