/*
 * Brings on the HUD and the main objective's bar, then emits completed so that play can begin.
 * Every request runs through showMainObjectiveScreen, which disables the board and then takes one
 * of two routes. The full route plays the intro screen under a mask; the fast one slides the bar
 * in. Both finish in handBarToHud, which emits completed, while a level without a main objective
 * emits it straight away.
 */
#include "level/parts/level_opening.h"

#include "events/chapter_state.h"
#include "events/gem_manager.h"
#include "events/objective_manager.h"
#include "hud/bottom/bottom_hud_bar.h"
#include "hud/hud.h"
#include "hud/objective/main_objective_intro_screen.h"
#include "hud/objective/summary_objective.h"
#include "level/parts/level_masks.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"

namespace {

constexpr double HUD_DELAY = 4;
constexpr double PANEL_RETRACT_DELAY = 1;
constexpr double INTRO_MASK_ALPHA = 0.46;
constexpr double BAR_SLIDE_DISTANCE = 100;
constexpr double BAR_SLIDE_TIME = 1;
// A phone's bottom bar then sets its own scale on the bar.
constexpr double SHORT_FORM_BAR_SCALE = 0.75;

} // namespace

LevelOpening::LevelOpening(Sprite& level, Hud& hud, LevelMasks& masks) : m_level(level), m_hud(hud), m_masks(masks) {
    // An event sent without an argument asks for the full intro.
    addAppListener(events::ChapterState::SHOW_MAIN_OBJECTIVE_SCREEN,
                   [this](std::optional<bool> fast) { showMainObjectiveScreen(fast.value_or(false)); });
}

void LevelOpening::showIntroAfter(double seconds) {
    delayCallCustomJuggler(Level::juggler(), &LevelOpening::showMainObjectiveScreen, seconds, false);
}

void LevelOpening::makeRoomForTutorial() {
    m_level.addChild(&m_hud);
    m_hud.showHud();
    // Timed on the level's juggler, which a pause stops, so the panel does not retract behind the
    // pause menu.
    after(Level::juggler(), PANEL_RETRACT_DELAY, [this] { m_hud.hideMainObjectivePanel(); });
}

// Runs each time it is asked for: the bar and the intro of an earlier call give way to the new ones.
void LevelOpening::showMainObjectiveScreen(bool fast) {
    const ObjectiveItem* objective = appBroadcast(events::ObjectiveManager::GET_MAIN_OBJECTIVE).orNull();
    if (m_mainObjectiveBar)
        m_mainObjectiveBar->destroy();
    m_mainObjectiveBar = objective ? keep(SummaryObjective::forRunningLevel(*this, *objective)) : nullptr;
    appBroadcast(events::GemManager::DISABLE_TABLE);
    appBroadcast(events::GemManager::RESET_HINT_TIME);
    bringOnHud(fast);
    // There is nothing to introduce, so play is released at once, even though a HUD that is not
    // yet visible may still be waiting out its delay.
    if (!m_mainObjectiveBar) {
        completed.emit();
        return;
    }

    if (fast) {
        slideBarIn();
        return;
    }
    // The intro may have been asked for by event while the call from showIntroAfter was still
    // pending; left alone, that call would play it a second time.
    killDelayCallCustomJuggler(Level::juggler(), &LevelOpening::showMainObjectiveScreen);
    playIntro();
}

// A HUD already on, as after makeRoomForTutorial, just gets its objective panel back. Otherwise it
// appears at once when fast, or after four seconds, a wait that the end of the intro cancels.
void LevelOpening::bringOnHud(bool fast) {
    m_level.addChild(&m_hud);
    if (m_hud.hudVisible())
        m_hud.showMainObjectivePanel();
    else if (fast)
        m_hud.showHud();
    else
        m_hudDue = after(Level::juggler(), HUD_DELAY, [this] { m_hud.showHud(); });
}

void LevelOpening::playIntro() {
    m_masks.showFullScreenMask(nullptr, 0, INTRO_MASK_ALPHA);
    appBroadcast(events::GemManager::RESET_HINT_TIME);
    m_mainObjectiveScreen.destroy();
    m_mainObjectiveScreen = m_level.add<MainObjectiveIntroScreen>();
    m_mainObjectiveScreen->completed.connect(this, [this] {
        m_hudDue.destroy();
        m_mainObjectiveScreen.destroy();
        handBarToHud();
    });
    m_mainObjectiveScreen->setObjectiveReference(*m_mainObjectiveBar);
    m_mainObjectiveScreen->showScreen();
    Game::soundManager().playSfx(QVRSoundManager::SFX_DISPLAY_MAIN_OBJECTIVE);
}

void LevelOpening::slideBarIn() {
    m_mainObjectiveBar->setScale(SHORT_FORM_BAR_SCALE);
    handBarToHud();
    // Read after the HUD has taken the bar, so it is the place the bar must end in. From a rest of
    // 40 the bar starts at 140 and slides back to 40. completed has been emitted by then, so play
    // can start during the slide.
    const double restY = m_mainObjectiveBar->y;
    m_mainObjectiveBar->y += BAR_SLIDE_DISTANCE;
    tween(Level::juggler(), m_mainObjectiveBar, BAR_SLIDE_TIME).yTo(restY).ease(Ease::OUT);
}

void LevelOpening::handBarToHud() {
    m_hud.setMainObjectiveBarReference(*m_mainObjectiveBar);
    m_mainObjectiveBar->liveUpdate();
    completed.emit();
}
