/*
 * Fills the table at the start and refills it after explosions. The opening gems are made above
 * the stage by initTable and sent down by dropFirstGems, which therefore has to come second.
 * Later, an exploded gem leads to a delayed updateTable, which plans the arrivals on a copy of the
 * layout, moves the surviving gems in the table, resets the exploded ones as new gems and starts
 * the falls. Queued power-ups are handed out on both paths whenever a gem is made.
 */
#include "board/play/board_filler.h"

#include "board/gem.h"
#include "board/play/blasts.h"
#include "board/play/board.h"
#include "board/rules/first_board.h"
#include "events/chapter_state.h"
#include "events/tutorial_manager.h"
#include "models/level/level_definitions.h"
#include "services/board_geometry.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"

using namespace BoardGeometry;

namespace {

constexpr int FIRST_BOARD_HEIGHT = 100;
constexpr double DROP_DELAY_PER_LINE = 0.35;
constexpr double DROP_DELAY_PER_COLUMN = 0.05;
constexpr double BOUNCING_SOUND_DELAY = 1.5;

// The tutorial's odds win only if it supplies a list that isn't empty; otherwise the level's own
// apply.
const SpawnOdds& spawnOddsOf(const ChapterLevel& level) {
    const SpawnOdds* odds = nullptr;
    if (appBroadcast(events::ChapterState::TUTORIAL_TRIGGER))
        odds = appBroadcast(events::TutorialManager::GET_SPAWN_ODDS).orNull();
    return odds && !odds->gems.empty() ? *odds : level.spawnOdds;
}

Grid<StartCell> firstBoardOf(const ChapterLevel& level, const PickList& picks) {
    if (appBroadcast(events::ChapterState::TUTORIAL_TRIGGER))
        if (const auto gemTable = appBroadcast(events::TutorialManager::GET_GEM_TABLE).valueOr({}); !gemTable.empty())
            return generateTutorialTable(gemTable);
    return generateFirstTable(level.gemBoard, picks);
}

double firstDropDelay(Cell cell) {
    const int place = cell.line % 2 == 0 ? cell.column : LAST_INDEX - cell.column;
    return cell.line * DROP_DELAY_PER_LINE + place * DROP_DELAY_PER_COLUMN;
}

} // namespace

BoardFiller::BoardFiller(Board& board) : m_board(board) {
    createDictOdds();
}

void BoardFiller::createDictOdds() {
    const SpawnOdds& odds = spawnOddsOf(m_board.m_chapterLevel);
    m_dictOdds = PickList::ordinary(odds);
    m_dictOddsBonus = PickList::forBonusGame(odds);
}

const PickList& BoardFiller::picksInForce() const {
    return inBonusGame() ? m_dictOddsBonus : m_dictOdds;
}

GemKind BoardFiller::generateGemType(const PickList& picks, std::span<const GemKind> neighbours) const {
    return m_allowCascade ? picks.draw() : picks.draw(neighbours);
}

void BoardFiller::initTable() {
    const Grid<StartCell> cells = firstBoardOf(m_board.m_chapterLevel, m_dictOdds);
    for (Cell cell : ALL_CELLS)
        createGem(cell, cells[cell]);
    after(Level::juggler(), BOUNCING_SOUND_DELAY, [this] { bouncingGemsSound(); });
}

void BoardFiller::bouncingGemsSound() {
    Game::soundManager().playSfx(QVRSoundManager::SFX_BOUNCING_GEMS);
}

void BoardFiller::createGem(Cell cell, const StartCell& start) {
    Gem* gem = m_board.table[cell] = m_board.keep(make<Gem>(m_board));
    gem->resetGem(start.kind, cell.column, takeQueuedPowerup(start.kind));
    gem->setPosition(cellCenter(cell.column, 0).x, -FIRST_BOARD_HEIGHT - cell.line * TABLE_SHIFT());
    m_board.layer.addChildAt(gem, 0);
    if (start.locked)
        gem->setupLocked();
    // As for a queued special: an obstacle named with one keeps its own kind.
    if (const Special special = specialNamed(start.powerup); special != Special::NONE && gem->piece().canTakeSpecial())
        gem->directPowerup(special);
}

void BoardFiller::dropFirstGems() {
    // Each gem is sent to the cell that it stands in now, even should the board change before its turn.
    for (Cell cell : ALL_CELLS)
        after(Level::juggler(), firstDropDelay(cell), [gem = m_board.table[cell], cell] { gem->fallTo(cell, {}); });
    m_board.m_tableChanged = true;
}

void BoardFiller::updateTable() {
    if (m_board.isBusy())
        return;

    Layout layout = m_board.layout();
    m_sleepingGems.clear();
    for (Cell cell : ALL_CELLS) {
        if (m_board.at(cell).hasExploded() || layout[cell].kind == GemIds::EMPTY) {
            m_sleepingGems.push_back(m_board.table[cell]);
            // Blanked in the copy only, so that the plan sees a hole where the gem still stands in
            // the table.
            layout[cell] = {};
        }
    }

    const PickList& picks = picksInForce();
    const Grid<Arrival> arrivals = planRefill(
        layout, [this, &picks](std::span<const GemKind> neighbours) { return generateGemType(picks, neighbours); });

    const Grid<Gem*> before = m_board.table;
    std::vector<Cell> made;
    for (Cell cell : ALL_CELLS) {
        if (arrivals[cell].from)
            m_board.table[cell] = before[*arrivals[cell].from];
        else
            made.push_back(cell);
    }
    // Queued power-ups go to the new gems in the order they are made; a placeholder takes one too, and loses it.
    std::ranges::sort(made, {}, [&](Cell cell) { return arrivals[cell].made; });
    int next = 0;
    for (Cell cell : made) {
        // The numbers can have gaps. With new gems numbered 0 and 2, the first takes a special,
        // number 1 discards one, and number 2 takes the next.
        for (; next < arrivals[cell].made; ++next)
            takeQueuedPowerup(GemIds::EMPTY);
        m_board.table[cell] = createNewGem(cell, arrivals[cell]);
        ++next;
    }
    startFalls(arrivals);
    m_board.m_tableChanged = true;
}

Gem* BoardFiller::createNewGem(Cell cell, const Arrival& arrival) {
    // Undoes the side steps to find where the gem enters: a cell in column 3 reached by one step
    // of +1 is entered from column 2.
    int entryColumn = cell.column;
    for (const SideStep& step : arrival.sideSteps)
        entryColumn -= step.direction;

    // There has to be a gem in the pool: the plan must leave just as many cells to new gems as
    // were put to sleep in updateTable.
    Gem* gem = m_sleepingGems.back();
    m_sleepingGems.pop_back();
    gem->resetGem(arrival.newKind, entryColumn, takeQueuedPowerup(arrival.newKind));
    gem->setPosition(cellCenter(entryColumn, 0).x, -TABLE_SHIFT());
    return gem;
}

Special BoardFiller::takeQueuedPowerup(GemKind newKind) {
    if (m_powerupArray.empty())
        return Special::NONE;
    const Special special = m_powerupArray.back();
    m_powerupArray.pop_back();
    // A rock, wall or placeholder with a bomb would turn into a bomb gem that nobody can see or match.
    return GemIds::isObstacle(newKind) ? Special::NONE : special;
}

// The gems above the stage queue up, lower lines first, so that they arrive one after another.
void BoardFiller::startFalls(const Grid<Arrival>& arrivals) {
    int queued = 0;
    for (Cell first : cellsThrough({0, 0}, Axis::COLUMN)) {
        for (Cell cell : cellsThrough(first, Axis::ROW)) {
            Gem& gem = m_board.at(cell);
            // Counts each gem above the stage, also one that keeps its height; the third one
            // counted is put three shifts up.
            queued += gem.y < 0;
            // One already on its way to this very cell keeps its height: its fall sets it again on the next step
            // anyway.
            if (gem.y < 0 && gem.cell() != cell)
                gem.y = -queued * TABLE_SHIFT();
            gem.fallTo(cell, arrivals[cell].sideSteps);
        }
    }
}

void BoardFiller::scheduleRefill(double seconds) {
    m_refill.destroy();
    m_refill = after(Level::juggler(), seconds, [this] { updateTable(); });
}

void BoardFiller::gemExploded() {
    // The first explosion of a group sets the time; later ones find a refill pending and don't put
    // it off.
    if (!m_refill && !m_board.isBusy() && !m_board.blasts->isEnding())
        scheduleRefill(Board::DELAY_TO_UPDATE);
}
