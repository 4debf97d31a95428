#pragma once

#include "board/rules/moves.h"
#include "core/actor.h"
#include "playtest/bot/pupil.h"
#include "playtest/session.h"

namespace playtest {

// Nothing has come of the bot's efforts for as long as a session's patience lasts.
class Stall : public Failure {
public:
    using Failure::Failure;
};

// Plays levels as a decent player would: by touch, from what can be seen, and without power-ups. It does what
// a tutorial or a storyboard asks.
class Bot : public Actor<> {
public:
    // It follows the game from here on, so it must be made before a level's summary.
    explicit Bot(Session& session);

    // Waits for the board, thinks, and swaps two gems. False if the level's summary comes first. Throws a Stall.
    bool move();
    // Moves until the summary.
    void autoplay();

    // How often the running level has opened its summary.
    int summaries() const { return m_summaries; }
    // Since the last move, score, step towards an objective or change of screen.
    double secondsWithoutProgress() const;

    // Called on every frame that the bot spends waiting or thinking.
    Callback meanwhile;

private:
    bool waitAndThink();
    void idle();
    void swap(Move move);

    Session& m_session;
    Pupil m_pupil{m_session};
    int m_summaries = 0;
    double m_lastProgress = 0;
    int m_movesMade = 0;
};

} // namespace playtest
