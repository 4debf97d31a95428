#pragma once

#include "board/rules/grid.h"
#include "platform/random.h"

namespace playtest {

class Bot;
class Session;

// Gets in the bot's way at random moments: swaps during cascades, stray taps, pauses, the back key, trips to the
// background and in-game power-ups, also during storyboards and tutorials. It always resumes the level, and never quits
// it.
class Monkey {
public:
    // The player must be logged in, since the monkey fills the stock of power-ups.
    Monkey(Session& session, const Bot& bot, uint64_t seed);

    // Every frame.
    void maybeMeddle();

private:
    void swapAnywhere();
    void swapForEffect();
    void tapBoard();
    void tapAnywhere();
    void pressButton();
    void pressBack();
    void visitBackground();
    void returnToLevel();

    int below(size_t count) { return m_random.between(0, static_cast<int>(count) - 1); }
    Cell anyCell() { return ALL_CELLS[below(CELL_COUNT)]; }

    Session& m_session;
    const Bot& m_bot;
    // Its own, so that thinking up a prank draws nothing from the game's.
    platform::Random m_random;
};

} // namespace playtest
