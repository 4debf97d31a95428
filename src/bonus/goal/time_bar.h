#pragma once

#include "core/component.h"

class BonusTimeBarContainer;

// The bonus game's countdown. It runs on the wall clock, and says when time is short and when it is up.
class TimeBar : public SpriteComponent {
public:
    TimeBar();

    // Freezes the countdown for good.
    bool stopped = false;

    // Fills the bar for the first time.
    void playIntro();

private:
    void awake() override;
    void start();
    void stop();
    void resume();
    void update();

    const int m_duration;
    BonusTimeBarContainer* const m_view;
    // When the countdown would have started had it never stopped, in milliseconds.
    std::optional<int64_t> m_startTime;
    std::optional<int64_t> m_stopTime;
    bool m_warned = false;
};
