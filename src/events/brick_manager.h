#pragma once

#include "core/events/event.h"

// Nobody hears these in a level without bricks.
namespace events::BrickManager {

inline constexpr Event<void(int column, int line)> HIT_BRICK{"BrickManager.HIT_BRICK"};
// True while a brick with hits left lies under the cell.
inline constexpr Event<bool(int column, int line)> CHECK_BRICK_LOCATION{"BrickManager.CHECK_BRICK_LOCATION"};

} // namespace events::BrickManager
