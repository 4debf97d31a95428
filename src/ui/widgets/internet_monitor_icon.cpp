#include "ui/widgets/internet_monitor_icon.h"

#include "engine/assets/asset_manager.h"
#include "events/game.h"
#include "services/game.h"
#include "ui/text/phrase.h"

namespace {

// On a phone the level's pause button takes the corner itself, and the icon above it would take its taps: the icon
// stands on the path's bare corner slot, just above the button.
constexpr int PHONE_PAUSE_ROOM = 66;

} // namespace

InternetMonitorIcon::InternetMonitorIcon()
    : TextureButton(Game::assets().getTexture("refreshButton"),
                    [] { appBroadcast(events::Game::ERROR_POPUP, phrase("connectionLost")); }) {
    visible = Game::internetStatus() == Constants::INTERNET_OFF;
    const int lift = Constants::isPhone() ? PHONE_PAUSE_ROOM : 0;
    setPosition(Constants::GameWidth() - static_cast<int>(width()) / 2,
                Constants::GameHeight() - static_cast<int>(height()) / 2 - lift);
}
