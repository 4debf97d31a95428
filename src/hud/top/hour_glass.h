#pragma once

#include "hud/top/base_counter.h"

class TextField;

// Counts a level's time down. It reads the wall clock, so slow frames do not slow it.
class HourGlass : public BaseCounter {
public:
    // No default length: every timed level gives its own.
    explicit HourGlass(int seconds);

private:
    enum class Phase { IDLE, RUNNING, STOPPED };

    void awake() override;
    int remaining() const override { return m_secondsLeft; }
    void start();
    void stop();
    void resume();
    void update();
    void show(int seconds);

    Phase m_phase = Phase::IDLE;
    // The limit, with all that was added to it.
    double m_allowedTime;
    int m_secondsLeft = 0;
    // Milliseconds of the wall clock.
    int64_t m_startedAt = 0;
    int64_t m_stoppedAt = 0;
    int64_t m_pausedSeconds = 0;
    TextField* m_text;
};
