#pragma once

#include "engine/animation/script.h"
#include "ui/stage/scenery.h"

// Small pieces of stagecraft that the whole book shares.
namespace pan {

// A slow swing, a step for each frame shown.
class Bob {
public:
    explicit Bob(double step) : m_step(step) {}

    // In pixels; it starts downwards.
    double next();

    static constexpr double m_max = 5;

private:
    double m_step;
    double m_phase = 0;
};

// Throws an object to a point in two halves of equal length, turning at the height `top`.
Script arc(DisplayObject& object, Point to, double top, double secondsAHalf, Ease landing = Ease::IN);

// These play on during a pause, and are not yet on the display list. The last two are turned at random.
DisplayObject* pixieDust(Object& owner, Point at, double seconds, double scale = 1);
DisplayObject* cannonFlash(Object& owner, Point at);
DisplayObject* cannonSmash(Object& owner, Point at);

} // namespace pan
