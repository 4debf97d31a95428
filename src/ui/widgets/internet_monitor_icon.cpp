#include "ui/widgets/internet_monitor_icon.h"

#include "engine/assets/asset_manager.h"
#include "events/game.h"
#include "events/internet_monitor_icon.h"
#include "services/game.h"
#include "ui/text/phrase.h"

namespace {

// On a phone the corner is always taken: in a level by the pause button, on the shelf by the friends panel, on the menu
// by the version, in the book by the bar of bookmarks, which reaches higher than the rest. On a tablet the menu's
// version and, in the book, the shelf's edge under it take it. The icon stands just above what takes it, and a phone
// level's bar leaves it a place of its own.
struct CornerRoom {
    int usual;
    int taken;
};
constexpr PerDevice<CornerRoom> CORNER_ROOM{.phone = {.usual = 66, .taken = 84}, .tablet = {.usual = 0, .taken = 57}};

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
    const int lift = m_cornerTaken ? CORNER_ROOM->taken : CORNER_ROOM->usual;
    setPosition(Constants::GameWidth() - static_cast<int>(width()) / 2, bottomY() - lift);
}
