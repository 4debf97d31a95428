#pragma once

#include "core/events/event.h"

namespace events::Login {
// The guest is the current player, and their progress is loaded.
inline constexpr Event<void()> GUEST_CONNECTED{"Login.GUEST_CONNECTED"};
// The login panel has its buttons.
inline constexpr Event<void()> UI_INIT_COMPLETE{"Login.UI_INIT_COMPLETE"};
} // namespace events::Login

namespace events::MainMenu {
// Heard while the main-menu panel shows.
inline constexpr Event<void()> LOGOUT{"MainMenu.LOGOUT"};
// A sign-in has ended without a login. If the menu was waiting for it, it offers the login panel.
inline constexpr Event<void()> SIGN_IN_ABANDONED{"MainMenu.SIGN_IN_ABANDONED"};
// The panel's options button: heard, like LOGOUT, while the panel shows.
inline constexpr Event<void()> OPEN_OPTIONS{"MainMenu.OPEN_OPTIONS"};
// The main-menu panel has its player tab and options button.
inline constexpr Event<void()> UI_INIT_COMPLETE{"MainMenu.UI_INIT_COMPLETE"};
} // namespace events::MainMenu

namespace events::PlayerTab {
// The player's log-out button; the main-menu panel passes it on as its own LOGOUT.
inline constexpr Event<void()> LOGOUT{"PlayerTab.LOGOUT"};
} // namespace events::PlayerTab
