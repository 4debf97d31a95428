#pragma once

#include "engine/lifetime/object.h"

// Calls a function again and again by the wall clock, also in the background, until it or its owner is destroyed:
// make<IntervalTimer>(1.0, [this] { ... }). Calls that were missed are not made up for.
class IntervalTimer : public Object {
public:
    IntervalTimer(double seconds, Callback function);

private:
    void check();

    double m_interval;
    double m_due;
    Callback m_function;
};
