#pragma once

#include "core/events/event.h"

namespace events::Toto {

// The bonus game is over, and he may walk on.
inline constexpr Event<void()> SET_FREE{"Toto_SET_FREE"};

} // namespace events::Toto
