/*
 * Fires a swapped pair of specials as one blast. The recipe for the kind gives the score, the look
 * and the length; the sweeps, and for two bombs one big blast, are timed on the level clock, and
 * scheduleEnd closes them all. Table and gem touches are off and the busy flag is set before the
 * first of them is scheduled.
 */
#include "board/play/combinations.h"

#include "board/play/blasts.h"
#include "board/play/board.h"
#include "board/play/destroy_list.h"
#include "models/powerups.h"
#include "services/level.h"

#include <algorithm>

namespace {

constexpr double BOMB_PAIR_FUSE = 0.1;

struct Recipe {
    SwapKind kind;
    const char* scoreKey;
    int scoreTimes;
    bool crossFireLook;
    // Seconds until the board is given back.
    double end;
};

constexpr Recipe RECIPES[] = {
    {SwapKind::LINE_CRASHERS, Powerups::POWERUP_LINECRASHER, 2, false, 0.8},
    {SwapKind::LINE_CRASHER_AND_BOMB, "bombXlinecrash", 1, false, 1.2},
    {SwapKind::LINE_CRASHER_AND_CROSS_FIRE, "crossfireXlinecrash", 1, true, 1.2},
    {SwapKind::CROSS_FIRE_AND_CROSS_FIRE_OR_BOMB, "crossfireXcrossfireORbomb", 1, true, 1.2},
    {SwapKind::BOMBS, "bombXbomb", 1, false, BOMB_PAIR_FUSE + Blasts::BOMB_END},
};

} // namespace

void Combinations::fire(Move move, SwapKind kind) {
    // Each kind needs a row, as the search result is used unchecked. The rows are static, so the
    // delayed calls below may hold a reference to one after this function has returned.
    const Recipe& recipe = *std::ranges::find(RECIPES, kind, &Recipe::kind);
    Gem* centre = m_board.table[combinationCentre(m_board.layout(), move, kind)];
    // Two line crashers score double: at 50 points and a multiplier of 3, 50 * 2 * 3 = 300.
    const int score = scoreFor(recipe.scoreKey) * recipe.scoreTimes * scoreMultiplier();
    centre->score += score;
    spendMove();
    m_board.disableTable();
    m_board.disableGems();
    m_board.m_tableBusy = true;

    if (kind == SwapKind::BOMBS) {
        m_board.at(move.selected).score += score;
        after(Level::juggler(), BOMB_PAIR_FUSE, [this, centre] {
            m_board.blasts->fire(*centre, {.endsBlast = true, .bombSize = BIG_BOMB_SIZE});
            m_board.destroyList->handleExplodingGems();
        });
    }
    for (const Sweep& sweep : combinationSweeps(centre->cell(), move, kind)) {
        after(Level::juggler(), sweep.seconds, [this, sweep, &recipe] {
            if (sweep.axis == Axis::ROW)
                m_board.blasts->explodeLine(sweep.origin, recipe.crossFireLook);
            else
                m_board.blasts->explodeColumn(sweep.origin, recipe.crossFireLook);
            m_board.destroyList->handleExplodingGems();
        });
    }
    m_board.blasts->scheduleEnd(recipe.end);

    // They only seem to change places: each is destroyed in its own cell.
    m_board.at(move.selected).goAndBack(move.touched, false);
    m_board.at(move.touched).goAndBack(move.selected, false);
}
