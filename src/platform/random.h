#pragma once

#include <cstdint>

namespace platform {

// The source of chance (SplitMix64). The standard distributions differ between libraries; with these, a seed gives
// the same game everywhere.
class Random {
public:
    explicit Random(uint64_t seed) : m_state(seed) {}

    uint64_t bits();
    // From 0 up to, but never, 1.
    double real();
    // Both ends can come up. An empty range gives `low`.
    int between(int low, int high);

private:
    uint64_t m_state;
};

} // namespace platform
