#include "ui/widgets/internet_monitor_icon.h"

#include "engine/assets/asset_manager.h"
#include "events/game.h"
#include "services/game.h"
#include "ui/text/phrase.h"

InternetMonitorIcon::InternetMonitorIcon()
    : TextureButton(Game::assets().getTexture("refreshButton"),
                    [] { appBroadcast(events::Game::ERROR_POPUP, phrase("connectionLost")); }) {
    visible = Game::internetStatus() == Constants::INTERNET_OFF;
    setPosition(Constants::GameWidth() - static_cast<int>(width()) / 2,
                Constants::GameHeight() - static_cast<int>(height()) / 2);
}
