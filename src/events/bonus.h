#pragma once

#include "core/events/event.h"

namespace events::Bonus {

// True while the bonus game accepts matches.
inline constexpr Event<bool()> CHECK_READY{"Bonus.CHECK_READY"};
// A pen gem has exploded at this point of the stage.
inline constexpr Event<void(double x, double y)> BONUS_MATCH{"Bonus.BONUS_MATCH"};
// The story characters leave and return.
inline constexpr Event<void()> POOF_OUT_CHARACTER{"Bonus.POOF_OUT_CHARACTER"};
inline constexpr Event<void()> POOF_IN_CHARACTER{"Bonus.POOF_IN_CHARACTER"};

} // namespace events::Bonus
