#pragma once

// The game advances in steps of this many seconds, whatever the display does.
inline constexpr double FRAME_TIME = 1.0 / 30;
// Sums of steps fall short of round times by a rounding error, which must not cost a frame.
inline constexpr double TIME_EPSILON = 1e-9;

// Something that a clock moves on.
class Animatable {
public:
    virtual void advanceTime(double seconds) = 0;

protected:
    ~Animatable() = default;
};
