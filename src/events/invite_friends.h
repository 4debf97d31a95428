#pragma once

#include "core/events/event.h"

#include <string>

namespace events::InviteFriends {

// The picker shows the friends whose names begin with the text.
inline constexpr Event<void(const std::string& text)> SEARCH{"InviteFriends.SEARCH"};
// The picker closes, sending nothing.
inline constexpr Event<void()> CLOSE{"InviteFriends.CLOSE"};

} // namespace events::InviteFriends
