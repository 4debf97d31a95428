#pragma once

#include "core/events/event.h"

// A level is limited by a move counter or by an hourglass, never by both.

namespace events::BaseCounter {
// Moves, or whole seconds.
inline constexpr Event<int()> GET_REMAING_TIME_OR_MOVES{"BaseCounter.GET_REMAING_TIME_OR_MOVES"};
} // namespace events::BaseCounter

namespace events::MoveCounter {
inline constexpr Event<void()> DECREMENT_MOVE{"MoveCounter.DECREMENT_MOVE"};
inline constexpr Event<void(int moves)> ADD_MOVES{"MoveCounter.ADD_MOVES"};
// While it is not active, moves are free.
inline constexpr Event<void(bool active)> SET_ACTIVE{"MoveCounter.SET_ACTIVE"};
inline constexpr Event<int()> GET_MOVES{"MoveCounter.GET_MOVES"};
} // namespace events::MoveCounter

namespace events::HourGlass {
inline constexpr Event<void()> START_GAME{"HourGlass.START_GAME"};
inline constexpr Event<void()> STOP_CLOCK{"HourGlass.STOP_CLOCK"};
// Stops do not nest. A resume is ignored while a pause, the bonus game or an in-game power-up holds the clock, so each
// of those must have let go before it sends its own.
inline constexpr Event<void()> RESUME_CLOCK{"HourGlass.RESUME_CLOCK"};
inline constexpr Event<void(double seconds)> ADD_TIME{"HourGlass.ADD_TIME"};
// Heard around the bonus game; the clock keeps to its stops and resumes there.
inline constexpr Event<void()> BONUS_HIDE{"HourGlass.BONUS_HIDE"};
inline constexpr Event<void()> BONUS_SHOW{"HourGlass.BONUS_SHOW"};
} // namespace events::HourGlass
