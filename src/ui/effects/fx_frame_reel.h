#pragma once

#include "core/component.h"

class AssetManager;
class MovieClip;

struct FrameReelOptions {
    // Constants::FPS if 0.
    int fps = 0;
    // Without it the reel rests on its last frame, and can be started again.
    bool autoDestroy = true;
    bool autoStart = true;
};

// One run of frames, centred on a point. It plays on during a pause.
class FxFrameReel : public SpriteComponent {
public:
    FxFrameReel(Point at, std::string_view textureSuffix, const AssetManager& store, FrameReelOptions options = {});

    // At the end of each run, before the reel destroys itself.
    Signal<> completed;

    // From the first frame. A run that this cuts short is not reported.
    void start();

protected:
    void awake() override;

private:
    bool m_autoDestroy;
    bool m_autoStart;
    // The beginning that the names of the frames share.
    std::string m_textureSuffix;
    int m_fps;
    MovieClip* m_frameReel;
    Handle<Tween> m_tween;
};

// The sparkle over a border item that is picked up.
class FxPickupBorder : public SpriteComponent {
public:
    explicit FxPickupBorder(Point at) { setPosition(truncated(at)); }

protected:
    void awake() override;

private:
    MovieClip* m_movie = nullptr;
};
