#pragma once

#include "core/events/event.h"

namespace events {
// A highlight plays `count` times, at least once; -1 repeats it until it is called off.
using Highlight = Event<void(std::optional<int> count)>;
// The play under way is the last, or with false ends at once.
using Unhighlight = Event<void(std::optional<bool> later)>;
} // namespace events

namespace events::Hud {

inline constexpr Event<void()> SHOW_HUD{"Hud.SHOW_HUD"};
inline constexpr Event<void()> HIDE_HUD{"Hud.HIDE_HUD"};
inline constexpr Event<void(std::optional<bool> on)> PULSE_SCORE{"Hud.PULSE_SCORE"};
// Sends a trail of stars from a point of the stage into the event meter.
inline constexpr Event<void(double x, double y)> SHOOT_METER{"Hud.SHOOT_METER"};

inline constexpr Highlight HIGHLIGHT_SCORE{"Hud.HIGHLIGHT_SCORE"};
inline constexpr Unhighlight UNHIGHLIGHT_SCORE{"Hud.UNHIGHLIGHT_SCORE"};
inline constexpr Highlight HIGHLIGHT_POWERUPA{"Hud.HIGHLIGHT_POWERUPA"};
inline constexpr Unhighlight UNHIGHLIGHT_POWERUPA{"Hud.UNHIGHLIGHT_POWERUPA"};
inline constexpr Highlight HIGHLIGHT_POWERUPB{"Hud.HIGHLIGHT_POWERUPB"};
inline constexpr Unhighlight UNHIGHLIGHT_POWERUPB{"Hud.UNHIGHLIGHT_POWERUPB"};
inline constexpr Highlight HIGHLIGHT_POWERUPS{"Hud.HIGHLIGHT_POWERUPS"};
inline constexpr Event<void()> UNHIGHLIGHT_POWERUPS{"Hud.UNHIGHLIGHT_POWERUPS"};

// The stock has changed.
inline constexpr Event<void()> UPDATE_POWERUPS{"Hud.UPDATE_POWERUPS"};
// As a press of the button.
inline constexpr Event<void()> USE_POWERUP_A{"Hud.USE_POWERUP_A"};
inline constexpr Event<void()> USE_POWERUP_B{"Hud.USE_POWERUP_B"};

} // namespace events::Hud

namespace events::IBottomHudBar {
inline constexpr Highlight HIGHLIGHT_METER{"IBottomHudBar.HIGHLIGHT_METER"};
inline constexpr Unhighlight UNHIGHLIGHT_METER{"IBottomHudBar.UNHIGHLIGHT_METER"};
} // namespace events::IBottomHudBar
