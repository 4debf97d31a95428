#pragma once

#include "core/events/event.h"
#include "engine/geometry.h"

class BorderCharacter;

// Border slots are numbered clockwise from the bottom left corner. Off the ring, a query has no answer and a command
// is ignored.
namespace events::BorderManager {

// The walker has arrived.
inline constexpr Event<void(int slot)> CHECK_SLOT{"BorderManager.CHECK_SLOT"};
inline constexpr Event<void(int slot)> PICK_UP_EFFECT{"BorderManager.PICK_UP_EFFECT"};
inline constexpr Event<Point(int slot)> GET_XY_SPOT{"BorderManager.GET_XY_SPOT"};
// No answer for a slot without a story item.
inline constexpr Event<bool(int slot)> GET_PICKED{"BorderManager.GET_PICKED"};
// A slot's type, which during play is a mark that anybody may set. Changing it creates and removes nothing.
inline constexpr Event<std::string(int slot)> GET_TRIGGER{"BorderManager.GET_TRIGGER"};
inline constexpr Event<void(int slot, std::string type)> GIVE_TRIGGER{"BorderManager.GIVE_TRIGGER"};
inline constexpr Event<void(int slot, std::string powerupId)> WAKE_POWERUP{"BorderManager.WAKE_POWERUP"};

// Each recalls the items of one kind in slot order (BorderItem::recall). The rabbit cakes come back as the phone's
// layout has them when told so; the others answer how many are coming back.
inline constexpr Event<void(std::optional<bool> phoneLayout)> CHECK_RABBITS_DOORS{"BorderManager.CHECK_RABBITS_DOORS"};
inline constexpr Event<int()> CHECK_CUPS{"BorderManager.CHECK_CUPS"};
inline constexpr Event<int()> CHECK_HOLY_WATER{"BorderManager.CHECK_HOLY_WATER"};

} // namespace events::BorderManager

// With no walker these have no answer, which is not slot 0.
namespace events::BorderCharacter {

inline constexpr Event<void(int steps)> ADD_TARGET_POSITION{"BorderCharacter_ADD_TARGET_POSITION"};
// Both answer the slot that the walker stands on, or is stepping onto.
inline constexpr Event<int()> GET_CURRENT_POSITION{"BorderCharacter_GET_CURRENT_POSITION"};
inline constexpr Event<int()> GET_CURRENT{"BorderCharacter.GET_CURRENT"};
// The end of a level waits for a yes.
inline constexpr Event<bool()> IS_STOPPED{"BorderCharacter_IS_STOPPED"};
inline constexpr Event<void()> SET_FREE{"BorderCharacter_SET_FREE"};
// A goal for walkers that find their own way along the path. The border walker goes only by steps, and ignores it.
inline constexpr Event<void(int slot)> SET_TARGET_POSITION{"BorderCharacter_SET_TARGET_POSITION"};
// Where the pending steps lead: its point and the slot, and the slot alone.
inline constexpr Event<std::pair<Point, int>()> GET_TARGET_POSTION{"BorderCharacter.GET_TARGET_POSTION"};
inline constexpr Event<int()> GET_TARGET{"BorderCharacter.GET_TARGET"};
inline constexpr Event<::BorderCharacter*()> GET_CHARACTER{"BorderCharacter_GET_CHARACTER"};
inline constexpr Event<Point(int slot)> GET_PATH_POSTION{"BorderCharacter.GET_PATH_POSTION"};
inline constexpr Event<int()> GET_PATH_LENGTH{"BorderCharacter.GET_PATH_LENGTH"};
inline constexpr Event<int()> GET_MOVE_COUNT{"BorderCharacter.GET_MOVE_COUNT"};
inline constexpr Event<double()> GET_TIME_SCALE{"BorderCharacter.GET_TIME_SCALE"};
// With a puff, unless told otherwise.
inline constexpr Event<void(std::optional<bool> poof)> SHOW{"BorderCharacter.SHOW"};
inline constexpr Event<void(std::optional<bool> poof)> HIDE{"BorderCharacter.HIDE"};

} // namespace events::BorderCharacter

namespace events::BorderCoinManager {

// Throws coins from a point onto the free slots ahead of the walker.
inline constexpr Event<void(Point from, int count)> CREATE_COIN{"BorderCoinManager_CREATE_COIN"};
inline constexpr Event<void(int slot)> CHECK_COIN{"BorderCoinManager_CHECK_COIN"};
inline constexpr Event<void()> PICKUP_ALL_COINS{"BorderCoinManager_PICK_ALL_COINS"};

} // namespace events::BorderCoinManager

namespace events::PowerupX {

// The score multiplier has risen.
inline constexpr Event<void()> UPDATE_MULTIPLIER{"PowerupX_UPDATE_MULTIPLIER"};

} // namespace events::PowerupX
