#pragma once

#include "platform/mixer.h"

#include <array>
#include <map>

namespace platform {

class Clock;

// The mixer of a machine without loudspeakers. Sounds still take their time and report their ends.
class SilentMixer : public Mixer {
public:
    explicit SilentMixer(const Clock& clock) : m_clock(clock) {}

private:
    struct Progress {
        double secondsLeft = 0;
        double checkedAt = 0;
        // Of one pass.
        double length = 0;
    };

    void start(const Voice& voice) override;
    void adjust(const Voice&) override {}
    void halt(const Voice&) override {}
    bool update(const Voice& voice) override;
    int cameRound(const Voice& voice) override;
    double lengthOf(const Sound& sound);

    const Clock& m_clock;
    std::array<Progress, CHANNEL_COUNT> m_progress;
    std::map<std::string, double> m_lengths;
};

} // namespace platform
