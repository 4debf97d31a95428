#pragma once

#include "core/events/event.h"

namespace events::LoadingManager {

// From 0 to 1.
inline constexpr Event<void(double ratio)> ON_PACKAGE_PROGRESS{"LoadingManager.ON_PACKAGE_PROGRESS"};

} // namespace events::LoadingManager

namespace events::LoadingBackState {

// The menu's assets are back after a level.
inline constexpr Event<void()> COMPLETE{"LoadingBackState.COMPLETE"};

} // namespace events::LoadingBackState
