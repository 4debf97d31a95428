#include "board/tiles/brick_manager.h"

#include "board/tiles/brick.h"
#include "events/brick_manager.h"
#include "events/objective_manager.h"
#include "services/board_geometry.h"

namespace {

constexpr PerDevice<double> BRICK_SCALE{.phone = 1.25, .tablet = 1};

} // namespace

BrickManager::BrickManager(const BrickLayer& layer, SpriteContainer* container) : Manager(container) {
    // One for every value, line by line from the bottom left; one beyond the board's last cell stands above it, and
    // takes no hits.
    for (size_t index = 0; index < layer.data.size(); ++index) {
        const Cell cell{static_cast<int>(index) % BOARD_SIZE, static_cast<int>(index) / BOARD_SIZE};
        Brick* brick = container->add<Brick>(layer.hits(cell.column, cell.line));
        brick->setScale(*BRICK_SCALE);
        brick->setPosition(BoardGeometry::cellCenter(cell.column, cell.line));
        if (cell.onBoard())
            m_bricks[cell] = brick;
    }
    addAppListener(events::BrickManager::CHECK_BRICK_LOCATION, &BrickManager::hasBrick);
    addAppListener(events::BrickManager::HIT_BRICK, &BrickManager::hitBrick);
}

bool BrickManager::hasBrick(int column, int line) const {
    const Cell cell{column, line};
    return cell.onBoard() && m_bricks[cell] && m_bricks[cell]->hitsLeft() > 0;
}

void BrickManager::hitBrick(int column, int line) {
    if (!hasBrick(column, line))
        return;
    m_bricks[{column, line}]->hit();
    appBroadcast(events::ObjectiveManager::ALL_BRICKS);
}
