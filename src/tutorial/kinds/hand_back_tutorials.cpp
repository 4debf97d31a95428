/*
 * Lets a tutorial step give the level back to the player, sleep until a chosen event, and then
 * take the screen again. A holdStep() first awaits handBackUntil() and later calls takeOver(),
 * which sets the in-progress flag again.
 */
#include "tutorial/kinds/hand_back_tutorials.h"

#include "events/chapter_state.h"
#include "events/gem_manager.h"
#include "events/meter_cues.h"
#include "events/tutorial_manager.h"
#include "tutorial/show/presentation.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr double BONUS_INTRO_TIME = 11;

} // namespace

Script HandBackTutorial::handBackUntil(const Event<void()>& event) {
    co_await presentation().leave();
    co_await untilUnpaused();
    // Listens before the board is released, so that an event sent as soon as play starts is not
    // missed.
    addAppListener(event, [this] { m_eventCame.emit(); });
    appBroadcast(events::GemManager::SET_TABLE_PROCESSING, false);
    appBroadcast(events::ChapterState::SHOW_MAIN_OBJECTIVE_SCREEN, true);
    setInProgress(false);
    co_await m_eventCame;
}

void HandBackTutorial::takeOver() {
    setInProgress(true);
    // The HUD or the bonus game has gone on top meanwhile.
    TutorialManager::instance().getUpIndex();
    TutorialManager::instance().redraw();
}

BossTutorial::BossTutorial(const TutorialDefinition& definition, const TutorialKind& kind)
    : HandBackTutorial(definition, kind) {
    addAppListener(events::TutorialManager::IS_BOSS_TUTORIAL, [] { return true; });
}

Script BossTutorial::holdStep() {
    co_await handBackUntil(events::ChapterState::ACTIVE_SCRUMBLE);
    // Cascades are barred as soon as the event comes, before the 11 second wait, and not only at
    // takeOver().
    appBroadcast(events::GemManager::ALLOW_CASCADE, false);
    co_await Pause{defaultJuggler(), BONUS_INTRO_TIME};
    takeOver();
}

Script FillMeterTutorial::holdStep() {
    co_await handBackUntil(events::Caterpillar::CALL_TOKE);
    takeOver();
}
