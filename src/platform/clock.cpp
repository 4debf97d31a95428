/*
 * Tells wall time and elapsed time, either from the machine or from a simulated run that stands
 * still between calls of advance(). Real elapsed time comes from the steady clock, so setting the
 * system time does not disturb it.
 */
#include "platform/clock.h"

#include <chrono>
#include <cmath>

namespace platform {
namespace {

// Noon of 1 January 2024, in milliseconds.
constexpr int64_t SIMULATED_START = 1'704'110'400'000;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

Clock::Clock(Kind kind) : m_kind(kind), m_realStart(steadySeconds()), m_simulatedEpoch(SIMULATED_START) {}

int64_t Clock::unixMilliseconds() const {
    if (m_kind == Kind::SIMULATED)
        return m_simulatedEpoch + elapsedMilliseconds();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

double Clock::elapsedSeconds() const {
    return m_kind == Kind::SIMULATED ? m_simulatedElapsed : steadySeconds() - m_realStart;
}

int64_t Clock::elapsedMilliseconds() const {
    // Rounded because sums of fractions can fall short: ten steps of 0.1 would truncate to 999.
    return std::llround(elapsedSeconds() * 1000);
}

void Clock::advance(double seconds) {
    m_simulatedElapsed += seconds;
}

} // namespace platform
