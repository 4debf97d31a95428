/*
 * Brings a level to its end and goes through the screens that follow. A summary is recognised by
 * its type among the direct children of the current game state, which is asked for anew each time.
 * winLevel() reports goals through the game's own events, while leaveSummary() works by touch.
 * Both go through waitForSummary(), so a summary that never comes ends in a Failure.
 */
#include "playtest/summaries.h"

#include "core/state.h"
#include "events/game.h"
#include "events/objective_manager.h"
#include "events/score_bar.h"
#include "models/level/level_definitions.h"
#include "playtest/bot/level_sight.h"
#include "summary/lose/summary_lose.h"
#include "summary/win/rewards.h"
#include "summary/win/summary.h"
#include "summary/win/summary_big_reward.h"
#include "ui/text/phrase.h"
#include "ui/widgets/base_button.h"

namespace playtest {
namespace {

// Several player levels in a row make a long show.
constexpr double LONGEST_SUMMARY = 120;

// Looks at direct children only and returns the first of the type. A null parent gives null, so a
// state or summary that is not there needs no check by the caller.
template <class T>
T* childOf(const Sprite* parent) {
    if (parent)
        for (DisplayObject* child : parent->children())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
    return nullptr;
}

template <class T>
T* onScreen() {
    return childOf<T>(appBroadcast(events::Game::GET_STATE).orNull());
}

} // namespace

std::optional<Outcome> shownSummary() {
    if (onScreen<Summary>())
        return Outcome::WON;
    if (onScreen<SummaryLose>())
        return Outcome::LOST;
    return std::nullopt;
}

Outcome waitForSummary(Session& session) {
    session.waitUntil("a summary", [] { return shownSummary().has_value(); });
    // No frame runs between the test that ended the wait and this second look, so there is a value
    // to take.
    return *shownSummary();
}

void winLevel(Session& session) {
    const std::vector<ObjectiveItem*> objectives = levelObjectives();
    // The main one last, since it may end the level.
    for (auto objective = objectives.rbegin(); objective != objectives.rend(); ++objective) {
        const ObjectiveItem& goal = **objective;
        if (goal.type == events::ObjectiveManager::SCORE.name)
            appBroadcast(events::ScoreBar::ADD_SCORE, goal.value);
        for (const auto& kind : events::ObjectiveManager::COUNTED_KINDS)
            for (int count = 0; goal.type == kind.name && count < goal.value; ++count)
                appBroadcast(kind);
    }
    waitForSummary(session);
}

std::vector<std::string> leaveSummary(Session& session) {
    if (waitForSummary(session) == Outcome::LOST) {
        session.tapText(phrase("mainMenu"));
        return {};
    }

    // A handle, because frames run while it is held and the summary may go in that time.
    const Handle<Summary> summary = onScreen<Summary>();
    session.waitUntil(
        "the end of the summary", [&] { return childOf<BaseButton>(summary) != nullptr; }, LONGEST_SUMMARY);
    std::vector<std::string> met;
    // Looks again after each popup has closed, so that several rewards are met one after another.
    while (const Handle<SummaryBigReward> popup = childOf<SummaryBigReward>(summary)) {
        // Read before the tap, since the popup is gone afterwards.
        met.push_back(popup->reward());
        session.tapText(phrase(rewards::kindOf(met.back()) == rewards::Kind::CHAPTER ? "returnToGame" : "okay"));
        session.waitUntil("the reward to close", [&] { return !popup; });
    }
    session.tapText(phrase("okay"));
    return met;
}

} // namespace playtest
