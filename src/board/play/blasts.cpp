/*
 * Works out which gems a special or a power-up takes, when each of them goes and what it scores;
 * exploding them is left to the destroy list. fire picks the special's effect, and the effects
 * that clear cells pass each cell to reach, which lists the gem and fires its special in turn, so
 * chains run by recursion. Delays add up along a chain. The board is busy from the first such
 * firing until afterEffectEnable, which scheduleEnd calls and which puts itself off until every
 * explosion is processed.
 */
#include "board/play/blasts.h"

#include "board/effects/fx_gem_shot.h"
#include "board/play/board.h"
#include "board/play/destroy_list.h"
#include "board/play/hyper_star.h"
#include "board/play/selection.h"
#include "engine/random.h"
#include "events/garden.h"
#include "events/gem_manager.h"
#include "events/objective_manager.h"
#include "models/powerups.h"
#include "services/level.h"
#include "ui/effects/fx_burst.h"

#include <algorithm>

namespace {

constexpr double STREAK_TIME = 0.2;
constexpr double POWERUP_SWEEP_REST = 0.5;

Gem::MatchType sweepLook(Axis axis, bool crossFire) {
    if (axis == Axis::ROW)
        return crossFire ? Gem::LINECRASHER_HORIZONTAL2 : Gem::LINECRASHER_HORIZONTAL;
    return crossFire ? Gem::LINECRASHER_VERTICAL2 : Gem::LINECRASHER_VERTICAL;
}

} // namespace

// The multiplier applies to the run's score but not to the cascade bonus: a run of three with
// multiplier 2 and cascade 10 earns twice the match3 score plus 10. Runs longer than
// FOR_HYPER_STAR score as that length. Outside a run there is no cascade bonus either.
int Firing::runScore() const {
    if (!run)
        return 0;
    return scoreFor("match" + std::to_string(std::min(run->length, Run::FOR_HYPER_STAR))) * multiplier + cascade;
}

bool Blasts::clearsCells(Special special) {
    return special == Special::BOMB || special == Special::LINE_CRASHER || special == Special::CROSS_FIRE;
}

void Blasts::fire(Gem& gem, const Firing& firing) {
    if (clearsCells(gem.powerup())) {
        // A gem that has already begun to explode does not fire again.
        if (gem.explodeStart())
            return;
        // Listed before its blast reaches anything, so that a special which the blast sets off cannot set it off again.
        m_board.destroyList->addGemsToDestroy(gem);
        // The board stays busy until a blast's end is carried out, so a firing without endsBlast
        // relies on an end scheduled elsewhere.
        m_board.m_tableBusy = true;
    }
    switch (gem.powerup()) {
    case Special::BOMB:
        return executeBomb(gem, firing);
    case Special::LINE_CRASHER:
        return executeLineCrasher(gem, firing);
    case Special::CROSS_FIRE:
        return executeCrossfire(gem, firing);
    case Special::MULTIPLIER:
        return executeMultiplier(gem, firing);
    case Special::TIME:
        return executeTime(gem, firing);
    case Special::HYPER_STAR:
    case Special::NONE:
        return;
    }
}

// The multiplier itself rises when the gem explodes.
void Blasts::executeMultiplier(Gem& gem, const Firing& firing) {
    // The gem's own bonus is flat; the firing's multiplier counts only in the run's part.
    gem.score += firing.runScore() + scoreFor("multiplier");
    gem.raiseMatchType(Gem::MATCH_MULTIPLIER);
    appBroadcast(events::ObjectiveManager::BONUS_MULTIPLY);
}

// The time is added when the gem explodes.
void Blasts::executeTime(Gem& gem, const Firing& firing) {
    gem.score += firing.runScore() + scoreFor("hourglass") * firing.multiplier;
    gem.raiseMatchType(Gem::MATCH_TIME);
    appBroadcast(events::ObjectiveManager::BONUS_TIME);
}

void Blasts::executeBomb(Gem& gem, const Firing& firing) {
    gem.score += firing.runScore() + scoreFor("bomb") * firing.multiplier;

    // The delay with which an earlier blast reached this bomb, so that its square goes later than
    // the gem that set it off.
    const double heritageDelay = gem.delayExplode();
    gem.setDelayExplode(heritageDelay);
    bombDestroy(gem.cell(), firing, heritageDelay);
    m_board.startShakeTable(Board::TABLE_SHAKE_TIME);

    appBroadcast(events::ObjectiveManager::BONUS_BOMB);
    // BOMB_END need not cover a whole chain, since afterEffectEnable waits on while explosions are
    // unprocessed.
    if (firing.endsBlast)
        scheduleEnd(BOMB_END);
}

void Blasts::bombDestroy(Cell centre, const Firing& firing, double heritageDelay) {
    Firing reached = firing.passedOn();
    // passedOn leaves the size out, so it is copied here for bombs set off by this one. The sweep
    // stays unset, so a line crasher reached by a bomb picks its axis at random.
    reached.bombSize = firing.bombSize;
    for (Cell cell : squareAround(centre, firing.bombSize)) {
        // The centre is the bomb itself, already fired, so it gets no firing.
        reach(cell, heritageDelay + Gem::BOMB_DELAY, Gem::MATCH_BOMB, cell == centre ? nullptr : &reached);
        m_board.destroyList->explodeAdjacentRocks(cell);
        // Shooting from the diagonal serves each of the square's rows and columns once.
        if (cell.column - centre.column == cell.line - centre.line) {
            gutterShot(cell, Axis::ROW);
            gutterShot(cell, Axis::COLUMN);
        }
    }
}

void Blasts::executeLineCrasher(Gem& gem, const Firing& firing) {
    gem.score += firing.runScore() + scoreFor(Powerups::POWERUP_LINECRASHER) * firing.multiplier;
    renewAsLineCrasher(gem, firing);

    // A matched gem sweeps along its run, one set off by a sweep the way it was told, and any
    // other at random.
    std::optional<Axis> axis = firing.run ? firing.run->axis : firing.sweep;
    if (!axis)
        axis = randomReal() > 0.5 ? Axis::ROW : Axis::COLUMN;
    sweep(gem.cell(), *axis, false, firing, gem.delayExplode());

    appBroadcast(events::ObjectiveManager::LINE_CRASH);
    const int index = indexAlong(gem.cell(), *axis);
    // Waits for the farther end of the line. A gem at index 2 with five cells beyond it needs
    // max(2, 5) * 0.1 = 0.5 seconds on top of DELAY_TO_UPDATE.
    if (firing.endsBlast)
        scheduleEnd(Board::DELAY_TO_UPDATE + std::max(index, LAST_INDEX - index) * DESTROY_SEQUENCE_TIME);
}

void Blasts::executeCrossfire(Gem& gem, const Firing& firing) {
    gem.score += firing.runScore() + scoreFor(Powerups::POWERUP_CROSSFIRE) * firing.multiplier;
    renewAsLineCrasher(gem, firing);
    // What a cross fire reaches gets neither its multiplier nor its cascade bonus.
    explodeLine(gem.cell(), true, {}, gem.delayExplode());
    explodeColumn(gem.cell(), true, {}, gem.delayExplode());

    appBroadcast(events::ObjectiveManager::CROSSFIRE);
    // Takes the longest arm possible, a full line from end to end, wherever the gem stands.
    if (firing.endsBlast)
        scheduleEnd(Board::DELAY_TO_UPDATE + LAST_INDEX * DESTROY_SEQUENCE_TIME);
}

// In a run of four the gem fires, and stays as that run's line crasher.
void Blasts::renewAsLineCrasher(Gem& gem, const Firing& firing) {
    if (firing.run && firing.run->length == Run::FOR_LINE_CRASHER)
        m_board.destroyList->makeLineCrasher(gem);
}

void Blasts::explodeLine(Cell origin, bool crossFire, const Firing& firing, double heritageDelay) {
    sweep(origin, Axis::ROW, crossFire, firing, heritageDelay);
}

void Blasts::explodeColumn(Cell origin, bool crossFire, const Firing& firing, double heritageDelay) {
    sweep(origin, Axis::COLUMN, crossFire, firing, heritageDelay);
}

void Blasts::sweep(Cell origin, Axis axis, bool crossFire, const Firing& firing, double heritageDelay) {
    Firing reached = firing.passedOn();
    // Tells a line crasher in the path which way to sweep; otherwise it would choose at random.
    reached.sweep = across(axis);
    for (Cell cell : cellsThrough(origin, axis)) {
        m_board.destroyList->explodeAdjacentRocks(cell);
        // The blast runs outwards from the origin: with a heritage of 0.3, a cell three steps away
        // goes at 0.3 + 3 * 0.1 = 0.6 seconds.
        const double delay = heritageDelay + stepsBetween(origin, cell) * DESTROY_SEQUENCE_TIME;
        reach(cell, delay, sweepLook(axis, crossFire), cell == origin ? nullptr : &reached);
        // The streak goes with the gem, which may keep an earlier delay.
        if (!crossFire)
            after(Level::juggler(), m_board.at(cell).delayExplode(), [this, cell, axis] { showStreak(cell, axis); });
    }
    gutterShot(origin, axis);
}

// Lists the gem in a cell and, given a firing, sets off its special if it was not listed before. A hyper star survives,
// but keeps the delay and, unless told otherwise, the look of the blast for when it does go.
void Blasts::reach(Cell cell, double delay, Gem::MatchType look, const Firing* firing, bool marksStar) {
    Gem& gem = m_board.at(cell);
    // Must come before fire, which reads the gem's delay as the starting point of its own blast.
    gem.setDelayExplode(delay);
    const bool star = gem.type() == GemIds::HYPERSTAR;
    // The order of the tests matters: a star is never listed, while any other gem is listed even
    // when there is no firing. Firing only what is newly listed also ends the recursion when two
    // specials reach each other.
    if (!star && m_board.destroyList->addGemsToDestroy(gem) && firing)
        fire(gem, *firing);
    if (!star || marksStar)
        gem.raiseMatchType(look);
}

void Blasts::showStreak(Cell cell, Axis axis) {
    // Looked up when the streak starts, not when the sweep was laid out, so it shows where the
    // cell's gem is by then.
    const Point at = m_board.at(cell).position();
    const char* streak = axis == Axis::ROW ? "fx_streakHorizontal" : "fx_streakVertical";
    pushOver(make<FxBurst>(at, "fx_streakSparkle", "streakSparkle", STREAK_TIME));
    pushOver(make<FxBurst>(at, streak, "fx_streak", STREAK_TIME));
}

void Blasts::powerupInGameDefault(Cell centre, const PowerupBlast& settings) {
    const Firing reached{.multiplier = settings.multiplier, .cascade = settings.cascade};
    for (Cell cell : squareAround(centre, settings.size)) {
        // The centre is cleared like the rest of the square, but a special there does not fire.
        reach(cell, settings.delay, Gem::MATCH_BOMB, cell == centre ? nullptr : &reached);
        m_board.destroyList->explodeAdjacentRocks(cell);
    }
    scheduleEnd(Board::DELAY_TO_UPDATE + settings.extraWait);
    m_board.destroyList->handleExplodingGems();
}

void Blasts::powerupInGameExplodeColumn(Cell spared, const PowerupBlast& settings) {
    powerupSweep(spared, Axis::COLUMN, settings);
}

void Blasts::powerupInGameExplodeLine(Cell spared, const PowerupBlast& settings) {
    powerupSweep(spared, Axis::ROW, settings);
}

void Blasts::powerupSweep(Cell spared, Axis axis, const PowerupBlast& settings) {
    const Firing reached{.multiplier = settings.multiplier, .cascade = settings.cascade, .sweep = across(axis)};
    // Delays count from this end of the line and not from the spared cell, which is merely the one
    // whose special stays silent. With delay 0.2, step 0.05 and origin 0, the cell at index 4 goes
    // at 0.4 seconds.
    const int origin = settings.origin.value_or(axis == Axis::ROW ? 0 : LAST_INDEX);
    for (Cell cell : cellsThrough(spared, axis)) {
        const double delay = settings.delay + std::abs(indexAlong(cell, axis) - origin) * settings.step;
        // reach takes the cell's gem without a test of its own, so cells off the board are dropped
        // here. The last argument leaves a hyper star's look unchanged.
        if (cell.onBoard())
            reach(cell, delay, Gem::MATCH_BOMB, cell == spared ? nullptr : &reached, false);
    }
    scheduleEnd(Board::DELAY_TO_UPDATE + BOARD_SIZE * settings.step + POWERUP_SWEEP_REST);
    m_board.destroyList->handleExplodingGems();
}

void Blasts::gutterShot(Cell from, Axis axis) {
    using namespace events::GardenManager;
    if (inBonusGame())
        return;
    const bool isRow = axis == Axis::ROW;
    // From where the gem is now, which may still be falling or swapping into its cell.
    const Point start = m_board.at(from).position();
    // No answer counts as no slots, and then nothing is shot.
    for (int slot : appBroadcast(HAS_CONTENT, isRow, isRow ? from.line : from.column).valueOr({})) {
        IGardenComponent* element = appBroadcast(GET_GARDEN_ITEM, slot).orNull();
        if (!element || !appBroadcast(GET_ACTIVE, slot))
            continue;
        pushOver(make<FxGemShot>(start, slot, element));
    }
}

void Blasts::scheduleEnd(double seconds) {
    // Otherwise the earlier end could give the board back in the middle of the new blast. The
    // latest call wins even if its time is shorter.
    m_end.destroy();
    m_end = after(Level::juggler(), seconds, [this] { afterEffectEnable(); });
}

void Blasts::afterEffectEnable() {
    // Tries again after each DELAY_TO_UPDATE, so the scheduled time is the least wait, not the
    // exact one.
    if (!m_board.allExplodeGemProcessed())
        return scheduleEnd(Board::DELAY_TO_UPDATE);
    m_board.enableGems();
    // A running star gives the board back itself.
    if (m_board.hyperStar->isRunning())
        return;
    m_board.selection->hideMarks();
    m_board.m_tableBusy = false;
    m_board.enableTable();
}
