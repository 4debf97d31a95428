#pragma once

#include "core/component.h"

// A hand that shows, again and again, which way to swipe a gem.
class FxArrowTutorial : public SpriteComponent {
public:
    // The hand is fully shown one DELAY in, the circle half a press later; a slide, then the lift.
    static constexpr double DELAY = 1;
    static constexpr double TIMEONE = 0.4;
    static constexpr double TIMETWO = 0.6;
    static constexpr double TIMETHREE = 0.3;
    // Where the hand and the circle start, and how far they slide: one cell.
    static constexpr double START_POS = 0;
    static double END_POS();

    // "UP", "DOWN", "LEFT" or "RIGHT", as on the screen. With any other word the hand only taps.
    explicit FxArrowTutorial(Point at = {}, std::string_view direction = "LEFT");

    // From where the finger lands to where it lifts.
    Point stroke() const { return m_slide; }

protected:
    void awake() override;

private:
    void press();
    void slide();
    void lift();

    std::string m_direction;
    Point m_slide;
    DisplayObject* m_circle;
    DisplayObject* m_hand;
};
