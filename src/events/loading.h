#pragma once

#include "core/events/event.h"

namespace events::LoadingManager {

// From 0 to 1.
inline constexpr Event<void(double ratio)> ON_PACKAGE_PROGRESS{"LoadingManager.ON_PACKAGE_PROGRESS"};
// A file of the package could not be fetched or was not what it should be, so the download has ended without it.
inline constexpr Event<void()> ON_PACKAGE_FAILED{"LoadingManager.ON_PACKAGE_FAILED"};

} // namespace events::LoadingManager

namespace events::LoadingBackState {

// The menu's assets are back after a level.
inline constexpr Event<void()> COMPLETE{"LoadingBackState.COMPLETE"};

} // namespace events::LoadingBackState
