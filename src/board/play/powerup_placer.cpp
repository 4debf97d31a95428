/*
 * Turns gems into specials, at the start of a level from a list of ids and later one at a time for
 * a requested cell. A later request that cannot be met yet books itself again: after 0.1 seconds
 * while the target gem is not ready, after a second while no cell was found.
 */
#include "board/play/powerup_placer.h"

#include "board/gem.h"
#include "board/play/board.h"
#include "engine/random.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "services/level.h"

namespace {

constexpr int SLOTS_BETWEEN_CORNERS = 10;
constexpr double RETRY_FOR_REST = 0.1;
constexpr double RETRY_FOR_CELL = 1;
constexpr int DRAWS_FOR_CELL = 49;
// Only the column is compared, so the line of such a cell does not matter.
constexpr Cell ANYWHERE{-1, -1};

} // namespace

void PowerupPlacer::placePreGamePowerups() {
    // A tutorial's moves are played out lower down.
    const bool topLineOnly = static_cast<bool>(appBroadcast(events::ChapterState::GET_TUTORIAL_TRIGGER));
    int slot = 0;
    for (const std::string& id : appBroadcast(events::ChapterState::GET_POWERUPS).valueOr({})) {
        if (id.empty())
            continue;
        if (const std::optional<Cell> cell = drawCell(topLineOnly))
            m_board.at(*cell).directPowerup(specialNamed(id));
        // Counts the ids that are not empty, even if no cell was found: with three ids, the middle
        // one empty, the slots are 10 and 20.
        slot += SLOTS_BETWEEN_CORNERS;
        appBroadcast(events::BorderManager::WAKE_POWERUP, slot, id);
    }
}

bool PowerupPlacer::validatePowerupPosition(Cell cell, bool mustBeReady) const {
    // The board test comes first, so that the table is not read at a cell outside it.
    return cell.onBoard() && (!mustBeReady || m_board.at(cell).ready()) && m_board.at(cell).piece().canTakeSpecial();
}

void PowerupPlacer::pushPowerUpDirect(Special special, Cell cell) {
    killDelayCall(&PowerupPlacer::pushAnywhere);
    std::optional<Cell> target = cell;
    if (cell.column == ANYWHERE.column) {
        target = drawCellByChance();
        // Timed by the default clock, which runs on while the level is paused.
        if (!target)
            return delayCall(&PowerupPlacer::pushAnywhere, RETRY_FOR_CELL, special);
    } else if (cell.onBoard() && GemIds::isObstacle(m_board.at(cell).type())) {
        // An obstacle cannot carry a power-up: one that fell into the chosen cell sends it to another.
        target = drawCell(false);
    }

    // A drawn cell may hold a gem that is still moving, as neither draw asks for rest. The retry
    // then keeps that cell instead of drawing another.
    if (target && target->onBoard() && m_board.at(*target).ready())
        m_board.at(*target).directPowerup(special);
    else
        delayCallCustomJuggler(Level::juggler(), &PowerupPlacer::pushPowerUpDirect, RETRY_FOR_REST, special,
                               target.value_or(cell));
}

void PowerupPlacer::pushAnywhere(Special special) {
    pushPowerUpDirect(special, ANYWHERE);
}

std::optional<Cell> PowerupPlacer::drawCellByChance() const {
    // All 49 draws can miss although a fitting cell exists, so an empty result means trying later.
    for (int draw = 0; draw < DRAWS_FOR_CELL; ++draw) {
        const Cell cell{randomInt(0, LAST_INDEX), randomInt(0, LAST_INDEX)};
        if (validatePowerupPosition(cell, false))
            return cell;
    }
    return std::nullopt;
}

// Lists the fitting cells before drawing, so it comes back empty only if there is none.
std::optional<Cell> PowerupPlacer::drawCell(bool topLineOnly) const {
    std::vector<Cell> cells;
    for (Cell cell : ALL_CELLS)
        if ((!topLineOnly || cell.line == LAST_INDEX) && m_board.at(cell).piece().canTakeSpecial())
            cells.push_back(cell);
    return cells.empty() ? std::nullopt : std::optional(randomPick(cells));
}
