#pragma once

#include "core/events/event.h"

#include <vector>

class DisplayObject;
struct SpawnOdds;

// What the board asks about the current tutorial. Without one, or where it has no such thing, there is no answer.
namespace events::TutorialManager {

// While it is true the gems ignore touches and no hint shows.
inline constexpr Event<bool()> IN_PROGRESS{"TutorialManager.IN_PROGRESS"};
// Columns of kind names from the left, each from the bottom up.
inline constexpr Event<std::vector<std::vector<std::string>>()> GET_GEM_TABLE{"TutorialManager.GET_GEM_TABLE"};
inline constexpr Event<const SpawnOdds*()> GET_SPAWN_ODDS{"TutorialManager.GET_SPAWN_ODDS"};

// True for as long as the boss tutorial's state lives, also while it waits between its steps.
inline constexpr Event<bool()> IS_BOSS_TUTORIAL{"TutorialManager.IS_BOSS_TUTORIAL"};
// The current tutorial has ended.
inline constexpr Event<void()> CLEAR_TUTORIAL_STATE{"TutorialManager.CLEAR_TUTORIAL_STATE"};
// Puts a picture into the layer where tutorials now go, above what is there.
inline constexpr Event<void(::DisplayObject* child)> PUSH_CHILD{"TutorialManager.PUSH_CHILD"};

} // namespace events::TutorialManager

// Special actions of tutorial steps.
namespace events::TutorialState {
// Puts the pointing hand on a gem: "column,line,direction".
inline constexpr Event<void(std::string where)> SHOW_ARROW{"TutorialState.SHOW_ARROW"};
// The bubble keeps level with the walker until the step is over.
inline constexpr Event<void()> FOLLOW_CHARACTER{"TutorialState.FOLLOW_CHARACTER"};
} // namespace events::TutorialState

namespace events::FableFuryTutorial {
// Lends the player one power-up B.
inline constexpr Event<void()> SETUP_TUTORIAL{"FableFuryTutorial.FableFuryTutorial"};
// Lifts the tutorial above the power-up's overlay.
inline constexpr Event<void()> PLACE_ABOVE{"FableFuryTutorial.PLACE_ABOVE"};
} // namespace events::FableFuryTutorial

namespace events::Mushroom {
inline constexpr Event<void()> HIGHLIGHT_ALL{"Mushroom.HIGHLIGHT_ALL"};
inline constexpr Event<void()> UNHIGHLIGHT_ALL{"Mushroom.UNHIGHLIGHT_ALL"};
} // namespace events::Mushroom
