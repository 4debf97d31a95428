#pragma once

#include "engine/animation/animatable.h"
#include "engine/display/image.h"

// A run of frames, all shown at the size of the first. It plays by itself only once it is added to a clock; more
// often a tween drives its frame.
class MovieClip : public Image, public Animatable {
public:
    static constexpr double DEFAULT_FPS = 12;

    explicit MovieClip(Textures frames, double fps = DEFAULT_FPS, Point pivot = {});

    bool loop = true;
    // At the end of every pass that it plays by itself.
    Signal<> completed;

    int numFrames() const { return static_cast<int>(m_frames.size()); }
    int lastFrame() const { return numFrames() - 1; }
    const Texture& frameTexture(int frame) const { return m_frames.at(frame); }
    void addFrame(Texture texture) { m_frames.push_back(std::move(texture)); }

    int currentFrame() const { return m_frame; }
    // A frame out of range is the nearer end.
    void setCurrentFrame(int frame);

    double fps() const { return m_fps; }
    void setFps(double fps) { m_fps = fps; }
    double totalTime() const { return numFrames() / m_fps; }

    void play() { m_playing = true; }
    void pause() { m_playing = false; }
    // Pauses on the first frame.
    void stop();
    bool isPlaying() const { return m_playing && !isComplete(); }
    bool isComplete() const { return !loop && m_playhead >= numFrames(); }

    void advanceTime(double seconds) override;

private:
    void show(int frame);

    Textures m_frames;
    double m_fps;
    // In frames.
    double m_playhead = 0;
    int m_frame = 0;
    bool m_playing = true;
};
