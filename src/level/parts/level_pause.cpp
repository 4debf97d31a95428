#include "level/parts/level_pause.h"

#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/game.h"
#include "events/gem_manager.h"
#include "events/keyboard_manager.h"
#include "events/time_bar.h"
#include "services/level.h"
#include "summary/pause/pause_menu.h"
#include "tutorial/tutorial_manager.h"

using namespace events::ChapterState;

LevelPause::LevelPause(std::vector<ObjectiveItem*> objectives) : m_objectives(std::move(objectives)) {
    addAppListener(PAUSE, &LevelPause::pauseChapter);
    addAppListener(events::Game::DEACTIVATE, &LevelPause::pauseChapter);
    addAppListener(events::Game::ACTIVATE, &LevelPause::onActivate);
    addAppListener(events::KeyboardManager::PROCESS_BACK_ACTION, &LevelPause::pauseChapter);
    addAppListener(UNPAUSE, &LevelPause::unPauseChapter);
    addAppListener(IS_PAUSED, [this] { return m_isPaused; });
}

void LevelPause::pauseChapter() {
    // Over a summary the menu would offer to quit a level that is already won or paid for.
    if (m_isPaused || appBroadcast(IS_GAME_FINISHED))
        return;
    TutorialManager& tutorials = TutorialManager::instance();
    if (tutorials.inProgress())
        tutorials.gamePaused([this] { pauseNow(); });
    else
        pauseNow();
}

void LevelPause::pauseNow() {
    appBroadcast(appBroadcast(GET_SCRUMBLE_ACTIVE) ? events::TimeBar::TIMEBAR_STOP : events::HourGlass::STOP_CLOCK);
    appBroadcast(events::GemManager::DISABLE_TABLE);
    Level::juggler().pause();
    m_isPaused = true;
    m_pausePressed = true;

    m_pauseMenu = keep(make<PauseMenu>(m_objectives));
    appBroadcast(events::Game::PUSH_CHILD, m_pauseMenu.get());
}

void LevelPause::unPauseChapter() {
    if (!m_isPaused)
        return;
    TutorialManager& tutorials = TutorialManager::instance();
    if (tutorials.inProgress())
        tutorials.gameUnpaused([this] { unPauseNow(); });
    else
        unPauseNow();
}

void LevelPause::unPauseNow() {
    // Unpaused first: the countdown will not run again while the level still says it is paused.
    m_isPaused = false;
    m_pausePressed = false;
    m_pauseMenu.destroy();
    Level::juggler().start();

    appBroadcast(appBroadcast(GET_SCRUMBLE_ACTIVE) ? events::TimeBar::TIMEBAR_RESUME : events::HourGlass::RESUME_CLOCK);
    appBroadcast(events::GemManager::RESET_HINT_TIME);
    if (m_gameStarted)
        appBroadcast(events::GemManager::ENABLE_TABLE);
}

// Every pause marks itself pressed, a trip to the background too, so coming back leaves the level on its pause menu
// until the player resumes it.
void LevelPause::onActivate() {
    if (m_isPaused && !m_pausePressed)
        unPauseChapter();
}
