#pragma once

#include "core/events/event.h"

namespace events::LoadingBackState {

// The menu's assets are back after a level.
inline constexpr Event<void()> COMPLETE{"LoadingBackState.COMPLETE"};

} // namespace events::LoadingBackState
