#pragma once

// The ids of the special gems and power-ups. They also key the player's stock, the prices and the rewards.
namespace Powerups {

inline constexpr const char* POWERUP_BOMB = "powerup_bomb";
inline constexpr const char* POWERUP_TIME = "powerup_time";
inline constexpr const char* POWERUP_MULTIPLIER = "powerup_multiplier";
inline constexpr const char* POWERUP_HYPER = "powerup_hyperstar";
inline constexpr const char* POWERUP_LINECRASHER = "powerup_linecrasher";
inline constexpr const char* POWERUP_CROSSFIRE = "powerup_crossfire";

// Spent during play: A explodes the next gem tapped, B calls the chapter's own character.
inline constexpr const char* POWERUP_IG_A = "ig_powerup_a";
inline constexpr const char* POWERUP_IG_B = "ig_powerup_b";

// Nothing stocks, prices or offers a power-up of the bonus game, so it has no id here.

// Those that a gem can carry, and that a level can offer before it starts.
inline constexpr const char* SPECIAL_GEMS[] = {POWERUP_BOMB,  POWERUP_TIME,        POWERUP_MULTIPLIER,
                                               POWERUP_HYPER, POWERUP_LINECRASHER, POWERUP_CROSSFIRE};

} // namespace Powerups
