#pragma once

#include "engine/geometry.h"
#include "playtest/bot/move_choice.h"

class Board;
struct ObjectiveItem;

// What a player can see of the running level.
namespace playtest {

// Null outside a level, and while it loads.
Board* runningBoard();
// The board is still and uncovered, and would act on a touch.
bool boardTakesMoves();
Point centerOf(Cell cell);

// The first three of the level, with their progress. Empty outside a level.
std::vector<ObjectiveItem*> levelObjectives();
BoardView lookAtBoard(const Board& board);
Aims readAims(const Board& board);

// What is wrong with a still board, if anything: each cell shows a gem of its own, in its place.
std::optional<std::string> findFault(const Board& board);

} // namespace playtest
