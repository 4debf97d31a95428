/*
 * Declares the signals by which a level's objectives are counted, and two queries about the main
 * one. A sender reports a happening through the matching event, which carries no amount, so three
 * happenings need three sends. The score is the exception and goes out as a number. The counted
 * events are also gathered in one array, so that code can walk them in a loop instead of naming
 * them.
 */
#pragma once

#include "core/events/event.h"

struct ObjectiveItem;

// How far the main objective has come.
struct ObjectiveProgress {
    // Both start at 0, so a share worked out from a default progress must guard against dividing
    // by zero.
    int value = 0;
    int valueDone = 0;
};

// An objective's kind is the name of the event that counts it. Any part of a level may send any of them.
namespace events::ObjectiveManager {

inline constexpr Event<ObjectiveItem*()> GET_MAIN_OBJECTIVE{"ObjectiveManager_GET_MAIN_OBJECTIVE"};
// Answers by value: the two numbers are a snapshot that later counts do not change.
inline constexpr Event<ObjectiveProgress()> GET_MAIN_OBJECTIVE_PROGRESS{"ObjectiveManager_GET_MAIN_OBJECTIVE_PROGRESS"};

// Carries the total, not a gain: 300 and then 500 mean 500, not 800.
inline constexpr Event<void(int total)> SCORE{"ObjectiveManager_score"};

// Each of these counts one.
using Kind = Event<void()>;
inline constexpr Kind COMBO1{"ObjectiveManager_combo1"};
inline constexpr Kind COMBO2{"ObjectiveManager_combo2"};
inline constexpr Kind COMBO3{"ObjectiveManager_combo3"};
inline constexpr Kind MATCHES{"ObjectiveManager_matches"};
inline constexpr Kind MATCHES3{"ObjectiveManager_matches3"};
inline constexpr Kind MATCHES4{"ObjectiveManager_matches4"};
inline constexpr Kind MATCHES5{"ObjectiveManager_matches5"};
inline constexpr Kind BONUS_MULTIPLY{"ObjectiveManager_bonus_multiply"};
inline constexpr Kind BONUS_TIME{"ObjectiveManager_bonus_time"};
inline constexpr Kind BONUS_BOMB{"ObjectiveManager_bonus_bomb"};
// The text is plural where the constant is not. Objectives are matched by the text, so it must not
// be changed to suit the constant.
inline constexpr Kind BORDER_ROUND{"ObjectiveManager_border_rounds"};
inline constexpr Kind BORDER_STEPS{"ObjectiveManager_border_steps"};
inline constexpr Kind HYPERSTAR{"ObjectiveManager_hyperstar"};
inline constexpr Kind LINE_CRASH{"ObjectiveManager_line_crash"};
inline constexpr Kind CROSSFIRE{"ObjectiveManager_crossfire"};
inline constexpr Kind FILL_COUNT{"ObjectiveManager_fillCount"};
inline constexpr Kind PICKUP_BORDER_ITEM{"ObjectiveManager_pickup_border_item"};
inline constexpr Kind PICKUP_GARDEN_ITEM{"ObjectiveManager_pickup_garden_item"};
inline constexpr Kind PICKUP_COINS{"ObjectiveManager_pickup_coins"};
inline constexpr Kind WIN_BONUS_GAME{"ObjectiveManager_win_bonus_game"};
inline constexpr Kind GEM_SPECIAL{"ObjectiveManager_gem_special"};
inline constexpr Kind GEM_DICE{"ObjectiveManager_gem_dice"};
inline constexpr Kind GEM_PURPLE{"ObjectiveManager_gem_purple"};
inline constexpr Kind GEM_BLUE{"ObjectiveManager_gem_blue"};
inline constexpr Kind GEM_RED{"ObjectiveManager_gem_red"};
inline constexpr Kind GEM_GREEN{"ObjectiveManager_gem_green"};
inline constexpr Kind GEM_ROCK{"ObjectiveManager_gem_rock"};
inline constexpr Kind ALL_BRICKS{"ObjectiveManager_all_bricks"};
inline constexpr Kind KILL_MOUSE{"ObjectiveManager_kill_mouse"};
inline constexpr Kind MOVES{"ObjectiveManager_moves"};

// Kept by hand: a kind declared above but left out here is missed by any loop over the array.
// SCORE cannot join, since its int argument makes it another type.
inline constexpr Kind COUNTED_KINDS[] = {
    COMBO1,       COMBO2,         COMBO3,      MATCHES,    MATCHES3,           MATCHES4,
    MATCHES5,     BONUS_MULTIPLY, BONUS_TIME,  BONUS_BOMB, BORDER_ROUND,       BORDER_STEPS,
    HYPERSTAR,    LINE_CRASH,     CROSSFIRE,   FILL_COUNT, PICKUP_BORDER_ITEM, PICKUP_GARDEN_ITEM,
    PICKUP_COINS, WIN_BONUS_GAME, GEM_SPECIAL, GEM_DICE,   GEM_PURPLE,         GEM_BLUE,
    GEM_RED,      GEM_GREEN,      GEM_ROCK,    ALL_BRICKS, KILL_MOUSE,         MOVES};

} // namespace events::ObjectiveManager
