/*
 * Drives the board during a level and is the door through which other code reaches it. The
 * constructor fills the board and adds listeners that pass events on to the board's helpers;
 * startGame() adds those that belong to play, among them the update of each frame. That update
 * sorts the gems, looks for runs, searches for possible moves once the board is quiet and finally
 * notices the end of the game. Two flags on the board steer it: m_tableChanged asks for a scan,
 * and m_needCheckBlock for a search for moves. Most other methods just forward to the board or a
 * helper.
 */
#include "board/gem_manager.h"

#include "board/gem.h"
#include "board/play/blasts.h"
#include "board/play/board.h"
#include "board/play/board_filler.h"
#include "board/play/board_input.h"
#include "board/play/end_of_play.h"
#include "board/play/hints.h"
#include "board/play/match_scanner.h"
#include "board/play/powerup_placer.h"
#include "board/play/selection.h"
#include "core/pellar_utils.h"
#include "events/chapter_state.h"
#include "events/game.h"
#include "events/gem_manager.h"
#include "events/objective_bar.h"

#include <algorithm>

namespace {

// The search for possible moves waits for more frames without a run than this.
constexpr int QUIET_FRAMES_BEFORE_SEARCH = 10;

} // namespace

GemManager::GemManager(SpriteContainer* container, const ChapterLevel& chapterLevel)
    : Manager(container), m_board(make<Board>(*container, chapterLevel)) {
    // The table has to be filled first, as the power-ups are placed on its gems.
    m_board->filler->initTable();
    m_board->placer->placePreGamePowerups();
    listenForPlay();
    listenForTutorials();
    listenForPowerups();
}

void GemManager::listenForPlay() {
    using namespace events::GemManager;
    // The lambdas copy this plain pointer, so the board has to live as long as the listeners.
    Board* board = m_board;
    addAppListener(START_GAME, &GemManager::startGame);
    addAppListener(DISABLE_TABLE, [board] { board->disableTable(); });
    addAppListener(ENABLE_TABLE, [board] { board->enableTable(); });
    addAppListener(DISABLE_GEMS, [board](std::optional<std::vector<Point>> cells) { board->disableGems(cells); });
    addAppListener(ENABLE_GEMS, [board](std::optional<std::vector<Point>> cells) { board->enableGems(cells); });
    // Gem::onTouchTap() takes the answer as leave to drag the gem. A null gem is answered with
    // false.
    addAppListener(SELECT_GEM, [board](Gem* gem) { return gem && board->input->gemClick(*gem); });
    addAppListener(MOVE_GEM, [board](int direction) { board->input->moveGem(direction); });
    addAppListener(GET_SELECTED_GEM, [board] { return board->selection->gemSelected(); });
    // A cell off the board is answered with an empty optional, not with one that holds a null
    // pointer.
    addAppListener(GET_GEM, [this](int column, int line) {
        Gem* gem = getGem(column, line);
        return gem ? std::optional(gem) : std::nullopt;
    });
    addAppListener(ALL_GEM_READY, &GemManager::allGemsReady);
    addAppListener(IS_TABLE_MOVING, &GemManager::isTableMoving);
    addAppListener(DISABLE_HINTS, [board] { board->hints->setEnabled(false); });
    addAppListener(ENABLE_HINTS, [board] { board->hints->setEnabled(true); });
    // The pen gems turn back into kinds that may offer no move.
    addAppListener(events::Gem::DEACTIVATE_SCRUMBLE, [board] { board->m_needCheckBlock = true; });
}

void GemManager::listenForTutorials() {
    using namespace events::GemManager;
    Board* board = m_board;
    addAppListener(DIRECT_MOVE_GEM, [board](int column1, int line1, int column2, int line2) {
        board->input->directMoveGem({{column1, line1}, {column2, line2}});
    });
    addAppListener(ALLOW_CASCADE, [board](bool allow) { board->filler->allowCascade(allow); });
    addAppListener(SET_TABLE_PROCESSING, [board](bool on) { board->hints->setTableActive(on); });
    // The child joins the gems' own layer, so depthOrder() sorts it among them during play.
    addAppListener(ADD_CHILD, [board](DisplayObject* child) { board->layer.addChild(child); });
    addAppListener(SHOW_SELECTED_MARK_TUTORIAL, &GemManager::showSelectedMarkTutorial);
}

// The marks alone: the gem is not selected.
void GemManager::showSelectedMarkTutorial(Gem* gem) {
    if (gem)
        m_board->selection->showMarks(*gem);
}

// Senders may leave out the optional arguments: a position must then be ready, the special
// power-up is armed, and a blast gets the default PowerupBlast.
void GemManager::listenForPowerups() {
    using namespace events::GemManager;
    using Settings = std::optional<PowerupBlast>;
    Board* board = m_board;
    addAppListener(VALIDATE_POWERUP_POS, [board](int column, int line, std::optional<bool> mustBeReady) {
        return board->placer->validatePowerupPosition({column, line}, mustBeReady.value_or(true));
    });
    addAppListener(EXPLODE_NEXT_SELECTED_GEM, [board] { board->input->setExplodeNextGem(); });
    addAppListener(SPECIAL_POWERUP,
                   [board](std::optional<bool> armed) { board->input->setSpecialPowerup(armed.value_or(true)); });
    addAppListener(SPECIAL_POWERUP_DESTROY_DEFAULT, [board](int column, int line, Settings settings) {
        board->blasts->powerupInGameDefault({column, line}, settings.value_or(PowerupBlast{}));
    });
    addAppListener(SPECIAL_POWERUP_DESTROY_COLUMN, [board](int column, int line, Settings settings) {
        board->blasts->powerupInGameExplodeColumn({column, line}, settings.value_or(PowerupBlast{}));
    });
    addAppListener(SPECIAL_POWERUP_DESTROY_LINE, [board](int column, int line, Settings settings) {
        board->blasts->powerupInGameExplodeLine({column, line}, settings.value_or(PowerupBlast{}));
    });
}

// Until this runs, update() is not called, so no runs are looked for and no end of the game is
// noticed.
void GemManager::startGame() {
    addAppListener(events::Game::UPDATE, &GemManager::update);
    addAppListener(events::GemManager::PUSH_POWER_UP_DIRECT,
                   [this](const std::string& id, std::optional<int> column, std::optional<int> line) {
                       // A column or line left out is passed on as -1, the value Gem::resetGem()
                       // also uses for a gem without a line.
                       m_board->placer->pushPowerUpDirect(specialNamed(id), {column.value_or(-1), line.value_or(-1)});
                   });
    addAppListener(events::GemManager::PUSH_POWER_UP,
                   [this](const std::string& id) { m_board->filler->pushPowerUp(specialNamed(id)); });
    // Gem::takeSpecial() broadcasts this whenever a gem becomes a bomb; for bombs placed before
    // play there is no listener here yet.
    addAppListener(events::GemManager::RESET_HINT_TIME, [this] { m_board->hints->resetHintStartTime(); });
    m_board->input->hearMoves();
    m_board->hints->setTableActive(true);
    m_board->hints->resetHintStartTime();
    // Snaps each gem into its cell and marks it as at rest, even if its first fall has not ended.
    for (Gem* gem : m_board->table)
        gem->gemReady();
    appBroadcast(events::ObjectiveBar::CHECK_SHOW_FILL);
}

// Lower cells are drawn over higher ones and, on one line, right over left.
void GemManager::depthOrder() {
    m_board->layer.sortChildren(PellarUtils::sortY);
}

void GemManager::update() {
    depthOrder();
    // A busy board is only kept in order: its hint, too, stays as it was until the blast is over.
    if (isBusy())
        return;
    // A changed table is scanned even while gems move, but a mere request for a search waits until
    // they stand still.
    if (m_board->m_tableChanged || (m_board->m_needCheckBlock && !isTableMoving()))
        scanOrSearch();
    m_board->hints->update();

    // Asked again here because the scan above may just have set gems in motion. The end thus waits
    // for the last cascade.
    if (!isTableMoving() && appBroadcast(events::ChapterState::IS_GAME_FINISHED)) {
        // Removed first, so that gameFinished() is called once and not again on the next frame.
        removeAppListener(events::Game::UPDATE);
        m_board->end->gameFinished();
    }
}

// Each call scans for runs, and only a scan that finds none can lead on to the search for moves.
// As a find leaves m_tableChanged set, update() scans again on the next frame, until a scan comes
// back empty.
void GemManager::scanOrSearch() {
    m_board->m_tableChanged = m_board->scanner->findMatches();
    if (m_board->m_tableChanged) {
        // The run will change the board, so the moves known so far no longer hold and must be
        // searched again later.
        m_board->m_needCheckBlock = true;
        m_board->hints->resetHintStartTime();
    } else if (m_board->m_needCheckBlock) {
        // From a count of 0, eleven calls only wait, and the twelfth finds 11 > 10 and searches.
        // Calls held up by inRoundUp() or by moving gems are counted as well, so the search may
        // follow as soon as these end. A run found in between does not set the count back.
        if (inRoundUp() || isTableMoving() || delayCheckPossibleMatches <= QUIET_FRAMES_BEFORE_SEARCH) {
            ++delayCheckPossibleMatches;
            return;
        }
        // Cleared before the search, so that a new request raised during it, as Gem::takeSpecial()
        // does, would not be wiped out.
        m_board->m_needCheckBlock = false;
        delayCheckPossibleMatches = 0;
        m_board->hints->findPossibleMatches();
    }
}

Gem* GemManager::getGem(int column, int line) const {
    // The table is indexed only after this check; other cells give null, which callers have to
    // expect.
    const Cell cell{column, line};
    return cell.onBoard() ? m_board->table[cell] : nullptr;
}

void GemManager::callFirstGemsToPosition() {
    m_board->filler->dropFirstGems();
}

bool GemManager::allGemsReady() const {
    return m_board->allGemsReady();
}

bool GemManager::isTableMoving() {
    return m_board->isTableMoving();
}

bool GemManager::isBusy() const {
    return m_board->isBusy();
}

bool GemManager::isSettled() const {
    return m_board->isSettled();
}

void GemManager::unselectGem() {
    m_board->selection->clear();
}

bool GemManager::tableContainsPowerups() const {
    // Hyper stars count too, as they carry Special::HYPER_STAR.
    return std::ranges::any_of(m_board->table, [](const Gem* gem) { return gem->powerup() != Special::NONE; });
}

void GemManager::playLastHurrah() {
    m_board->end->playLastHurrah();
}

void GemManager::callLastHurrah() {
    m_board->end->callLastHurrah();
}

std::vector<Gem*> GemManager::pickRandomGems(int count) {
    // The filler brings the table up to date first, since the pick is made from what the table
    // holds.
    m_board->filler->updateTable();
    return m_board->pickPlainGems(count);
}

void GemManager::setTableBusy(bool tableBusy) {
    m_board->m_tableBusy = tableBusy;
}

void GemManager::startShakeTable(double seconds) {
    m_board->startShakeTable(seconds);
}

void GemManager::makeGemsGoAway() {
    // Gem::goAway() does not release the selection itself, as takeCell() and explode() do, so the
    // marks would be left standing over a gem that is gone.
    m_board->selection->clear();
    for (Gem* gem : m_board->table)
        gem->goAway();
}
