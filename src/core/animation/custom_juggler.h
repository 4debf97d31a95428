#pragma once

#include "engine/animation/juggler.h"

// A clock that can be paused. The time that passes meanwhile is not made up.
class CustomJuggler : public Juggler {
public:
    void pause() { m_isPaused = true; }
    void start() { m_isPaused = false; }
    bool isPaused() const { return m_isPaused; }

    void advanceTime(double seconds) override {
        if (!m_isPaused)
            Juggler::advanceTime(seconds);
    }

private:
    bool m_isPaused = false;
};
