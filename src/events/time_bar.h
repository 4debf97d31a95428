#pragma once

#include "core/events/event.h"

// The bonus game's clock.
namespace events::TimeBar {

inline constexpr Event<void()> TIMEBAR_START{"TimeBar.TIMEBAR_START"};
// Stops do not nest: the first resume ends them all.
inline constexpr Event<void()> TIMEBAR_STOP{"TimeBar.TIMEBAR_STOP"};
inline constexpr Event<void()> TIMEBAR_RESUME{"TimeBar.TIMEBAR_RESUME"};
inline constexpr Event<void()> TIME_UP{"TimeBar.TIME_UP"};

} // namespace events::TimeBar
