#pragma once

#include "board/rules/grid.h"
#include "engine/lifetime/object.h"

#include <vector>

class Board;
class Gem;

// The gems that a scan or a blast has marked, until they are all told to explode together.
class DestroyList : public Object {
public:
    explicit DestroyList(Board& board) : m_board(board) {}

    // False if the gem was listed already.
    bool addGemsToDestroy(Gem& gem);
    bool isListed(const Gem& gem) const;
    // The rocks and walls beside a cell.
    void explodeAdjacentRocks(Cell cell);

    // A protected gem turns special instead of exploding. That lasts for one scan.
    void protect(Gem& gem) { m_tempProtected.push_back(&gem); }
    // Protects the gem as a new line crasher, unless the scan has made its share of specials.
    void makeLineCrasher(Gem& gem);
    void endProtection() { m_tempProtected.clear(); }

    // Empties the list.
    void handleExplodingGems();
    void explodeGem(Gem& gem);

private:
    Board& m_board;
    std::vector<Gem*> m_gemsToDestroy;
    std::vector<Gem*> m_tempProtected;
};

void hitBrickUnder(const Gem& gem);
