#pragma once

#include <cstdint>

namespace platform {

// The wall clock: the machine's, or one that moves only when it is told to.
class Clock {
public:
    enum class Kind { REAL, SIMULATED };

    explicit Clock(Kind kind);

    // Since 1970. The player can set this one back.
    int64_t unixMilliseconds() const;
    int64_t unixSeconds() const { return unixMilliseconds() / 1000; }
    // Since the start of the run; never goes back.
    double elapsedSeconds() const;
    int64_t elapsedMilliseconds() const;

    // A real clock ignores this.
    void advance(double seconds);

private:
    Kind m_kind;
    double m_realStart;
    double m_simulatedElapsed = 0;
    int64_t m_simulatedEpoch;
};

// The running platform's clock, since the start of the run: what countdowns, timers and idle times measure.
double secondsSinceStart();
int64_t millisecondsSinceStart();

} // namespace platform
