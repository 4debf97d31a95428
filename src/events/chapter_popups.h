#pragma once

#include "core/events/event.h"

#include <string>
#include <vector>

namespace events::ChapterPopups {
// Play was pressed, with the power-ups just taken from the stock. A popup sends it only when its owner has registered
// for it on the popup itself; that owner then starts the level, and otherwise the popup does.
inline constexpr Event<void(std::vector<std::string> powerups)> ON_PLAY{"ChapterPopups.ON_PLAY"};
} // namespace events::ChapterPopups
