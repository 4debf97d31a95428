#include "board/tiles/brick_manager.h"

#include "board/tiles/brick.h"
#include "events/brick_manager.h"
#include "events/objective_manager.h"
#include "services/board_geometry.h"

namespace {

constexpr PerDevice<double> BRICK_SCALE{.phone = 1.25, .tablet = 1};

} // namespace

BrickManager::BrickManager(const BrickLayer& layer, SpriteContainer* container) : Manager(container) {
    for (Cell cell : ALL_CELLS) {
        const int hits = layer.hits(cell.column, cell.line);
        if (hits <= 0)
            continue;
        Brick* brick = container->add<Brick>(hits);
        brick->setScale(*BRICK_SCALE);
        brick->setPosition(BoardGeometry::cellCenter(cell.column, cell.line));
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
