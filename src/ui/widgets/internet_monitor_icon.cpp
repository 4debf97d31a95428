#include "ui/widgets/internet_monitor_icon.h"

#include "engine/assets/asset_manager.h"
#include "events/game.h"
#include "events/internet_monitor_icon.h"
#include "services/game.h"
#include "ui/text/phrase.h"

namespace {

// On a phone the corner is taken: in a level by the pause button, on the menu by the version, in the book by the last
// chapter's tab. There the icon stands on the bare ground just above it, and a level's bar leaves it a place of its
// own. On a tablet only the menu's version takes it.
constexpr int CORNER_ROOM = 66;

} // namespace

InternetMonitorIcon::InternetMonitorIcon()
    : TextureButton(Game::assets().getTexture("refreshButton"),
                    [] { appBroadcast(events::Game::ERROR_POPUP, phrase("connectionLost")); }) {
    visible = Game::internetStatus() == Constants::INTERNET_OFF;
    placeInCorner();
    addAppListener(events::Game::STATE_CHANGED, &InternetMonitorIcon::placeInCorner);
    addAppListener(events::InternetMonitorIcon::ROOM_IN_LEVEL, [this](std::optional<double> roomX) {
        if (roomX)
            setPosition(static_cast<int>(*roomX), bottomY());
    });
    addAppListener(events::InternetMonitorIcon::CORNER_TAKEN, [this](bool taken) {
        m_cornerTaken = taken;
        placeInCorner();
    });
}

int InternetMonitorIcon::bottomY() const {
    return Constants::GameHeight() - static_cast<int>(height()) / 2;
}

void InternetMonitorIcon::placeInCorner() {
    const int lift = Constants::isPhone() || m_cornerTaken ? CORNER_ROOM : 0;
    setPosition(Constants::GameWidth() - static_cast<int>(width()) / 2, bottomY() - lift);
}
