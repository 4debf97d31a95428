#include "board/play/reshuffle.h"

#include "board/effects/fx_shuffle_text.h"
#include "board/gem.h"
#include "board/play/board.h"
#include "board/play/board_filler.h"
#include "board/play/destroy_list.h"
#include "board/play/hints.h"
#include "engine/random.h"
#include "services/level.h"

namespace {

constexpr double BANNER_LEAD = 0.5;
constexpr double DELAY_PER_GEM = 0.02;
constexpr int EXPLOSION_DRAWS = 12;
constexpr double POLL_TIME = 0.1;

} // namespace

void Reshuffle::tableBlocked() {
    if (canReshuffle(m_board.layout()))
        return blockedShuffle();
    m_board.disableTable();
    blockedExplode();
}

void Reshuffle::blockedShuffle() {
    if (m_board.isTableMoving())
        return;
    const auto steps = dealShuffle(m_board.layout());
    // Gems that no deal can line up would leave the player with no move and nothing to end it.
    if (!steps) {
        m_board.disableTable();
        return blockedExplode();
    }

    m_board.hints->resetHintStartTime();
    m_board.stopClock();
    // Touches wait for the gems to set off, so that none acts on a gem that is about to go elsewhere.
    m_running = true;
    pushOver(make<FxShuffleText>());
    after(Level::juggler(), BANNER_LEAD, [this, steps] { moveGems(*steps); });
}

// The table changes only now, with the gems' cells, so that nothing striking the board meanwhile hits a gem elsewhere.
void Reshuffle::moveGems(const std::vector<ShuffleStep>& steps) {
    m_running = false;
    const Grid<Gem*> before = m_board.table;
    for (const ShuffleStep& step : steps)
        m_board.table[step.to] = before[step.from];

    double delay = 0;
    double lastArrival = 0;
    for (const ShuffleStep& step : steps) {
        lastArrival = before[step.from]->fixPosition(step.to, delay);
        delay += DELAY_PER_GEM;
    }
    m_board.m_needCheckBlock = true;
    // Makes up for any refill that was turned down meanwhile. Gems on their way are left to arrive.
    m_board.filler->updateTable();
    if (lastArrival > 0)
        replaceDelayCall(Level::juggler(), &Reshuffle::shuffleGemComplete, lastArrival);
    else
        shuffleGemComplete();
}

void Reshuffle::shuffleGemComplete() {
    m_board.resumeClock();
}

// A gem may be drawn more than once.
void Reshuffle::blockedExplode() {
    m_board.stopClock();
    std::vector<Gem*> gems;
    for (Gem* gem : m_board.table)
        if (gem->type() != GemIds::BLOCK && gem->type() != GemIds::WALL && gem->type() != GemIds::HOLE)
            gems.push_back(gem);
    for (int draw = 0; draw < EXPLOSION_DRAWS && !gems.empty(); ++draw)
        m_board.destroyList->explodeGem(*randomPick(gems));
    m_board.filler->updateTable();
    replaceDelayCall(Level::juggler(), &Reshuffle::awaitExplosions, POLL_TIME);
}

void Reshuffle::awaitExplosions() {
    if (m_board.allExplodeGemProcessed())
        m_board.handBack();
    else
        replaceDelayCall(Level::juggler(), &Reshuffle::awaitExplosions, POLL_TIME);
}
