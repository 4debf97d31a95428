#pragma once

#include "core/component.h"

// How lightning flashes: once, and then `repeats` more times, each `interval` after the one before began.
struct Lightning {
    double fadeTime = 0.5;
    int repeats = 0;
    double interval = 0;
    // When the last flash has faded.
    Callback onComplete;
    bool autoplay = true;
};

// Lights up the whole stage, and removes itself after the last flash.
class FxLightningScreenFlash : public SpriteComponent {
public:
    explicit FxLightningScreenFlash(Lightning lightning = {});

    void play();

private:
    void finish();

    DisplayObject* m_flash;
    double m_fadeDuration;
    // The flashes still to come after this one.
    int m_loop;
    double m_delayBetweenLoop;
    Callback m_callback;
    Handle<Tween> m_flashFade;
};

// A tint over the whole stage that throbs a number of times, to say that time is short.
class FxPulseMask : public SpriteComponent {
public:
    explicit FxPulseMask(int pulseCount = 1, double fadeTime = 0.3, double interval = 1)
        : m_pulseCount(pulseCount), m_interval(interval), m_fadeTime(fadeTime) {}

protected:
    void awake() override;

private:
    void pulse();

    int m_pulseCount;
    double m_interval;
    int m_currentPulse = 0;
    double m_fadeTime;
    DisplayObject* m_mask = nullptr;
    Handle<Tween> m_pulseTween;
};
