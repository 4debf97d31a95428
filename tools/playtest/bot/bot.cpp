#include "playtest/bot/bot.h"

#include "board/gem.h"
#include "board/play/board.h"
#include "board/play/selection.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "events/chapter_state.h"
#include "events/game.h"
#include "events/objective_manager.h"
#include "events/score_bar.h"
#include "events/summary_objective.h"
#include "playtest/bot/level_sight.h"
#include "playtest/sight.h"
#include "services/level.h"

#include <fmt/core.h>

namespace playtest {
namespace {

constexpr double THINKING_TIME = 2;
constexpr double THINKING_TIME_AGAINST_CLOCK = 1;
// A level that goes on for longer is making progress that leads nowhere.
constexpr double LONGEST_LEVEL = 3600;

} // namespace

Bot::Bot(Session& session) : m_session(session) {
    const auto noteProgress = [this] { m_lastProgress = m_session.seconds(); };
    addAppListener(events::ScoreBar::ADD_SCORE, noteProgress);
    addAppListener(events::SummaryObjective::UPDATE_MAIN_OBJECTIVE_PROGRSS, noteProgress);
    addAppListener(events::ObjectiveManager::MOVES, [this, noteProgress] {
        ++m_movesMade;
        noteProgress();
    });
    addAppListener(events::Game::STATE_CHANGED, [this, noteProgress] {
        m_summaries = 0;
        noteProgress();
    });
    addAppListener(events::ChapterState::SHOW_SUMMARY, [this] { ++m_summaries; });
}

double Bot::secondsWithoutProgress() const {
    return m_session.seconds() - m_lastProgress;
}

bool Bot::move() {
    if (!appBroadcast(events::ChapterState::GET_CHAPTER_DEFINITIONS).answered())
        throw Failure("there is no level to play");
    m_lastProgress = m_session.seconds();
    // A swap may come to nothing, as when the time runs out under the finger.
    for (const int movesBefore = m_movesMade; m_movesMade == movesBefore;) {
        if (!waitAndThink())
            return false;
        const Board& board = *runningBoard();
        if (const std::optional<std::string> fault = findFault(board))
            throw Failure(*fault);
        if (const std::optional<Move> best = chooseMove(lookAtBoard(board), readAims(board)))
            swap(*best);
    }
    return true;
}

void Bot::autoplay() {
    for (const double deadline = m_session.seconds() + LONGEST_LEVEL; move();)
        if (m_session.seconds() > deadline)
            throw Stall("stalled: the level does not end");
}

// Thinking starts when the board is at rest, and starts over if it stirs.
bool Bot::waitAndThink() {
    double restingSince = m_session.seconds();
    // The level holds its summary back until the bonus game is over.
    while (m_summaries == 0 || inBonusGame()) {
        idle();
        const bool againstClock = !Level::isMoveBased() || inBonusGame();
        if (!boardTakesMoves())
            restingSince = m_session.seconds();
        else if (m_session.seconds() - restingSince >= (againstClock ? THINKING_TIME_AGAINST_CLOCK : THINKING_TIME))
            return true;
    }
    return false;
}

void Bot::idle() {
    m_session.step();
    if (meanwhile)
        meanwhile();
    m_pupil.attend();
    if (runtime().hasQuit())
        throw Failure("the game quit in the middle of a level");
    if (secondsWithoutProgress() >= Session::PATIENCE)
        throw Stall(
            fmt::format("stalled: no progress for {} s on\n{}", Session::PATIENCE, strings::join(boardRows(), "\n")));
}

void Bot::swap(Move move) {
    // Touching the neighbour of a gem that is still selected would swap those two.
    const Board& board = *runningBoard();
    for (Cell cell : ALL_CELLS) {
        const Gem* selected = runningBoard() == &board ? board.selection->gemSelected() : nullptr;
        if (!selected || stepsBetween(selected->cell(), move.selected) != 1)
            break;
        if (stepsBetween(cell, selected->cell()) > 1 && stepsBetween(cell, move.selected) != 1)
            m_session.tap(centerOf(cell));
    }
    m_session.drag(centerOf(move.selected), centerOf(move.touched));
    m_session.wait(Gem::MOVE_TIME);
}

} // namespace playtest
