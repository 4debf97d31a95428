#pragma once

#include "core/events/event.h"
#include "engine/geometry.h"

#include <vector>

class DisplayObject;
class Gem;

// How an in-game power-up's blast is timed and paid. The specials that it reaches fire with the multiplier and cascade.
struct PowerupBlast {
    int multiplier = 1;
    int cascade = 0;
    // Seconds until the first gem explodes.
    double delay = 0;

    // For a square: its side, and how much longer the board waits before it refills.
    int size = 4;
    double extraWait = 0;

    // For a row or column: the seconds from cell to cell, and where it starts; by default at the left or at the top.
    double step = 0.1;
    std::optional<int> origin;
};

// What the board answers: from its construction on, unless said otherwise.
namespace events::GemManager {

// Starts the board's frame loop. It may be sent again.
inline constexpr Event<void()> START_GAME{"GemManager.START_GAME"};
// Selecting and swapping. Enabling also refills the board.
inline constexpr Event<void()> DISABLE_TABLE{"GemManager.DISABLE_TABLE"};
inline constexpr Event<void()> ENABLE_TABLE{"GemManager.ENABLE_TABLE"};
// Whether the gems notice touches at all: those in the cells given, as (column, line), or else every one.
using GemTouches = Event<void(std::optional<std::vector<Point>> cells)>;
inline constexpr GemTouches DISABLE_GEMS{"GemManager.DISABLE_GEMS"};
inline constexpr GemTouches ENABLE_GEMS{"GemManager.ENABLE_GEMS"};

// From a touched gem. True if that made it the selected one.
inline constexpr Event<bool(::Gem* gem)> SELECT_GEM{"GemManager.REMOVE_GEM"};
// From the dragged gem, with a direction of Constants.
inline constexpr Event<void(int direction)> MOVE_GEM{"GemManager.MOVE_GEM"};
// Swaps two gems as the player would, but without any test. Heard after START_GAME or ENABLE_TABLE.
inline constexpr Event<void(int column1, int line1, int column2, int line2)> DIRECT_MOVE_GEM{
    "GemManager.DIRECT_MOVE_GEM"};
// Sent by the board for each run.
inline constexpr Event<void()> SUCCESSFUL_MATCH{"GemManager.SUCCESSFUL_MATCH"};

// No answer for a cell that is off the board.
inline constexpr Event<::Gem*(int column, int line)> GET_GEM{"GemManager.GET_GEM"};
inline constexpr Event<::Gem*()> GET_SELECTED_GEM{"GemManager.GET_SELECTED_GEM"};
inline constexpr Event<bool()> ALL_GEM_READY{"GemManager.ALL_GEM_READY"};
inline constexpr Event<bool()> IS_TABLE_MOVING{"GemManager.IS_TABLE_MOVING"};

inline constexpr Event<void()> RESET_HINT_TIME{"GemManager.RESET_HINT_TIME"};
inline constexpr Event<void()> DISABLE_HINTS{"GemManager.DISABLE_HINTS"};
inline constexpr Event<void()> ENABLE_HINTS{"GemManager.ENABLE_HINTS"};

// For the tutorials. While cascades are not allowed, a new gem is unlike those below it and beside it.
inline constexpr Event<void(bool allow)> ALLOW_CASCADE{"GemManager.ALLOW_CASCADE"};
// While it is off no hint shows.
inline constexpr Event<void(bool on)> SET_TABLE_PROCESSING{"GemManager.SET_TABLE_PROCESSING"};
inline constexpr Event<void(::Gem* gem)> SHOW_SELECTED_MARK_TUTORIAL{"GemManager.SHOW_SELECTED_MARK_TUTORIAL"};
// Gives a lifted gem back to the board's layer.
inline constexpr Event<void(::DisplayObject* child)> ADD_CHILD{"GemManager.ADD_CHILD"};

// True for a gem that can take a special and, unless told otherwise, is at rest.
inline constexpr Event<bool(int column, int line, std::optional<bool> mustBeReady)> VALIDATE_POWERUP_POS{
    "GemManager.VALIDATE_POWERUP_POS"};
// Queues a power-up for the next new gem, after START_GAME. The one queued last goes first.
inline constexpr Event<void(std::string powerupId)> PUSH_POWER_UP{"GemManager.PUSH_POWER_UP"};
// Gives a power-up to a cell's gem as soon as one rests there; without a cell, to a random one. Heard after START_GAME.
inline constexpr Event<void(std::string powerupId, std::optional<int> column, std::optional<int> line)>
    PUSH_POWER_UP_DIRECT{"GemManager.PUSH_POWER_UP_DIRECT"};

// Arms in-game power-up A: the next gem tapped explodes.
inline constexpr Event<void()> EXPLODE_NEXT_SELECTED_GEM{"GemManager.EXPLODE_NEXT_SELECTED_GEM"};
// Arms in-game power-up B, or with false disarms it: the next gem tapped on a still board is its target.
inline constexpr Event<void(std::optional<bool> armed)> SPECIAL_POWERUP{"GemManager.SPECIAL_POWERUP"};
// Power-up B's blasts through a cell: a square, its column, its row. A special in that very cell does not fire.
using Blast = Event<void(int column, int line, std::optional<PowerupBlast> settings)>;
inline constexpr Blast SPECIAL_POWERUP_DESTROY_DEFAULT{"GemManager.SPECIAL_POWERUP_DESTROY_DEFAULT"};
inline constexpr Blast SPECIAL_POWERUP_DESTROY_COLUMN{"GemManager.SPECIAL_POWERUP_DESTROY_COLUMN"};
inline constexpr Blast SPECIAL_POWERUP_DESTROY_LINE{"GemManager.SPECIAL_POWERUP_DESTROY_LINE"};

} // namespace events::GemManager

// What every gem hears.
namespace events::Gem {

// The score multiplier has risen.
inline constexpr Event<void()> UPDATE_MULTIPLIER{"Gem_UPDATE_MULTIPLIER"};
// The bonus game starts and ends.
inline constexpr Event<void()> ACTIVE_SCRUMBLE{"Gem_ACTIVE_SCRUMBLE"};
inline constexpr Event<void()> DEACTIVATE_SCRUMBLE{"Gem_DEACTIVATE_SCRUMBLE"};

} // namespace events::Gem
