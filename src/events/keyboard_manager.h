#pragma once

#include "core/events/event.h"

namespace events::KeyboardManager {

// The back key, first to every open popup; see KeyboardManager::closeOnBackKey.
inline constexpr Event<void()> DESTROY_POPUPS_AND_WINDOWS{"KeyboardManager.DESTROY_POPUPS_AND_WINDOWS"};
// The back key, to the screen, when no popup was open.
inline constexpr Event<void()> PROCESS_BACK_ACTION{"KeyboardManager.PROCESS_BACK_ACTION"};

} // namespace events::KeyboardManager
