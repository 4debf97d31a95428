#pragma once

#include "core/events/event.h"

namespace events::FacebookManager {

// Whether a social login is connected.
inline constexpr Event<bool()> IS_CONNECTED{"FacebookManager.IS_CONNECTED"};
inline constexpr Event<void()> MARK_NOT_CONNECTED{"FacebookManager.MARK_NOT_CONNECTED"};
// Begins a sign-in.
inline constexpr Event<void()> INIT_FACEBOOK{"FacebookManager.INIT_FACEBOOK"};
inline constexpr Event<void()> CLOSE_SESSION{"FacebookManager.CLOSE_SESSION"};
inline constexpr Event<void()> REQUEST_UPDATE_FRIENDS{"FacebookManager.REQUEST_UPDATE_FRIENDS"};

} // namespace events::FacebookManager
