/*
 * Decides what a touch on a gem means and carries it out. gemClick puts a tap to the armed
 * power-ups first and to the selection after them; a second gem beside the selected one leads
 * through tryMove, which tests the swap, to makeMove, which picks the effect. moveGem turns a
 * direction into such a tap, while directMoveGem goes to makeMove without the test. Taps and moves
 * have separate switches, and a count of gliding swaps keeps the player from spending more moves
 * than are left.
 */
#include "board/play/board_input.h"

#include "board/gem.h"
#include "board/play/blasts.h"
#include "board/play/board.h"
#include "board/play/combinations.h"
#include "board/play/destroy_list.h"
#include "board/play/hyper_star.h"
#include "board/play/match_scanner.h"
#include "board/play/reshuffle.h"
#include "board/play/selection.h"
#include "events/counters.h"
#include "events/in_game_powerups.h"
#include "models/level/level_definitions.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/effects/fx_lightning.h"
#include "ui/effects/screen_flashes.h"

namespace {

constexpr double SWAPPED_BOMB_FUSE = 0.1;

bool checkIsNeighbor(Cell one, Cell other) {
    return stepsBetween(one, other) == 1;
}

Cell neighbourStep(int direction) {
    switch (direction) {
    case Constants::UP:
        return ABOVE;
    case Constants::DOWN:
        return BELOW;
    case Constants::LEFT:
        return TO_RIGHT;
    default:
        return TO_LEFT;
    }
}

} // namespace

bool BoardInput::takesTaps() const {
    return m_hearsTaps && !m_board.hyperStar->isRunning() && !m_board.reshuffle->isRunning() && !inRoundUp() &&
           (inBonusGame() || hasMovesLeft());
}

// Also counting the swaps still gliding: a swap begun before the last move is paid for would spend a move not there.
bool BoardInput::hasMovesLeft() const {
    const std::optional<int> left = appBroadcast(events::BaseCounter::GET_REMAING_TIME_OR_MOVES).value();
    // No answer means no limit. With 1 move left and 1 swap gliding, 1 > 1 fails and the tap is
    // refused; on a level that isn't move-based the gliding swaps don't count.
    return !left || *left > (m_board.m_chapterLevel.isMoveBased() ? m_swapsInFlight : 0);
}

bool BoardInput::gemClick(Gem& gem) {
    if (!gem.ready() || !takesTaps())
        return false;

    Selection& selection = *m_board.selection;
    // Power-up A is asked before B, so with both armed the tap goes to A and B stays armed.
    if (m_explodeNextGemSelected) {
        strikeWithPowerupA(gem);
    } else if (m_specialPowerup) {
        aimPowerupB(gem);
    } else if (!selection.reaches(gem)) {
        // Not a chained gem, even while a hyper star is selected: once selected, it could be swapped out of its chains.
        if (!gem.piece().isLoose())
            return false;
        selection.select(gem);
        return true;
    } else if (const Gem& selected = *selection.gemSelected();
               checkIsNeighbor(selected.cell(), gem.cell()) && canBePartner(selected.piece(), gem.piece())) {
        tryMove({selected.cell(), gem.cell()});
    }
    return false;
}

void BoardInput::moveGem(int direction) {
    const Gem* selected = m_board.selection->gemSelected();
    if (!m_hearsMoves || !selected)
        return;
    if (const Cell neighbour = selected->cell() + neighbourStep(direction); neighbour.onBoard())
        gemClick(m_board.at(neighbour));
}

void BoardInput::directMoveGem(Move move) {
    if (!m_hearsMoves || !move.selected.onBoard() || !move.touched.onBoard())
        return;
    const auto combination = combinationOf(m_board.at(move.selected).powerup(), m_board.at(move.touched).powerup());
    makeMove(move, combination.value_or(SwapKind::MAKES_RUN));
}

void BoardInput::strikeWithPowerupA(Gem& gem) {
    m_explodeNextGemSelected = false;
    gem.raiseMatchType(Gem::MATCH_BOMB);
    // A special that clears cells fires as a blast, whose listed gems must then be told to
    // explode; a gem without such a special explodes directly.
    if (Blasts::clearsCells(gem.powerup())) {
        m_board.blasts->fire(gem, {.endsBlast = true});
        m_board.destroyList->handleExplodingGems();
    } else {
        gem.explode();
    }
    appBroadcast(events::InGamePowerupA::HIDE);
    pushOver(make<FxDraculaChapter3Lightning>(gem.position(), true, true));
    pushOver(make<FxLightningScreenFlash>());
}

void BoardInput::aimPowerupB(Gem& gem) {
    // While gems move the tap is dropped and the power-up stays armed for another one.
    if (m_board.isTableMoving())
        return;
    m_specialPowerup = false;
    m_board.disableGems();
    appBroadcast(events::InGamePowerupB::START, &gem);
}

void BoardInput::tryMove(Move move) {
    const SwapKind kind = checkSwap(m_board.layout(), move);
    if (kind == SwapKind::REFUSED) {
        m_board.selection->clear();
        m_board.at(move.selected).goAndBack(move.touched);
        m_board.at(move.touched).goAndBack(move.selected);
        return;
    }
    // Read before makeMove, which sets gems gliding itself and could make the answer true on its
    // own.
    const bool wasMoving = m_board.isTableMoving();
    makeMove(move, kind);
    m_board.m_tableChanged = true;
    m_board.scanner->playerMoved(wasMoving);
}

void BoardInput::makeMove(Move move, SwapKind kind) {
    m_board.selection->clear();
    // Each kind is paid for in a different place: plain swaps in swapComplete, the hyper star
    // here, combinations in Combinations::fire. A payment for all kinds at this point would charge
    // twice.
    switch (kind) {
    case SwapKind::SETS_OFF_BOMB:
        setOffBomb(move);
        return swap(move);
    case SwapKind::MAKES_RUN:
        return swap(move);
    case SwapKind::HYPER_STAR:
        spendMove();
        return m_board.hyperStar->processHyperStar(m_board.at(move.touched), m_board.at(move.selected));
    case SwapKind::LINE_CRASHERS:
        return m_board.combinations->processLineCrashXLineCrash(move);
    case SwapKind::LINE_CRASHER_AND_BOMB:
        return m_board.combinations->processLineCrashXBomb(move);
    case SwapKind::BOMBS:
        return m_board.combinations->processBombXBomb(move);
    case SwapKind::LINE_CRASHER_AND_CROSS_FIRE:
        return m_board.combinations->processLineCrashXCrossfire(move);
    case SwapKind::CROSS_FIRE_AND_CROSS_FIRE_OR_BOMB:
        return m_board.combinations->processCrossfireXCrossfireOrBomb(move);
    case SwapKind::REFUSED:
        return;
    }
}

void BoardInput::setOffBomb(Move move) {
    // The gem is kept and not its cell, because the swap that follows at once puts it in another
    // one.
    Gem* bomb = m_board.table[m_board.at(move.touched).powerup() == Special::BOMB ? move.touched : move.selected];
    after(Level::juggler(), SWAPPED_BOMB_FUSE, [this, bomb] {
        m_board.blasts->fire(*bomb, {.endsBlast = true});
        m_board.destroyList->handleExplodingGems();
    });
}

void BoardInput::swap(Move move) {
    Game::soundManager().playSfx(QVRSoundManager::SFX_MOVE_GEM);
    std::swap(m_board.table[move.selected], m_board.table[move.touched]);
    // The table is exchanged already, so the gem now at the touched cell is the one that was
    // selected.
    m_board.at(move.touched).swapTo(move.touched);
    m_board.at(move.selected).swapTo(move.selected);
    m_board.scanner->noteSwap(m_board.at(move.touched), m_board.at(move.selected));

    // Timed apart from the gems, so that the swap counts even if a refill carries them off on the way.
    ++m_swapsInFlight;
    after(Level::juggler(), Gem::MOVE_TIME, [this] { swapComplete(); });
}

void BoardInput::swapComplete() {
    // Count and payment change together: 5 moves left with 1 swap gliding become 4 with none, so
    // the moves still free to spend remain 4.
    --m_swapsInFlight;
    m_board.m_tableChanged = true;
    spendMove();
}
