#pragma once

#include <string>
#include <string_view>

namespace bake {

/// An objective's type is this and its kind.
inline constexpr std::string_view OBJECTIVE_PREFIX = "ObjectiveManager_";

/// Something that the game counts, and the icon that shows it.
struct GoalKind {
    const char* name;
    const char* icon;
    /// A main objective of this kind shows how much is left to do.
    bool countsDown = true;
};

inline constexpr GoalKind GOAL_KINDS[] = {
    {"score", "obj_score", false},
    {"win_bonus_game", "obj_boss", false},
    {"gem_blue", "obj_blue"},
    {"gem_red", "obj_red"},
    {"gem_green", "obj_green"},
    {"gem_purple", "obj_purple"},
    {"gem_dice", "obj_dice"},
    {"gem_rock", "obj_rock"},
    {"all_bricks", "obj_brick"},
    {"matches", "obj_match"},
    {"matches3", "obj_match"},
    {"matches4", "obj_match"},
    {"matches5", "obj_match"},
    {"moves", "obj_match"},
    {"combo1", "obj_combo"},
    {"combo2", "obj_combo"},
    {"combo3", "obj_combo"},
    {"line_crash", "obj_linecrasher"},
    {"crossfire", "obj_crossfire"},
    {"hyperstar", "obj_hyperstar"},
    {"bonus_bomb", "obj_bomb"},
    {"bonus_multiply", "obj_multiplier"},
    {"bonus_time", "obj_time"},
    {"fillCount", "obj_meter"},
    {"border_steps", "obj_steps"},
    {"border_rounds", "obj_steps"},
    {"pickup_coins", "obj_coin"},
    // What these three count differs from chapter to chapter, which gives them words and icons with "define".
    {"gem_special", ""},
    {"pickup_border_item", ""},
    {"pickup_garden_item", ""},
};

} // namespace bake
