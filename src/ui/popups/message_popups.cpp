#include "ui/popups/message_popups.h"

#include "engine/assets/asset_manager.h"
#include "engine/interval_timer.h"
#include "engine/text/text_field.h"
#include "events/connecting_facebook_popup.h"
#include "events/facebook_manager.h"
#include "events/facebook_manager_event.h"
#include "events/game.h"
#include "services/game.h"
#include "services/keyboard_manager.h"
#include "ui/popups/backdrop.h"
#include "ui/text/phrase.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/scale9_image.h"

namespace {

constexpr Rect BUBBLE_GRID{132, 117, 30, 7};
constexpr Point BUBBLE_SIZE{600, 300};
constexpr Point TEXT_SIZE{460, 240};
// From the middle of the stage.
constexpr Point TEXT_AT{0, -20};
constexpr Point BUTTON_AT{0, 120};

void addMessageBox(Sprite& popup, const std::string& message) {
    popup.add<Backdrop>(0.5);
    auto* bubble =
        popup.add<Scale9Image>(Game::assets().getTexture("tutorial_bubble"), BUBBLE_GRID, BUBBLE_SIZE.x, BUBBLE_SIZE.y);
    bubble->centerPivot();
    bubble->setPosition(Constants::center());

    const TextFieldStyle style{.size = 20, .nativeFilters = {DropShadowFilter{.distance = 2}}};
    const Point place = Constants::center() + TEXT_AT;
    popup.add<TextField>(TEXT_SIZE.x, TEXT_SIZE.y, message, style)->centeredAt(place.x, place.y);
}

} // namespace

ErrorPopup::ErrorPopup(std::string message, Callback onClose)
    : m_message(std::move(message)), m_onClose(std::move(onClose)) {}

void ErrorPopup::awake() {
    SpriteComponent::awake();
    touchable = true;
    KeyboardManager::closeOnBackKey(this, [this] { close(); });
    addMessageBox(*this, m_message);
    add<BaseButton>(phrase("back"), [this] { close(); })->setPosition(Constants::center() + BUTTON_AT);
}

void ErrorPopup::close() {
    if (const Callback onClose = std::exchange(m_onClose, {}))
        onClose();
    destroy();
}

ConnectingFacebookPopup::ConnectingFacebookPopup() {
    addAppListener(events::FacebookManagerEvent::FACEBOOK_CONNECTED, [this] { destroy(); });
    addAppListener(events::ConnectingFacebookPopup::CLOSE, [this] { destroy(); });
}

void ConnectingFacebookPopup::awake() {
    SpriteComponent::awake();
    touchable = true;
    addAppListener(events::ConnectingFacebookPopup::IS_SHOWING, [] { return true; });
    addMessageBox(*this, phrase("loadingPlayerData"));
    m_timer = make<IntervalTimer>(1.0, [this] { countSecond(); });
}

void ConnectingFacebookPopup::countSecond() {
    if (++m_seconds <= TIME_OUT)
        return;
    m_timer.destroy();
    // The sign-in is given up now, so that an answer that comes late cannot sign the player in behind the error.
    appBroadcast(events::FacebookManager::MARK_NOT_CONNECTED);
    // Closed now rather than left beneath the error: while it shows, the backend's own give-up on the same hung call
    // would stack a second connection error over this one, and send the player to the login twice.
    destroy();
    appBroadcast(events::Game::ERROR_POPUP, phrase("connection_error"), Callback(&Game::gotoToLogin));
}
