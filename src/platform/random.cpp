#include "platform/random.h"

namespace platform {

uint64_t Random::bits() {
    uint64_t mixed = m_state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

double Random::real() {
    // As many bits as a double holds exactly, so that nothing rounds up to 1.
    return static_cast<double>(bits() >> 11) * 0x1p-53;
}

int Random::between(int low, int high) {
    if (high <= low)
        return low;
    const auto count = static_cast<uint64_t>(int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<int64_t>(bits() % count));
}

} // namespace platform
