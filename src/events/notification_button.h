#pragma once

#include "core/events/event.h"

namespace events::NotificationButton {

// How many gifts and requests are waiting.
inline constexpr Event<void(int count)> UPDATE{"NotificationButton.UPDATE"};

} // namespace events::NotificationButton
