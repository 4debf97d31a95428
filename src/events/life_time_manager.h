#pragma once

#include "core/events/event.h"

namespace events::LifeTimeManager {

inline constexpr Event<void()> RESET_CLOCK{"LifeTimeManager.RESET_CLOCK"};
// Seconds until the next life; -1 while none is missing.
inline constexpr Event<int()> TIME_LEFT{"LifeTimeManager.TIME_LEFT"};

} // namespace events::LifeTimeManager
