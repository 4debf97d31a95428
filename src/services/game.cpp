#include "services/game.h"

#include "core/state.h"
#include "engine/lifetime/run_wide.h"
#include "events/connecting_facebook_popup.h"
#include "events/game.h"
#include "platform/log.h"
#include "services/online/facebook_manager.h"
#include "services/save/save_manager.h"

namespace {

RunWide<Game::Services> s_services;

const auto* findScreen(std::string_view name) {
    const auto* factory = Screens::registry().find(name);
    if (!factory)
        platform::logError("there is no screen named \"" + std::string(name) + "\"");
    return factory;
}

} // namespace

std::string_view Screens::book() {
    return Constants::isPhone() ? BOOK_PHONE : BOOK;
}

Registry<State*(Object&, const ScreenArguments&)>& Screens::registry() {
    static Registry<State*(Object&, const ScreenArguments&)> s_screens;
    return s_screens;
}

Game::Services& Game::services() {
    return *s_services;
}

void Game::setState(std::string_view screen, const ScreenArguments& arguments) {
    const std::string name(shortClassName(screen));
    if (!findScreen(name))
        return;

    keyed_calls::killAllDelayCalls();
    defaultJuggler().purge();
    // The social network's picture loaders belong to the objects that asked for them, and end with the old screen; a
    // panel above the screens keeps its own. So there are none to kill here (`killLoaders`).
    services().currentState = name;
    showScreen(name, arguments);
    appBroadcast(events::Game::STATE_CHANGED, name);
}

void Game::showScreen(std::string_view screen, const ScreenArguments& arguments) {
    const auto* factory = findScreen(shortClassName(screen));
    if (!factory)
        return;
    services().shownScreen = shortClassName(screen);
    // A copy of the arguments, which may belong to the screen that is about to go.
    services().stateMachine->setState([factory, arguments](Object& owner) { return (*factory)(owner, arguments); });
}

void Game::gotoToLogin() {
    // Back to the guest without deleting the social player's record, which may hold progress the backend never got.
    saveManager().switchToGuest();
    facebookManager().closeSession();
    appBroadcast(events::ConnectingFacebookPopup::CLOSE);
    setState(Screens::MAIN_MENU);
}
