#pragma once

#include "core/events/event.h"

// The bonus game's clock.
namespace events::TimeBar {

inline constexpr Event<void()> TIMEBAR_STOP{"TimeBar.TIMEBAR_STOP"};
inline constexpr Event<void()> TIMEBAR_RESUME{"TimeBar.TIMEBAR_RESUME"};

} // namespace events::TimeBar
