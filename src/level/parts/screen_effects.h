#pragma once

#include "core/component.h"

// Shakes the whole level and flashes the screen. A shake replaces the one under way, and all end at (0, 0).
class ScreenEffects : public Actor<> {
public:
    explicit ScreenEffects(DisplayObject& level);

    void shine();

private:
    void bounce();
    void jitter(int stepsLeft);

    DisplayObject& m_level;
    Handle<Tween> m_bounce;
    Handle<DisplayObject> m_shine;
};
