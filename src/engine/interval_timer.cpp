#include "engine/interval_timer.h"

#include "engine/runtime.h"
#include "platform/clock.h"

namespace {

// An hour of simulated steps falls short of the hour by less than this.
constexpr double TOLERANCE = 1e-6;

} // namespace

IntervalTimer::IntervalTimer(double seconds, Callback function)
    : m_interval(seconds), m_due(platform::secondsSinceStart() + seconds), m_function(std::move(function)) {
    runtime().tick.connect(this, [this] { check(); });
}

void IntervalTimer::check() {
    if (platform::secondsSinceStart() + TOLERANCE < m_due)
        return;
    m_due += m_interval;
    if (m_due <= platform::secondsSinceStart())
        m_due = platform::secondsSinceStart() + m_interval;
    m_function();
}
