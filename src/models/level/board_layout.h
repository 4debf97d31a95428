#pragma once

#include "models/gem_ids.h"

#include <string>
#include <vector>

class XmlMapper;

// Cells a side. Column 0 is at the left and line 0 at the bottom.
inline constexpr int BOARD_SIZE = 7;

// What a level file asks for in one cell of the starting board.
struct StartCell {
    GemKind kind = GemIds::RANDOM; // RANDOM is drawn from the spawn odds.
    bool locked = false;
    std::string powerup;
};

struct GemBoardRow {
    int index = 0; // The lowest is the top line.
    std::string gems;

    void mapXml(XmlMapper& xml);
};

// A level's starting board. A file with too few rows or cells cannot be read; a cell that names no gem is a blue one.
struct GemBoard {
    static constexpr const char* LOCKED = "locked"; // A random gem, in chains.

    std::vector<GemBoardRow> rows;

    StartCell cell(int column, int line) const;
    void mapXml(XmlMapper& xml);

private:
    // The gem's name, and after it the power-up's if there is one.
    std::vector<std::string> cellText(int column, int line) const;
};

// The bricks under the cells.
struct BrickLayer {
    std::vector<std::string> data; // Line by line from the bottom left.

    // How many hits the brick under a cell takes; 0 for none.
    int hits(int column, int line) const;
    bool hasBricks() const;
    void mapXml(XmlMapper& xml);
};

struct GemOdd {
    // Far above what any level weighs a gem with. A row above it makes the file unreadable.
    static constexpr int MOST_ODDS = 1000;

    std::string type;
    int odds = 0;           // Nothing is drawn of a row of 0 or less.
    std::string specialGem; // On the "bonus" row: the gem that the bonus game draws in its place.

    void mapXml(XmlMapper& xml);
};

// The weights of the gems that fall in. A row that names no gem deals blue ones.
struct SpawnOdds {
    std::vector<GemOdd> gems;

    void mapXml(XmlMapper& xml);
};
