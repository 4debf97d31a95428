#pragma once

#include "engine/display/sprite.h"

// The root of the display list. It has the game's logical size, and delivers the one finger's touches.
class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height);

    Point size() const { return m_size; }

    // In stage coordinates. Outside the stage a press hits nothing, though a touch under way may leave it.
    void pointerDown(Point position);
    void pointerMove(Point position);
    void pointerUp(Point position);

    // What a touch at this point would begin on: the stage itself where nothing else is.
    DisplayObject* hitTest(Point position) override;

private:
    void hover(Point position);
    void deliver(TouchPhase phase, DisplayObject* target, Point position);

    Point m_size;
    bool m_pressed = false;
    Handle<DisplayObject> m_touchTarget;
    Handle<DisplayObject> m_hoverTarget;
    Point m_start;
    Point m_previous;
};
