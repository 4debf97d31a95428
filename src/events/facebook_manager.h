#pragma once

#include "core/events/event.h"

namespace events::FacebookManager {

// Whether a social login is connected.
inline constexpr Event<bool()> IS_CONNECTED{"FacebookManager.IS_CONNECTED"};
inline constexpr Event<void()> MARK_NOT_CONNECTED{"FacebookManager.MARK_NOT_CONNECTED"};

} // namespace events::FacebookManager
