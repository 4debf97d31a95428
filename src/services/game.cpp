#include "services/game.h"

#include "core/state.h"
#include "engine/lifetime/run_wide.h"
#include "events/game.h"
#include "platform/log.h"

namespace {

RunWide<Game::Services> s_services;

} // namespace

Registry<State*(Object&, const ScreenArguments&)>& Screens::registry() {
    static Registry<State*(Object&, const ScreenArguments&)> s_screens;
    return s_screens;
}

Game::Services& Game::services() {
    return *s_services;
}

void Game::setState(std::string_view screen, const ScreenArguments& arguments) {
    const std::string name(shortClassName(screen));
    const auto* factory = Screens::registry().find(name);
    if (!factory) {
        platform::logError("there is no screen named \"" + name + "\"");
        return;
    }

    keyed_calls::killAllDelayCalls();
    defaultJuggler().purge();
    services().currentState = name;
    // A copy of the arguments, which may belong to the screen that is about to go.
    services().stateMachine->setState([factory, arguments](Object& owner) { return (*factory)(owner, arguments); });
    appBroadcast(events::Game::STATE_CHANGED, name);
}
