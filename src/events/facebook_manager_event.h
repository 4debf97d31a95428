#pragma once

#include "core/events/event.h"

namespace events::FacebookManagerEvent {

// A login to the social network has completed.
inline constexpr Event<void()> FACEBOOK_CONNECTED{"FacebookManagerEvent.FACEBOOK_CONNECTED"};

} // namespace events::FacebookManagerEvent
