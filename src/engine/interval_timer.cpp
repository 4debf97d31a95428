#include "engine/interval_timer.h"

#include "engine/runtime.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace {

// An hour of simulated steps falls short of the hour by less than this.
constexpr double TOLERANCE = 1e-6;

double now() {
    return platform::current().clock().elapsedSeconds();
}

} // namespace

IntervalTimer::IntervalTimer(double seconds, Callback function)
    : m_interval(seconds), m_due(now() + seconds), m_function(std::move(function)) {
    runtime().tick.connect(this, [this] { check(); });
}

void IntervalTimer::check() {
    if (now() + TOLERANCE < m_due)
        return;
    m_due += m_interval;
    if (m_due <= now())
        m_due = now() + m_interval;
    m_function();
}
