#pragma once

#include "core/component.h"

// A hand that shows, again and again, which way to swipe a gem.
class FxArrowTutorial : public SpriteComponent {
public:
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

    Point m_slide;
    DisplayObject* m_circle;
    DisplayObject* m_hand;
};
