/*
 * Fills the shared window with a countdown to the next life, a button that asks for the purchase
 * of lives and, unless the player is the guest, one that asks friends. The countdown starts from
 * the answer to a broadcast and then follows the time events. While lives are being bought this
 * window waits below the stage, and the callbacks handed over with the request either hide it or
 * bring it back.
 */
#include "menu/coins/out_of_lives_popup.h"

#include "engine/text/number_format.h"
#include "engine/text/text_field.h"
#include "events/display_life.h"
#include "events/game.h"
#include "events/life_time_manager.h"
#include "models/save/save_players.h"
#include "services/game.h"
#include "services/online/gift_manager.h"
#include "ui/text/phrase.h"
#include "ui/widgets/base_button.h"

namespace {

constexpr double CAPTION_Y = 214;
constexpr double COUNTDOWN_Y = 245;
constexpr double BUY_BUTTON_Y = 302;
// Without friends to ask, the buy button takes their place.
constexpr double BUY_BUTTON_DROP = 80;
constexpr double OR_Y = 343;
constexpr double ASK_BUTTON_Y = 393;

} // namespace

OutOfLivesPopup::OutOfLivesPopup(bool showBackdrop, Callback onClose)
    : CoinPopup({.cloth = TitleBanner::RED,
                 .title = upperPhrase("outOfLives"),
                 .showBackdrop = showBackdrop,
                 .backdropTo = 0.5,
                 .backdropTime = 0.1,
                 .silent = true},
                std::move(onClose)) {
    const bool hasFriends = Game::currentPlayer().id != SavePlayer::GUEST_ID;
    addRingPicture("ui_display_life_heart", 0.5)->alpha = 0.3;
    addLine(upperPhrase("timeUntilNextLife"), CAPTION_Y, 24, 15);
    m_timeField = addLine("00:00", COUNTDOWN_Y, 54, 42, 0xFFFF00);

    // The button stands at 302 with friends to ask, and at 302 + 80 = 382 for the guest.
    m_buyMoreButton = addCentered(make<BaseButton>(
                                      phrase("buyMoreLives"), [this] { buyMoreLives(); }, 284, 60),
                                  BUY_BUTTON_Y + (hasFriends ? 0 : BUY_BUTTON_DROP));
    if (hasFriends) {
        addLine(phrase("or"), OR_Y, 22, 15);
        auto* ask = make<BaseButton>(
            phrase("askFriends"), [this] { askFriends(); }, 300, 76, BaseButton::COLOR_BLUE, BaseButton::ICON_FB);
        m_askFriendsButton = addCentered(ask, ASK_BUTTON_Y);
    }

    // Comes after the buttons are made, since a negative count disables them. With no answer the
    // count is 0, which is shown as a time and leaves them enabled.
    updateTime(appBroadcast(events::LifeTimeManager::TIME_LEFT).valueOr(0));
    addAppListener(events::DisplayLife::UPDATE_TIME, &OutOfLivesPopup::updateTime);
}

void OutOfLivesPopup::awake() {
    CoinPopup::awake();
    show();
}

void OutOfLivesPopup::updateTime(int seconds) {
    // Zero is still a time to show; the full state below starts at -1.
    if (seconds >= 0) {
        m_timeField->setText(formatMinutesAndSeconds(seconds));
        return;
    }
    m_timeField->setText("FULL");
    m_buyMoreButton->setEnabled(false);
    if (m_askFriendsButton)
        m_askFriendsButton->setEnabled(false);
}

void OutOfLivesPopup::buyMoreLives() {
    // Without a backdrop of its own: this one's stays.
    appBroadcast(events::Game::PURCHASE_LIFE, false, whileAlive(*this, [this] { hide(); }),
                 whileAlive(*this, [this] { transitionUpOnScreen(); }));
    trasitionDownOffScreen();
}

void OutOfLivesPopup::askFriends() {
    Game::giftManager().askLife();
    // This way out runs the close callback, unlike a finished purchase, which ends in hide alone.
    close();
}
