#pragma once

#include "core/component.h"

#include <string>
#include <string_view>
#include <vector>

class Brick;

// Lays the level's gold bricks under the cells, and answers events::BrickManager.
class BrickManager : public Manager {
public:
    // The layer's values, separated by commas.
    BrickManager(std::string_view data, SpriteContainer* container);

private:
    // None off the board or past the layer's last value.
    Brick* brickAt(int column, int line) const;
    bool hasBrick(int column, int line) const;
    void hitBrick(int column, int line);

    std::vector<std::string> m_dataArray;
    // One for each value, so that of a cell is number 7 × line + column.
    std::vector<Handle<Brick>> m_bricks;
};
