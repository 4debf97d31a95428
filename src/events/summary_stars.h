#pragma once

#include "core/events/event.h"
#include "engine/lifetime/object.h"

class SummaryStar;

// The win summary's row of stars towards the next player level.
namespace events::SummaryStars {

// The first that is neither lit nor reserved; none, or null, when all are.
inline constexpr Event<::SummaryStar*()> GET_NEXT_FREE_STAR{"SummaryStars.GET_NEXT_FREE_STAR"};
// The row is full.
inline constexpr Event<void(Callback onEnd)> LEVEL_UP_ANIMATION{"SummaryStars.LEVEL_UP_ANIMATION"};

} // namespace events::SummaryStars
