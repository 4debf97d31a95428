#pragma once

#include "core/events/event.h"

namespace events::ConnectingFacebookPopup {

inline constexpr Event<void()> CLOSE{"ConnectingFacebookPopup.CLOSE"};

} // namespace events::ConnectingFacebookPopup
