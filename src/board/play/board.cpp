/*
 * Ties the board's parts together: it builds the collaborators, keeps the gem table they all work
 * on, and answers whether that table is moving, busy or settled. Those answers steer the others: a
 * refill is refused while the board is busy, and a moving table leaves a search due for later.
 * Input, gem touches, the clock and the layer's shaking are switched from here too. The free
 * functions at the end keep no state and ask the level or the configuration afresh on each call.
 */
#include "board/play/board.h"

#include "board/gem.h"
#include "board/play/blasts.h"
#include "board/play/board_filler.h"
#include "board/play/board_input.h"
#include "board/play/combinations.h"
#include "board/play/destroy_list.h"
#include "board/play/end_of_play.h"
#include "board/play/hints.h"
#include "board/play/hyper_star.h"
#include "board/play/match_scanner.h"
#include "board/play/powerup_placer.h"
#include "board/play/reshuffle.h"
#include "board/play/selection.h"
#include "board/rules/runs.h"
#include "engine/random.h"
#include "events/bonus.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/game.h"
#include "events/objective_manager.h"
#include "events/score_bar.h"
#include "events/time_bar.h"
#include "models/config/qvr_config.h"
#include "services/game.h"
#include "services/level.h"

#include <algorithm>

namespace {

constexpr double SHAKE_REACH = 3;

} // namespace

// Members are built in their order of declaration, not in the order of this list. The level has to
// come before the filler, whose constructor already reads the spawn odds from it, and no
// constructor may use a collaborator declared after its own.
Board::Board(SpriteContainer& layer, const ChapterLevel& chapterLevel)
    : layer(layer), m_chapterLevel(chapterLevel), selection(make<Selection>(layer)), filler(make<BoardFiller>(*this)),
      input(make<BoardInput>(*this)), destroyList(make<DestroyList>(*this)), scanner(make<MatchScanner>(*this)),
      blasts(make<Blasts>(*this)), combinations(make<Combinations>(*this)), hyperStar(make<HyperStar>(*this)),
      hints(make<Hints>(*this)), reshuffle(make<Reshuffle>(*this)), placer(make<PowerupPlacer>(*this)),
      end(make<EndOfPlay>(*this)) {}

Layout Board::layout() const {
    Layout layout;
    for (Cell cell : ALL_CELLS)
        layout[cell] = at(cell).piece();
    return layout;
}

std::vector<Gem*> Board::pickPlainGems(int count) const {
    // Rocks and placeholders are left out, as are gems on their way out: a special there would be lost or make a bomb
    // gem that nothing can match, and a second pay-out of a leaving gem would count its score twice.
    std::vector<Gem*> gems;
    for (Gem* gem : table)
        if (gem->piece().canTakeSpecial() && !gem->explodeStart() && !destroyList->isListed(*gem))
            gems.push_back(gem);
    // Shuffling and cutting happen only with gems to spare: 10 candidates and a count of 3 leave 3
    // random ones. A negative count becomes 0, since resize would take it as a huge size.
    if (std::ssize(gems) > count) {
        randomShuffle(gems);
        gems.resize(std::max(count, 0));
    }
    return gems;
}

bool Board::allGemsReady() const {
    return std::ranges::all_of(table, &Gem::ready);
}

bool Board::isTableMoving() {
    const bool moving = !allGemsReady();
    // Only ever sets the flag here, so a search already due survives a still frame.
    m_needCheckBlock |= moving;
    return moving;
}

bool Board::allExplodeGemProcessed() const {
    return std::ranges::none_of(table, [](const Gem* gem) { return gem->explodeStart() && !gem->hasExploded(); });
}

bool Board::isBusy() const {
    return m_tableBusy || hyperStar->isRunning() || reshuffle->isRunning();
}

bool Board::isSettled() const {
    return !isBusy() && allGemsReady() && findRuns(layout()).empty();
}

void Board::enableTable() {
    input->setEnabled(true);
    hints->resetHintStartTime();
    // Makes good a refill that was refused while the board was busy; if it is busy still, this one
    // is refused too.
    filler->updateTable();
}

void Board::disableTable() {
    input->setEnabled(false);
}

void Board::disableGems(const std::optional<std::vector<Point>>& cells) {
    toggleGems(false, cells);
}

void Board::enableGems(const std::optional<std::vector<Point>>& cells) {
    toggleGems(true, cells);
}

void Board::toggleGems(bool on, const std::optional<std::vector<Point>>& cells) {
    if (!cells) {
        for (Gem* gem : table)
            gem->toggleTouch(on);
        return;
    }
    for (const Point point : *cells)
        if (const Cell cell{static_cast<int>(point.x), static_cast<int>(point.y)}; cell.onBoard())
            at(cell).toggleTouch(on);
}

void Board::stopClock() {
    appBroadcast(inBonusGame() ? events::TimeBar::TIMEBAR_STOP : events::HourGlass::STOP_CLOCK);
}

void Board::resumeClock() {
    appBroadcast(inBonusGame() ? events::TimeBar::TIMEBAR_RESUME : events::HourGlass::RESUME_CLOCK);
}

void Board::handBack() {
    if (!inBonusGame() || appBroadcast(events::Bonus::CHECK_READY))
        enableTable();
    else
        filler->updateTable();
    resumeClock();
}

void Board::startShakeTable(double seconds) {
    addAppListener(events::Game::UPDATE, &Board::shakeTable);
    // A new shake replaces the pending stop: started at 0 s and again at 0.4 s with 0.6 s each,
    // the shaking ends at 1.0 s and not at 0.6 s.
    m_shakeStop.destroy();
    m_shakeStop = after(Level::juggler(), seconds, [this] { stopShakeTable(); });
}

void Board::shakeTable() {
    // Set outright rather than added to the last offset, so the layer can't wander beyond the
    // reach.
    layer.setPosition(randomReal(-SHAKE_REACH, SHAKE_REACH), randomReal(-SHAKE_REACH, SHAKE_REACH));
}

void Board::stopShakeTable() {
    m_shakeStop.destroy();
    removeAppListener(events::Game::UPDATE);
    layer.setPosition(0, 0);
}

bool inBonusGame() {
    return static_cast<bool>(appBroadcast(events::ChapterState::GET_SCRUMBLE_ACTIVE));
}

bool inRoundUp() {
    return static_cast<bool>(appBroadcast(events::ChapterState::ROUND_COMPLETE));
}

int scoreMultiplier() {
    return appBroadcast(events::ScoreBar::GET_MULTIPLIER).valueOr(1);
}

int scoreFor(std::string_view key) {
    return Game::config().scoring.getScore(key);
}

void spendMove() {
    appBroadcast(events::MoveCounter::DECREMENT_MOVE);
    appBroadcast(events::ObjectiveManager::MOVES);
}

void pushOver(DisplayObject* effect) {
    appBroadcast(events::ChapterState::PUSH_OVER, effect);
}
