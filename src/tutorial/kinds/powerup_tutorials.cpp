#include "tutorial/kinds/powerup_tutorials.h"

#include "engine/runtime.h"
#include "events/game.h"
#include "events/gem_manager.h"
#include "events/hud.h"
#include "events/in_game_powerups.h"
#include "events/powerup_select.h"
#include "events/tutorial_manager.h"
#include "models/powerups.h"
#include "services/game.h"
#include "services/level.h"
#include "services/save/save_manager.h"
#include "tutorial/show/presentation.h"
#include "tutorial/tutorial_manager.h"

namespace {

constexpr double AFTER_TOUCH_TIME = 0.5;
constexpr double POWERUP_SHOW_TIME = 10;
constexpr int UNTIL_CALLED_OFF = -1;

SavePowerups& stock() {
    return Game::saveManager().saveProgress()->powerups;
}

} // namespace

FableFuryTutorial::FableFuryTutorial(const TutorialDefinition& definition, const TutorialKind& kind)
    : TutorialState(definition, kind) {
    addAppListener(events::FableFuryTutorial::SETUP_TUTORIAL, &FableFuryTutorial::lend);
    addAppListener(events::FableFuryTutorial::PLACE_ABOVE, &FableFuryTutorial::placeAbove);
    // The game is saved on its way to the background, and may never come back.
    addAppListener(events::Game::DEACTIVATE, [this] { countLoanInStock(false); });
    addAppListener(events::Game::ACTIVATE, [this] { countLoanInStock(true); });
    // Closing the app has saved it already by the time this hears of it.
    runtime().quitting.connect(this, [this] {
        countLoanInStock(false);
        Game::saveManager().pushDataNow();
    });
}

void FableFuryTutorial::lend() {
    removeAppListener(events::FableFuryTutorial::SETUP_TUTORIAL);
    appBroadcast(events::Hud::HIGHLIGHT_POWERUPB, UNTIL_CALLED_OFF);
    m_ownStock = std::max(0, stock().getPowerupQuantity(Powerups::POWERUP_IG_B));
    countLoanInStock(true);
}

void FableFuryTutorial::countLoanInStock(bool counted) {
    if (!m_ownStock || !Game::saveManager().saveProgress())
        return;
    stock().setPowerupQuantity(Powerups::POWERUP_IG_B, *m_ownStock + counted);
    appBroadcast(events::Hud::UPDATE_POWERUPS);
}

Script FableFuryTutorial::triggerTutorialTouchProgression(const TutorialStep&) {
    appBroadcast(events::Hud::USE_POWERUP_B);
    // Spent now: lent again on a return from the background, it would be a second one.
    countLoanInStock(false);
    m_ownStock.reset();
    appBroadcast(events::Hud::UNHIGHLIGHT_POWERUPB);
    co_await Pause{Level::juggler(), AFTER_TOUCH_TIME};
}

void FableFuryTutorial::presentingStep() {
    TutorialManager::instance().getUpIndex();
    // Only the tutorial's own step may pick the target.
    appBroadcast(events::GemManager::SPECIAL_POWERUP, false);
}

// On the level's clock, so that it never rises above a pause menu.
void FableFuryTutorial::placeAbove() {
    after(Level::juggler(), 0, [this] { appBroadcast(events::Game::PUSH_CHILD, this); });
}

void FableFuryTutorial::successfulGemClickProgress(Gem& gem) {
    // The runs that the blast leaves behind are cleared only by a running board.
    appBroadcast(events::GemManager::START_GAME);
    appBroadcast(events::InGamePowerupB::START, &gem);
    presentation().leave().run(*this);
}

Script FableFuryTutorial::holdStep() {
    co_await Pause{Level::juggler(), POWERUP_SHOW_TIME};
}

void FableFuryTutorial::onDestroy() {
    countLoanInStock(false);
}

// The step's one rectangle lies over another socket in levels that offer their power-ups in another order, where a
// player tapping the bomb as told would find no way on; so the selection says where its bomb rests.
Rect PurchasePowerupTutorial::touchArea(const TutorialStep& step) const {
    return appBroadcast(events::PowerupSelect::GET_POWERUP_AREA, step.specialActionArgs.value_or(""))
        .valueOr(TutorialState::touchArea(step));
}

Script PurchasePowerupTutorial::triggerTutorialTouchProgression(const TutorialStep& step) {
    appBroadcast(events::PowerupSelect::SELECT_SPECIFIC_POWERUP, step.specialActionArgs.value_or(""));
    co_await Pause{defaultJuggler(), AFTER_TOUCH_TIME};
}
