/*
 * Makes one brick for each value of the layer and answers hits and queries that arrive as app
 * events. Both hitBrick and hasBrick look bricks up through brickAt, so a cell off the board or
 * past the data counts as having none. A spent brick keeps its place in the list, because the
 * list's order is what ties a brick to its cell.
 */
#include "board/tiles/brick_manager.h"

#include "board/rules/grid.h"
#include "board/tiles/brick.h"
#include "engine/strings.h"
#include "events/brick_manager.h"
#include "events/objective_manager.h"
#include "services/board_geometry.h"

namespace {

constexpr PerDevice<double> BRICK_SCALE{.phone = 1.25, .tablet = 1};

} // namespace

BrickManager::BrickManager(std::string_view data, SpriteContainer* container)
    : Manager(container), m_dataArray(strings::split(data)) {
    // Line by line from the bottom left; one beyond the board's last cell stands above it, and takes no hits.
    for (size_t index = 0; index < m_dataArray.size(); ++index) {
        const int column = static_cast<int>(index) % BOARD_SIZE;
        const int line = static_cast<int>(index) / BOARD_SIZE;
        Brick* brick = container->add<Brick>(column, line, strings::toInt(m_dataArray[index]));
        brick->setScale(*BRICK_SCALE);
        brick->setPosition(BoardGeometry::cellCenter(brick->column(), brick->line()));
        m_bricks.emplace_back(brick);
    }
    addAppListener(events::BrickManager::HIT_BRICK, &BrickManager::hitBrick);
    addAppListener(events::BrickManager::CHECK_BRICK_LOCATION, &BrickManager::hasBrick);
}

Brick* BrickManager::brickAt(int column, int line) const {
    const Cell cell{column, line};
    const size_t index = static_cast<size_t>(line) * BOARD_SIZE + column;
    return cell.onBoard() && index < m_bricks.size() ? m_bricks[index].get() : nullptr;
}

bool BrickManager::hasBrick(int column, int line) const {
    const Brick* brick = brickAt(column, line);
    return brick && brick->hit() > 0;
}

void BrickManager::hitBrick(int column, int line) {
    Brick* brick = brickAt(column, line);
    if (!brick || brick->hit() == 0)
        return;
    brick->setHit(brick->hit() - 1);
    // Sent after the count has dropped, so a listener that asks hasBrick now gets the new answer.
    // A hit on a spent brick returns above and sends nothing.
    appBroadcast(events::ObjectiveManager::ALL_BRICKS);
}
