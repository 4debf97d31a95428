/*
 * Shows the panel that starts a session, either as the guest or through the social network where
 * that is offered. Building it closes any open session first, so the choice starts signed out.
 * Guest play is settled on the device at once, while connecting only starts the sign-in.
 */
#include "menu/main/login.h"

#include "events/main_menu.h"
#include "menu/main/social_login.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"
#include "services/online/flurry_manager.h"
#include "services/save/save_manager.h"
#include "ui/text/phrase.h"
#include "ui/widgets/base_button.h"

namespace {

constexpr double PLAY_Y = -100;
constexpr const char* GUEST_NAME = "Guest";

void playAsGuest() {
    Game::flurryManager().loginMode(SavePlayer::TYPE_GUEST);
    // A sign-in that is still waiting for its dialog must not replace the guest later.
    Game::facebookManager().closeSession();
    Login::loadGuest();
    // Sent once the guest is loaded, so listeners find the player and the progress in place.
    appBroadcast(events::Login::GUEST_CONNECTED);
}

void connect() {
    Game::flurryManager().loginMode(SavePlayer::TYPE_FACEBOOK);
    Game::facebookManager().initFacebook();
}

} // namespace

Login::Login() {
    Game::facebookManager().closeSession();
    initLoginUI();
}

void Login::initLoginUI() {
    add<BaseButton>(phrase("play"), playAsGuest, 260, 84, BaseButton::COLOR_GOLD, BaseButton::NO_ICON, 44)->y = PLAY_Y;
    if (socialLoginIsOffered())
        add<BaseButton>(phrase("connect"), connect, 270, 88, BaseButton::COLOR_BLUE, BaseButton::ICON_FB);
    appBroadcast(events::Login::UI_INIT_COMPLETE);
}

void Login::loadGuest() {
    SaveManager& saves = Game::saveManager();
    // A known guest is made current in the services and in the saved list, and then their stored
    // progress is loaded.
    if (SavePlayer* guest = saves.savePlayers().getGuest()) {
        Game::services().currentPlayer = guest;
        guest->type = SavePlayer::TYPE_GUEST;
        saves.savePlayers().currentPlayer = guest->id;
        saves.setSaveProgress(guest->data);
        return;
    }
    // The new progress must exist before the player is added, since the guest's record is made
    // from its string.
    saves.generateNewSaveProgress(GUEST_NAME);
    saves.addPlayer(SavePlayer::GUEST_ID, GUEST_NAME, SavePlayer::TYPE_GUEST, saves.saveProgressString());
}
