#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A sound file. It is decoded when it is first wanted, and a channel keeps it alive while it plays.
class Sound {
public:
    explicit Sound(std::string nativeName);

    const std::string& nativeName() const { return m_nativeName; }
    // The file's base name.
    std::string name() const;

private:
    friend class Mixer;

    std::string m_nativeName;
    // Whatever the mixer has made of the file.
    std::shared_ptr<void> m_prepared;
};

using SoundHandle = std::shared_ptr<Sound>;

// Plays sounds, any number of copies of each at once.
class Mixer {
public:
    // Never used twice, so a channel that has ended can safely be stopped.
    using Channel = uint64_t;
    static constexpr int ENDLESS = 0;

    struct Playing {
        Channel channel;
        SoundHandle sound;
        int passes;
        double volume;
        bool paused;
    };

    virtual ~Mixer() = default;

    // From the start, `passes` times, at a volume from 0 to 1. None for a null sound, or when every channel is taken.
    // A few channels are kept for sounds that play without end, so that however many effects play at once, a change
    // of tune can still cross-fade.
    // `onEnd` is called from poll when the sound has run out, not when it is stopped: wrap it in whileAlive. A sound
    // without end calls it each time it comes round to its start, and plays on.
    std::optional<Channel> play(SoundHandle sound, int passes, double volume, std::function<void()> onEnd = {});
    void setVolume(Channel channel, double volume);
    void setPaused(Channel channel, bool paused);
    void stop(Channel channel);
    // Oldest first.
    std::vector<Playing> playing() const;

    // Starts decoding, so that the first play is not late.
    virtual void preload(const SoundHandle&) {}
    void poll();

    // Told of each sound that gets a channel, so that a script can hear what a silent game plays.
    std::function<void(const Playing&)> observer;

protected:
    static constexpr int CHANNEL_COUNT = 64;
    static constexpr int KEPT_FOR_ENDLESS = 2;

    struct Voice : Playing {
        std::function<void()> onEnd;
        // Which of the CHANNEL_COUNT it has.
        int slot;
    };

    static std::shared_ptr<void>& prepared(Sound& sound) { return sound.m_prepared; }

    virtual void start(const Voice& voice) = 0;
    // Its volume or its pause has changed.
    virtual void adjust(const Voice& voice) = 0;
    virtual void halt(const Voice& voice) = 0;
    // Moves the voice on, and says whether it has run out.
    virtual bool update(const Voice& voice) = 0;
    // For a voice without end, after update: how many times it has come round since the last call.
    virtual int cameRound(const Voice& voice) = 0;

private:
    Voice* find(Channel channel);

    std::vector<Voice> m_voices;
    Channel m_lastChannel = 0;
};

} // namespace platform
