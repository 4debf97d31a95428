#pragma once

#include "core/events/event.h"

namespace events::DisplayLife {

inline constexpr Event<void(std::string lives)> UPDATE_LIFE{"DisplayLife.UPDATE_LIFE"};
// Until the next life; negative while none is missing.
inline constexpr Event<void(int seconds)> UPDATE_TIME{"DisplayLife.UPDATE_TIME"};

} // namespace events::DisplayLife
