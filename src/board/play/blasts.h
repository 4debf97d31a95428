#pragma once

#include "board/gem.h"
#include "board/rules/blast_shapes.h"
#include "board/rules/runs.h"
#include "core/actor.h"

class Board;
struct PowerupBlast;

// How a special gem comes to fire.
struct Firing {
    // The run that it was matched in.
    std::optional<Run> run;
    int multiplier = 1;
    int cascade = 0;
    // Whether it schedules the end of the blast. One that another blast has reached leaves that to the first.
    bool endsBlast = false;
    int bombSize = BOMB_SIZE;
    // Which way a line crasher outside a run sweeps; at random if none.
    std::optional<Axis> sweep;

    int runScore() const;
    // For the specials that its blast reaches.
    Firing passedOn() const { return {.multiplier = multiplier, .cascade = cascade}; }
};

// What the special gems and in-game power-up B do to the board. A blast only fills the destroy list: whoever fires it
// then has the list exploded.
class Blasts : public Actor<> {
public:
    // From one cell of a sweep to the next.
    static constexpr double DESTROY_SEQUENCE_TIME = 0.1;
    static constexpr double BOMB_END = 0.5;

    explicit Blasts(Board& board) : m_board(board) {}

    // True for the specials whose blast makes the board busy.
    static bool clearsCells(Special special);

    // Fires the gem's special, having listed a gem whose blast clears cells. A plain gem and a hyper star do nothing.
    void fire(Gem& gem, const Firing& firing = {});
    // Clear the row or column through a cell, outwards from it. A special in that very cell does not fire.
    void explodeLine(Cell origin, bool crossFire, const Firing& firing = {}, double heritageDelay = 0);
    void explodeColumn(Cell origin, bool crossFire, const Firing& firing = {}, double heritageDelay = 0);

    // In-game power-up B's blasts. These explode the list and end their blast themselves.
    void powerupInGameDefault(Cell centre, const PowerupBlast& settings);
    void powerupInGameExplodeColumn(Cell spared, const PowerupBlast& settings);
    void powerupInGameExplodeLine(Cell spared, const PowerupBlast& settings);

    // Shoots at the active garden elements at both ends of the cell's row or column.
    void gutterShot(Cell from, Axis axis);

    // Gives the board back after so long, or as soon after as every explosion is done. It replaces a pending end.
    void scheduleEnd(double seconds);
    bool isEnding() const { return m_end; }

private:
    void executeBomb(Gem& gem, const Firing& firing);
    // The bomb's square, whose cells go once the bomb has swelled.
    void bombDestroy(Cell centre, const Firing& firing, double heritageDelay);
    void executeMultiplier(Gem& gem, const Firing& firing);
    void executeTime(Gem& gem, const Firing& firing);
    void sweep(Cell origin, Axis axis, bool crossFire, const Firing& firing, double heritageDelay);
    void powerupSweep(Cell spared, Axis axis, const PowerupBlast& settings);
    void executeLineCrasher(Gem& gem, const Firing& firing);
    void executeCrossfire(Gem& gem, const Firing& firing);
    void renewAsLineCrasher(Gem& gem, const Firing& firing);
    void reach(Cell cell, double delay, Gem::MatchType look, const Firing* firing, bool marksStar = true);
    void showStreak(Cell cell, Axis axis);
    void afterEffectEnable();

    Board& m_board;
    Handle<DelayedCall> m_end;
};
