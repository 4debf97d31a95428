/*
 * Turns the menu's dealings with the social network into application-wide broadcasts, so this code
 * needs no reference to whoever answers them.
 */
#include "menu/main/social_link.h"

#include "core/events/broadcaster.h"
#include "events/facebook_manager.h"
#include "events/game.h"
#include "services/game.h"

namespace social_link {

bool isOffered() {
    return Constants::device() != Constants::WEB && Constants::device() != Constants::STANDALONE;
}

bool isConnected() {
    // If nobody answers the broadcast, the player counts as not connected.
    return appBroadcast(events::FacebookManager::IS_CONNECTED).valueOr(false);
}

void signIn() {
    if (Game::isOnline()) {
        appBroadcast(events::FacebookManager::INIT_FACEBOOK);
        return;
    }
    // The way to the login panel travels with the popup as its callback, rather than being taken
    // here.
    appBroadcast(events::Game::ERROR_POPUP, "Facebook connection unavailable.\nPlease check your internet connection",
                 Callback(&Game::gotoToLogin));
}

void signOut() {
    appBroadcast(events::FacebookManager::CLOSE_SESSION);
    appBroadcast(events::FacebookManager::MARK_NOT_CONNECTED);
}

void refreshFriends() {
    appBroadcast(events::FacebookManager::REQUEST_UPDATE_FRIENDS);
}

} // namespace social_link
