#pragma once

#include "core/events/event.h"

namespace events::Bonus {

// True while the bonus game accepts matches.
inline constexpr Event<bool()> CHECK_READY{"Bonus.CHECK_READY"};
// A pen gem has exploded at this point of the stage.
inline constexpr Event<void(double x, double y)> BONUS_MATCH{"Bonus.BONUS_MATCH"};
// The story characters leave and return.
inline constexpr Event<void()> POOF_OUT_CHARACTER{"Bonus.POOF_OUT_CHARACTER"};
inline constexpr Event<void()> POOF_IN_CHARACTER{"Bonus.POOF_IN_CHARACTER"};
// The phrase, not its key.
inline constexpr Event<std::string()> GET_BONUS_TITLE{"Bonus.GET_BONUS_TITLE"};
// Less than five seconds remain.
inline constexpr Event<void()> PLAY_TIME_WARNING{"Bonus.PLAY_TIME_WARNING"};

} // namespace events::Bonus

namespace events::BonusCharacter {

// Takes one of the boss's state ids.
inline constexpr Event<void(std::string state)> SET_STATE{"BonusCharacter.SET_STATE"};
inline constexpr Event<int()> GET_HEALTH{"BonusCharacter.GET_HEALTH"};
// As the level file calls the boss.
inline constexpr Event<std::string()> GET_NAME{"BonusCharacter.GET_NAME"};

} // namespace events::BonusCharacter

namespace events::BonusSplashScreen {

// The last socket has been filled.
inline constexpr Event<void()> GOAL_COMPLETE{"BonusSplashScreen.GOAL_COMPLETE"};

} // namespace events::BonusSplashScreen
