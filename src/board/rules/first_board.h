#pragma once

#include "board/rules/grid.h"
#include "board/rules/pick_list.h"

#include <optional>

// The board that a level starts with. A random cell completes no run with the cells below it or to its right; without
// a board in the level file every cell is random, and completes none with the cells below it or to its left.
Grid<StartCell> generateFirstTable(const std::optional<GemBoard>& board, const PickList& picks);

// A tutorial's board, from columns of kind names that each begin at the bottom.
Grid<StartCell> generateTutorialTable(const std::vector<std::vector<std::string>>& gemTable);
