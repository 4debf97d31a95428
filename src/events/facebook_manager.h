#pragma once

#include "core/events/event.h"

namespace events::FacebookManager {

// Whether a social login is connected.
inline constexpr Event<bool()> IS_CONNECTED{"FacebookManager.IS_CONNECTED"};
inline constexpr Event<void()> MARK_NOT_CONNECTED{"FacebookManager.MARK_NOT_CONNECTED"};

} // namespace events::FacebookManager

namespace events::FriendCell {

// Something has been sent to a friend, so the hearts must be tested again.
inline constexpr Event<void()> UPDATE_ICON{"FriendCell.UPDATE_ICON"};

} // namespace events::FriendCell
