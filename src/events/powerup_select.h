#pragma once

#include "core/events/event.h"
#include "engine/geometry.h"

namespace events::PowerupSelect {
// Toggles the socket that offers the power-up, if there is one.
inline constexpr Event<void(std::string powerupId)> SELECT_SPECIFIC_POWERUP{"PowerupSelect.SELECT_SPECIFIC_POWERUP"};
// Where that socket lies on the stage.
inline constexpr Event<Rect(std::string powerupId)> GET_POWERUP_AREA{"PowerupSelect.GET_POWERUP_AREA"};
} // namespace events::PowerupSelect

namespace events::PowerupSelectCell {
// The stock has changed.
inline constexpr Event<void()> UPDATE_DATA{"PowerupSelectCell.UPDATE_DATA"};
} // namespace events::PowerupSelectCell
