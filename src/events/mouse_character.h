#pragma once

#include "core/events/event.h"

namespace events::MouseCharacter {

// The gem of this cell has exploded.
inline constexpr Event<void(int column, int line)> CHECK_HIT{"mouse.checkt_hit"};

} // namespace events::MouseCharacter
