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
    bool add(Gem& gem);
    bool isListed(const Gem& gem) const;
    void addAdjacentRocks(Cell cell);

    // A protected gem turns special instead of exploding. That lasts for one scan.
    void protect(Gem& gem) { m_protected.push_back(&gem); }
    // Protects the gem as a new line crasher, unless the scan has made its share of specials.
    void makeLineCrasher(Gem& gem);
    void endProtection() { m_protected.clear(); }

    // Empties the list.
    void handleExplodingGems();
    void explodeGem(Gem& gem);

private:
    Board& m_board;
    std::vector<Gem*> m_gems;
    std::vector<Gem*> m_protected;
};

void hitBrickUnder(const Gem& gem);
