#pragma once

#include "engine/geometry.h"

class DisplayObject;

enum class TouchPhase {
    BEGAN,
    MOVED,
    ENDED,
    // The pointer moves over the object with no button down.
    HOVER,
    // A hovering pointer has gone on to another object.
    HOVER_LEFT,
};

// What the finger did. It is told to the object that the touch began on, then to each of that object's ancestors.
struct Touch {
    TouchPhase phase = TouchPhase::BEGAN;
    DisplayObject* target = nullptr;
    // On the stage: now, at the previous report, and where the touch began.
    Point position;
    Point previous;
    Point start;

    bool began() const { return phase == TouchPhase::BEGAN; }
    bool moved() const { return phase == TouchPhase::MOVED; }
    bool ended() const { return phase == TouchPhase::ENDED; }

    // The ancestors further up will not hear of it.
    void stopPropagation() const { stopped = true; }
    mutable bool stopped = false;
};
