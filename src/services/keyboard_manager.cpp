/*
 * Each back press is first offered to the open popups through a broadcast, and a flag shared by
 * the whole program records whether one of them took it. Only an unclaimed press reaches the
 * screen, or quits the game from the main menu.
 */
#include "services/keyboard_manager.h"

#include "engine/lifetime/run_wide.h"
#include "engine/runtime.h"
#include "events/keyboard_manager.h"
#include "services/game.h"

namespace {

RunWide<bool> s_popupWindowFound{false};

} // namespace

KeyboardManager::KeyboardManager(SpriteContainer* container) : Manager(container) {
    if (!Game::isAndroid() && !Constants::debugMode())
        return;
    runtime().keyReleased.connect(this, [this](Key key) {
        if (key == Key::BACK)
            goBack();
    });
}

void KeyboardManager::closeOnBackKey(Object* popup, Callback close) {
    Broadcaster::addAppListener(events::KeyboardManager::DESTROY_POPUPS_AND_WINDOWS, popup, [popup, close] {
        setPopupWindowFound();
        if (close)
            close();
        else
            popup->destroy();
    });
}

bool KeyboardManager::popupWindowFound() {
    return *s_popupWindowFound;
}

void KeyboardManager::setPopupWindowFound(bool found) {
    *s_popupWindowFound = found;
}

void KeyboardManager::goBack() {
    // Cleared first, or a popup closed by an earlier press would still claim this one. The
    // listeners set it during the broadcast, before it is read below.
    setPopupWindowFound(false);
    appBroadcast(events::KeyboardManager::DESTROY_POPUPS_AND_WINDOWS);
    if (popupWindowFound())
        return;
    if (Game::shownScreen() == Screens::MAIN_MENU)
        runtime().quit();
    else
        appBroadcast(events::KeyboardManager::PROCESS_BACK_ACTION);
}
