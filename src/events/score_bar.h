#pragma once

#include "core/events/event.h"

namespace events::ScoreBar {

inline constexpr Event<void(int points)> ADD_SCORE{"ScoreBar_ADD_SCORE"};
inline constexpr Event<void(int score)> SET_SCORE{"ScoreBar_SET_SCORE"};
// The true score, which the number on the screen lags behind.
inline constexpr Event<int()> GET_SCORE{"ScoreBar_GET_SCORE"};
// From 1 to 8.
inline constexpr Event<int()> GET_MULTIPLIER{"ScoreBar_GET_MULTIPLIER"};
inline constexpr Event<void()> INCREMENT_MULTIPLIER{"ScoreBar_INCREMENT_MULTIPLIER"};

} // namespace events::ScoreBar
