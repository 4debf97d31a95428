#pragma once

#include "core/component.h"

// Shakes the whole level and flashes the screen. A bounce replaces the one under way; jitters share their step count.
// Every shake ends at (0, 0).
class ScreenEffects : public Actor<> {
public:
    explicit ScreenEffects(DisplayObject& level);

    void shine();

private:
    void bounce();
    void jitter(int steps);

    DisplayObject& m_level;
    Handle<Tween> m_bounce;
    int m_shakeCount = 0;
    Handle<DisplayObject> m_shineImage;
};
