/*
 * Collects the gems to be destroyed, each at most once, and then explodes them in one go. A scan
 * can protect gems that turn special: those stay, and only the brick under them is hit.
 */
#include "board/play/destroy_list.h"

#include "board/gem.h"
#include "board/play/board.h"
#include "events/brick_manager.h"

#include <algorithm>

namespace {

constexpr size_t MOST_PROTECTED = 2;

} // namespace

bool DestroyList::addGemsToDestroy(Gem& gem) {
    if (isListed(gem))
        return false;
    m_gemsToDestroy.push_back(&gem);
    return true;
}

bool DestroyList::isListed(const Gem& gem) const {
    return std::ranges::count(m_gemsToDestroy, &gem) > 0;
}

void DestroyList::explodeAdjacentRocks(Cell cell) {
    for (Cell side : FOUR_SIDES) {
        if (!(cell + side).onBoard())
            continue;
        if (Gem& neighbour = m_board.at(cell + side);
            neighbour.type() == GemIds::ROCK || neighbour.type() == GemIds::WALL)
            addGemsToDestroy(neighbour);
    }
}

void DestroyList::makeLineCrasher(Gem& gem) {
    // At the limit the gem is neither protected nor changed, so it explodes with the rest if
    // listed.
    if (m_tempProtected.size() >= MOST_PROTECTED)
        return;
    protect(gem);
    gem.directPowerup(Special::LINE_CRASHER);
}

void DestroyList::handleExplodingGems() {
    // The list is emptied before the first explosion, so a gem listed during the loop waits for
    // the next call instead of disturbing this one.
    for (Gem* gem : std::exchange(m_gemsToDestroy, {}))
        explodeGem(*gem);
}

void DestroyList::explodeGem(Gem& gem) {
    if (gem.type() == GemIds::BLOCK || gem.type() == GemIds::EMPTY || gem.explodeStart())
        return;
    m_board.m_tableChanged = true;
    if (std::ranges::count(m_tempProtected, &gem) > 0) {
        if (gem.type() != GemIds::ROCK && gem.type() != GemIds::WALL)
            hitBrickUnder(gem);
    } else {
        gem.explode();
    }
}

void hitBrickUnder(const Gem& gem) {
    appBroadcast(events::BrickManager::HIT_BRICK, gem.column(), gem.line());
}
