#pragma once

#include "core/events/event.h"

namespace events::ConnectingFacebookPopup {

inline constexpr Event<void()> CLOSE{"ConnectingFacebookPopup.CLOSE"};
// Unanswered while none is open. The backend reports its own connection errors only while one is.
inline constexpr Event<bool()> IS_SHOWING{"ConnectingFacebookPopup.IS_SHOWING"};

} // namespace events::ConnectingFacebookPopup
