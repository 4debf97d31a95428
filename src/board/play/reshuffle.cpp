#include "board/play/reshuffle.h"

#include "board/effects/fx_shuffle_text.h"
#include "board/gem.h"
#include "board/play/board.h"
#include "board/play/board_filler.h"
#include "board/play/destroy_list.h"
#include "board/play/hints.h"
#include "board/play/selection.h"
#include "engine/random.h"
#include "services/level.h"

#include <algorithm>

namespace {

constexpr double BANNER_LEAD = 0.5;
constexpr double DELAY_PER_GEM = 0.02;
constexpr int EXPLOSION_DRAWS = 12;
constexpr double POLL_TIME = 0.1;

} // namespace

void Reshuffle::tableBlocked() {
    m_board.hints->resetHintStartTime();
    m_board.selection->clear();
    m_board.stopClock();
    const auto steps = planShuffle(m_board.layout());
    if (!steps)
        return blockedExplode();

    m_running = true;
    pushOver(make<FxShuffleText>());
    after(Level::juggler(), BANNER_LEAD, [this, steps] { moveGems(*steps); });
}

void Reshuffle::moveGems(const std::vector<ShuffleStep>& steps) {
    const Grid<Gem*> before = m_board.table;
    double delay = 0;
    double lastArrival = 0;
    for (const ShuffleStep& step : steps) {
        m_board.table[step.to] = before[step.from];
        lastArrival = std::max(lastArrival, before[step.from]->shuffleTo(step.to, delay));
        delay += DELAY_PER_GEM;
    }
    delayCallCustomJuggler(Level::juggler(), &Reshuffle::shuffleComplete, lastArrival);
}

void Reshuffle::shuffleComplete() {
    m_running = false;
    m_board.searchDue = true;
    // Makes up for any refill that was turned down meanwhile.
    m_board.filler->updateTable();
    m_board.resumeClock();
}

// A gem may be drawn more than once.
void Reshuffle::blockedExplode() {
    m_board.disableTable();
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
