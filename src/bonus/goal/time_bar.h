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

    // The share of the time that the bar shows left, from 0 to 1.
    double ratio() const;
    void setRatio(double ratio);

private:
    void awake() override;
    void start();
    void stop();
    void resume();
    void update();

    const int m_duration;
    BonusTimeBarContainer* const m_view;
    // In milliseconds of the wall clock. Until the start there is none.
    std::optional<int64_t> m_startTime;
    // While the countdown stands still.
    std::optional<int64_t> m_stopTime;
    int64_t m_pausedTotal = 0;
    bool m_timeUp = false;
    bool m_warned = false;
};
