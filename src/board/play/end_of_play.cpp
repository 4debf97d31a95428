/*
 * Fires the specials left on the board one step at a time, each step booking the next on the
 * level's juggler, until none is left and no explosion is pending. Then it settles the board and
 * broadcasts the end of the game. While a hyper star runs, no step is booked and hyperStarEnded
 * picks the chain up again. A separate path, begun by gameFinished, polls the border's walker
 * before it asks for the summary.
 */
#include "board/play/end_of_play.h"

#include "board/play/blasts.h"
#include "board/play/board.h"
#include "board/play/board_filler.h"
#include "board/play/destroy_list.h"
#include "board/play/hints.h"
#include "board/play/hyper_star.h"
#include "board/play/selection.h"
#include "engine/random.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "services/level.h"

namespace {

constexpr double LAST_HURRAH_DELAY = 0.4;
constexpr double SETTLE_TIME = 1;
constexpr double QUICK_REFILL = 0.1;
constexpr double WALKER_POLL_TIME = 0.2;
constexpr double SUMMARY_DELAY = 0.2;

// Each step searches anew in this order, so a line crasher that appears during the hurrah still
// goes before a bomb that was there from the start.
constexpr Special FIRING_ORDER[] = {Special::HYPER_STAR, Special::LINE_CRASHER, Special::CROSS_FIRE,
                                    Special::BOMB,       Special::MULTIPLIER,   Special::TIME};

} // namespace

void EndOfPlay::playLastHurrah() {
    // hyperStarEnded may come here while a step is still booked; dropping that one keeps a single
    // chain going.
    killDelayCallCustomJuggler(Level::juggler(), &EndOfPlay::playLastHurrah);
    m_lastHurrahActive = true;
    m_board.filler->allowCascade(false);
    // A running star calls again when it ends; a step now would free the board under it.
    if (m_board.hyperStar->isRunning())
        return;
    m_board.m_tableBusy = false;
    m_board.selection->hideMarks();

    Gem* gem = nextToFire();
    // Having no special left is not enough: while gems still explode, the step goes on below,
    // handles them and looks again 0.4 seconds later.
    if (!gem && m_board.allExplodeGemProcessed()) {
        settle();
        appBroadcast(events::ChapterState::TRIGGER_GAME_FINISH);
        return;
    }
    if (gem)
        fire(*gem);
    m_board.destroyList->handleExplodingGems();
    // A star fired in this step takes over the timing and comes back through hyperStarEnded.
    if (!m_board.hyperStar->isRunning())
        replaceDelayCall(Level::juggler(), &EndOfPlay::playLastHurrah, LAST_HURRAH_DELAY);
}

void EndOfPlay::callLastHurrah() {
    settle();
    replaceDelayCall(Level::juggler(), &EndOfPlay::playLastHurrah, SETTLE_TIME);
}

void EndOfPlay::hyperStarEnded() {
    // Stars end during normal play too, where the flag is still false and no hurrah may start.
    if (m_lastHurrahActive)
        playLastHurrah();
}

Gem* EndOfPlay::nextToFire() const {
    for (Special special : FIRING_ORDER)
        if (Gem* gem = checkForPowerup(special))
            return gem;
    return nullptr;
}

Gem* EndOfPlay::checkForPowerup(Special special) const {
    std::vector<Gem*> gems;
    for (Gem* gem : m_board.table)
        if (gem->powerup() == special && !gem->explodeStart())
            gems.push_back(gem);
    return gems.empty() ? nullptr : randomPick(gems);
}

// A hyper star's partner: a plain gem, rock or placeholder if there is one, else a special.
Gem* EndOfPlay::getFirstNormalGem() const {
    Gem* special = nullptr;
    for (Gem* gem : m_board.table) {
        const GemKind kind = gem->type();
        if (gem->explodeStart() || kind == GemIds::HYPERSTAR || kind == GemIds::HOLE || kind == GemIds::BLOCK ||
            kind == GemIds::WALL)
            continue;
        if (gem->powerup() == Special::NONE)
            return gem;
        // Only the first special is kept, but the loop goes on, since a plain gem further along
        // still wins.
        special = special ? special : gem;
    }
    return special;
}

void EndOfPlay::fire(Gem& gem) {
    // A star that finds no partner is fired by itself, like the other specials.
    if (Gem* partner = gem.powerup() == Special::HYPER_STAR ? getFirstNormalGem() : nullptr)
        return m_board.hyperStar->processHyperStar(gem, *partner);
    m_board.blasts->fire(gem, {.endsBlast = true});
    // Where the blast clears no cells, the gem itself is listed here, and playLastHurrah handles
    // the list right after this call.
    if (!Blasts::clearsCells(gem.powerup())) {
        m_board.destroyList->addGemsToDestroy(gem);
        m_board.filler->scheduleRefill(QUICK_REFILL);
    }
}

void EndOfPlay::settle() {
    m_board.m_tableBusy = false;
    m_board.destroyList->handleExplodingGems();
    m_board.filler->updateTable();
}

void EndOfPlay::gameFinished() {
    m_board.hints->resetHintStartTime();
    for (Gem* gem : m_board.table)
        gem->finishState();
    checkBorderCharacter();
}

// Books itself again every 0.2 seconds for as long as a walker answers that it has not stopped.
void EndOfPlay::checkBorderCharacter() {
    // Without a walker there is nobody to wait for.
    if (const auto stopped = appBroadcast(events::BorderCharacter::IS_STOPPED); stopped.answered() && !stopped)
        return replaceDelayCall(Level::juggler(), &EndOfPlay::checkBorderCharacter, WALKER_POLL_TIME);
    appBroadcast(events::BorderCoinManager::PICKUP_ALL_COINS);
    after(Level::juggler(), SUMMARY_DELAY, [] { appBroadcast(events::ChapterState::SHOW_SUMMARY); });
}
