#pragma once

#include "core/component.h"
#include "engine/display/movie_clip.h"

#include <map>

// From one frame to another; it may run backwards.
struct FrameRange {
    int start = 0;
    int end = 0;
};

// How an animation is played: setAnimation("hit", {.onComplete = [this] { idle(); }}).
struct Playback {
    // The number of passes, or Tween::ENDLESS.
    int repeat = 1;
    // All frames, if none.
    std::optional<FrameRange> range;
    // Every second pass runs backwards.
    bool reverse = false;
    Callback onComplete;
    // Of one pass; if none, it follows from the frame rate.
    std::optional<double> duration;
    double delay = 0;
};

inline Playback looping() {
    return {.repeat = Tween::ENDLESS};
}

// Holds named frame animations and shows one at a time. It also keeps named states, each a function that enters it.
class MultiAnimatedComponent : public SpriteComponent {
public:
    // A re-timed pass lasts at least one frame at this rate.
    static constexpr double FPS = 15;

    explicit MultiAnimatedComponent(Juggler& clock = defaultJuggler()) : m_juggler(clock) {}

    // Appends a copy of the last frame, so that a tween to the last index shows each real frame for its full time.
    virtual MovieClip* addAnimation(std::string_view id, MovieClip* animation);
    // Without a range, asking for the animation that is shown does nothing, even when it has finished.
    virtual void setAnimation(std::string_view id, Playback playback = {});
    // Plays from the first frame, whatever is shown.
    void restartAnimation(std::string_view id, Playback playback = {});
    // Plays one animation, unless it is already shown, and then loops another.
    void playThenLoop(std::string_view id, std::string_view next, int repeat = 1);
    // Shows one frame, stopped.
    virtual void setAnimationFrame(std::string_view id, int frame);

    void addState(std::string_view id, Callback enter);
    // Entering the current state does nothing.
    virtual void setState(std::string_view id);

    // A factor on durations: 2 is half as fast. Setting it re-times what is playing.
    double timeScale() const { return m_timeScale; }
    virtual void setTimeScale(double scale);

    // Null, or empty, while there is none.
    MovieClip* currentFrameReel() const { return m_reel; }
    MovieClip* animation(std::string_view id) const;
    const std::string& currentAnimation() const { return m_currentAnimation; }
    int currentFrame() const { return m_reel ? m_reel->currentFrame() : 0; }
    const std::string& currentState() const { return m_currentState; }

protected:
    // How to go on with what is playing, or play again what has finished. None on a stopped frame.
    std::optional<Playback> continuation() const;

    Juggler& m_juggler;
    Handle<Tween> m_tween;

private:
    bool show(std::string_view id);
    void playFrames(int from, int to, double seconds, const Playback& playback);
    double retimedDuration(int from, int to) const;

    std::map<std::string, MovieClip*, std::less<>> m_animations;
    std::map<std::string, Callback, std::less<>> m_states;
    std::string m_currentAnimation;
    std::string m_currentState;
    MovieClip* m_reel = nullptr;
    std::optional<Playback> m_playback;
    FrameRange m_frameRange;
    double m_timeScale = 1;
    // The tween only finishes a re-timed pass; the repeats that follow are in m_playback.
    bool m_finishingPass = false;
};

// A frame animation pivoted on half its width, across and down alike. Users shift pivotY from there.
class CenterFrameReel : public MovieClip {
public:
    explicit CenterFrameReel(Textures frames, double fps = DEFAULT_FPS);
};

// Plays one frame animation at a point, and then destroys itself or loops.
class FxGeneric : public SpriteComponent {
public:
    FxGeneric(MovieClip* animation, Point at, bool destroyAtEnd = true, Juggler& clock = defaultJuggler());

protected:
    void awake() override;

private:
    MovieClip* m_movie;
    bool m_destroy;
    Juggler& m_juggler;
};
