#include "app/app_popups.h"

#include "events/game.h"
#include "ui/popups/message_popups.h"

AppPopups::AppPopups(Sprite& root) {
    addAppListener(events::Game::PUSH_CHILD, [&root](DisplayObject* child) { root.addChild(child); });
    addAppListener(events::Game::REMOVE_CHILD, [&root](DisplayObject* child) { root.removeChild(child); });

    addAppListener(events::Game::ERROR_POPUP, [&root](const std::string& message, const Callback& onClose) {
        root.add<ErrorPopup>(message, onClose);
    });
    addAppListener(events::Game::FACEBOOK_LOADING, [&root] { root.add<ConnectingFacebookPopup>(); });
}
