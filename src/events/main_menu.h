#pragma once

#include "core/events/event.h"

namespace events::Login {
// The guest is the current player, and their progress is loaded.
inline constexpr Event<void()> GUEST_CONNECTED{"Login.GUEST_CONNECTED"};
} // namespace events::Login

namespace events::MainMenu {
// Heard while the main-menu panel shows.
inline constexpr Event<void()> LOGOUT{"MainMenu.LOGOUT"};
// A sign-in has ended without a login. If the menu was waiting for it, it offers the login panel.
inline constexpr Event<void()> SIGN_IN_ABANDONED{"MainMenu.SIGN_IN_ABANDONED"};
} // namespace events::MainMenu

namespace events::PlayerTab {
// Log out was pressed on the player tab. The main-menu panel passes it on as MainMenu.LOGOUT.
inline constexpr Event<void()> LOGOUT{"PlayerTab.LOGOUT"};
} // namespace events::PlayerTab
