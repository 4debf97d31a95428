/*
 * Turns what the screen asks of the player into a single tap or drag. The screen is read afresh
 * for each question, while attend limits how often it looks and the waiting methods run the
 * session until a request comes or goes.
 */
#include "playtest/bot/pupil.h"

#include "events/chapter_state.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_state.h"
#include "ui/effects/fx_arrow_tutorial.h"
#include "ui/text/continue_prompt.h"

namespace playtest {
namespace {

constexpr double LOOK_INTERVAL = 1;
// The hand has come down by then.
constexpr double SETTLING_TIME = 1.3;

// A tap, if its ends are the same.
struct Stroke {
    Point from;
    Point to;
};

// The hand comes first, as it alone can ask for a drag. Nothing is asked while the game is paused.
std::optional<Stroke> requested() {
    if (appBroadcast(events::ChapterState::IS_PAUSED))
        return std::nullopt;
    if (const auto* hand = findShown<FxArrowTutorial>())
        return Stroke{hand->localToGlobal({}), hand->localToGlobal(hand->stroke())};
    // What the bubble asks for in words.
    if (const TutorialState* lesson = TutorialManager::instance().currentState())
        if (const std::optional<Point> spot = lesson->awaitedTap())
            return Stroke{*spot, *spot};
    if (const std::optional<Point> prompt = findText(continuePrompt()))
        return Stroke{*prompt, *prompt};
    return std::nullopt;
}

} // namespace

bool Pupil::attend() {
    if (m_session.seconds() < m_nextLook)
        return false;
    // Set before the look, so that one that finds nothing uses up the interval too.
    m_nextLook = m_session.seconds() + LOOK_INTERVAL;
    const std::optional<Stroke> stroke = requested();
    if (!stroke)
        return false;
    if (stroke->from == stroke->to)
        m_session.tap(stroke->from);
    else
        m_session.drag(stroke->from, stroke->to);
    return true;
}

void Pupil::waitForRequest() {
    m_session.waitUntil("a pointing hand or a prompt", [] { return requested().has_value(); });
    m_session.wait(SETTLING_TIME);
}

bool Pupil::isAskedWithin(double seconds) {
    // With 0 seconds this looks without running a frame.
    for (const double deadline = m_session.seconds() + seconds; !requested() && m_session.seconds() < deadline;)
        m_session.step();
    return requested().has_value();
}

void Pupil::followNext() {
    waitForRequest();
    // Lifts the interval. Otherwise attend could decline to look, and the wait below would hold
    // out for a request that has not been served.
    m_nextLook = 0;
    const bool wasPrompt = !findShown<FxArrowTutorial>();
    attend();
    // A hand may come in the very frame in which the prompt goes.
    m_session.waitUntil("the hand or the prompt to go",
                        [wasPrompt] { return !requested() || (wasPrompt && findShown<FxArrowTutorial>()); });
}

} // namespace playtest
