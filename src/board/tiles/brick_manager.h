#pragma once

#include "board/rules/grid.h"
#include "core/component.h"

class Brick;

// Lays the level's gold bricks under the cells, and answers events::BrickManager.
class BrickManager : public Manager {
public:
    BrickManager(const BrickLayer& layer, SpriteContainer* container);

private:
    bool hasBrick(int column, int line) const;
    void hitBrick(int column, int line);

    Grid<Handle<Brick>> m_bricks;
};
