#pragma once

#include "core/events/event.h"
#include "engine/lifetime/object.h"

class DisplayObject;
class State;

namespace events::Game {

inline constexpr Event<void()> UPDATE{"Game.UPDATE"};
inline constexpr Event<void()> ACTIVATE{"Game.ACTIVATE"};
inline constexpr Event<void()> DEACTIVATE{"Game.DEACTIVATE"};
inline constexpr Event<void(std::string screen)> STATE_CHANGED{"Game.STATE_CHANGED"};
inline constexpr Event<::State*()> GET_STATE{"Game.Get_State"};

// The app-wide popups. A backdrop is shown unless the sender says otherwise. A popup may outlive its sender, so a
// callback that uses the sender is wrapped in whileAlive.
inline constexpr Event<void(std::optional<bool> backdrop, Callback onClose)> OUT_OF_LIFE{"Game.OUT_OF_LIFE"};
inline constexpr Event<void(std::optional<bool> backdrop, Callback onPurchase, Callback onClose)> PURCHASE_LIFE{
    "Game.PURCHASE_LIFE"};
inline constexpr Event<void(std::string powerupId, std::optional<bool> backdrop, Callback onClose)> PURCHASE_POWERUP{
    "Game.PURCHASE_POWERUP"};
inline constexpr Event<void(std::string message, Callback onClose)> ERROR_POPUP{"Game.ERROR_POPUP"};
inline constexpr Event<void()> FACEBOOK_LOADING{"Game.FACEBOOK_LOADING"};
inline constexpr Event<void()> OPEN_OPTIONS_MENU{"Game.OPEN_OPTIONS_MENU"};
inline constexpr Event<void()> NOTIFICATION_PANEL{"Game.NOTIFICATION_PANEL"};
inline constexpr Event<void()> GIFT_PANEL{"Game.GIFT_PANEL"};

// Puts an object above every screen. The root then owns it, unless the sender keeps it.
inline constexpr Event<void(::DisplayObject* child)> PUSH_CHILD{"Game.PUSH_CHILD"};
inline constexpr Event<void(::DisplayObject* child)> REMOVE_CHILD{"Game.REMOVE_CHILD"};

} // namespace events::Game
