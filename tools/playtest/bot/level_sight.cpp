/*
 * Reads the running level for the bot through broadcasts to the game, and keeps nothing between
 * calls. The board itself is reached through one of its gems. lookAtBoard and readAims give the
 * two halves of what chooseMove weighs: the cells with the garden around them, and the objectives
 * with what is left of them. findFault is meant for a board that has settled.
 */
#include "playtest/bot/level_sight.h"

#include "board/gem.h"
#include "board/play/board.h"
#include "board/play/board_input.h"
#include "events/brick_manager.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/garden.h"
#include "events/gem_manager.h"
#include "events/tutorial_manager.h"
#include "garden/garden_manager.h"
#include "models/level/level_definitions.h"
#include "playtest/sight.h"
#include "services/board_geometry.h"
#include "services/level.h"

#include <algorithm>
#include <fmt/core.h>

namespace playtest {
namespace {

int activeTargets(bool isRow, int index) {
    return std::ranges::count_if(GardenManager::endsOf(isRow, index), [](int slot) {
        const IGardenComponent* element = appBroadcast(events::GardenManager::GET_GARDEN_ITEM, slot).orNull();
        return element && element->active();
    });
}

// The words complete the sentence that findFault begins, and null means that the gem is in order.
// The first test that fails decides.
const char* faultOf(const Gem& gem, Cell cell) {
    // A gem knows one cell only, so this also finds one that stands in two.
    if (gem.cell() != cell)
        return "belongs to another cell";
    if (!gem.visible || gem.alpha < 1)
        return "cannot be seen";
    if (GemIds::isObstacle(gem.type()) && gem.powerup() != Special::NONE)
        return "is an obstacle with a special";
    // One that pops in, pulses or was swapped in vain is on its way back.
    const bool inPlace = gem.position() == centerOf(cell) && gem.scaleX == 1 && gem.scaleY == 1;
    // A gem that is off its centre or scale passes as long as the juggler holds a tween for it.
    if (!inPlace && !Level::juggler().containsTweens(&gem))
        return "is left out of place or out of shape";
    return nullptr;
}

} // namespace

Board* runningBoard() {
    const Gem* gem = appBroadcast(events::GemManager::GET_GEM, 0, 0).orNull();
    return gem ? &gem->board() : nullptr;
}

bool boardTakesMoves() {
    const Board* board = runningBoard();
    return board && board->isSettled() && board->input->takesTaps() &&
           !appBroadcast(events::TutorialManager::IN_PROGRESS) && boardIsWithinReach();
}

Point centerOf(Cell cell) {
    return BoardGeometry::cellCenter(cell.column, cell.line);
}

std::vector<ObjectiveItem*> levelObjectives() {
    ChapterLevel* level = appBroadcast(events::ChapterState::GET_CHAPTER_DEFINITIONS).orNull();
    return level ? level->getObjectiveItems() : std::vector<ObjectiveItem*>{};
}

BoardView lookAtBoard(const Board& board) {
    BoardView view{board.layout()};
    for (Cell cell : ALL_CELLS) {
        const GemKind kind = board.at(cell).type();
        // The comparison counts as a number, so a DICE_1 is worth 1, and any kind but these two 0.
        view.pips[cell] = kind == GemIds::DICE_3 ? 3 : kind == GemIds::DICE_1;
        view.bricks[cell] =
            static_cast<bool>(appBroadcast(events::BrickManager::CHECK_BRICK_LOCATION, cell.column, cell.line));
    }
    // In the bonus game the loop ends before its first round, and the targets stay at 0.
    for (int index = 0; index < BOARD_SIZE && !inBonusGame(); ++index) {
        view.rowTargets[index] = activeTargets(true, index);
        view.columnTargets[index] = activeTargets(false, index);
    }
    return view;
}

Aims readAims(const Board& board) {
    const ChapterLevel& level = board.m_chapterLevel;
    // At least 1 where the meter shows, since 0 stands for a hidden one and the fill is reckoned
    // by dividing by this size.
    Aims aims{.meterSize = level.hideBar ? 0 : std::max(level.bonusGemReq, 1), .bonusGame = inBonusGame()};
    // With 5 of 20 moves left the share is 0.25. Multiplying by 1.0 keeps the division from
    // dropping the fraction.
    if (level.isMoveBased())
        aims.movesShare = appBroadcast(events::BaseCounter::GET_REMAING_TIME_OR_MOVES).valueOr(0) / (1.0 * level.moves);
    // An item with a value of 30 and 12 done leaves 18. One without a value is passed over,
    // because a goal's worth is divided by its target.
    for (const ObjectiveItem* item : levelObjectives())
        if (!item->done && item->value > 0)
            aims.goals.push_back({item->type, item->value, item->value - item->valueDone, item->mainObjective});
    return aims;
}

std::optional<std::string> findFault(const Board& board) {
    for (Cell cell : ALL_CELLS)
        if (const char* fault = faultOf(board.at(cell), cell))
            return fmt::format("on a still board the gem at {},{} {}", cell.column, cell.line, fault);
    return std::nullopt;
}

} // namespace playtest
