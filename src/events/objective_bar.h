#pragma once

#include "core/events/event.h"

// The event meter, which the chapter's item gems fill.
namespace events::ObjectiveBar {

// By a share of the whole.
inline constexpr Event<void(std::optional<double> amount)> INCREMENT_BAR{"ObjectiveBar_INCREMENT_BAR"};
// True while no fill is under way.
inline constexpr Event<bool()> BAR_FILL_COMPLETE{"ObjectiveBar.BAR_FILL_COMPLETE"};
// A trail of stars from that point of the stage into the meter, unless the meter is full.
inline constexpr Event<void(int x, int y)> SHOOT_BAR{"ObjectiveBar.SHOOT_BAR"};
// Opens the meter's door, unless the level hides the meter.
inline constexpr Event<void()> CHECK_SHOW_FILL{"ObjectiveBar.CHECK_SHOW_FILL"};
// Announcements of the bonus game's start and end.
inline constexpr Event<void()> BONUS_HIDE{"ObjectiveBar.BONUS_HIDE"};
inline constexpr Event<void()> BONUS_SHOW{"ObjectiveBar.BONUS_SHOW"};

} // namespace events::ObjectiveBar
