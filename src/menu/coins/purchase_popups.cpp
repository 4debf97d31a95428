/*
 * Sells power-ups and lives through the coins button of the shared window. That button has already
 * taken the price when deliver runs, so deliver only adds the goods, tells the displays by
 * broadcast and ends the popup. The two end differently: the power-up popup goes through close and
 * so runs its close callback, while the life popup calls its buy callback and then hide, which
 * leaves the close callback out.
 */
#include "menu/coins/purchase_popups.h"

#include "engine/text/utf8.h"
#include "events/counters.h"
#include "events/display_coins.h"
#include "events/display_life.h"
#include "events/hud.h"
#include "events/powerup_select.h"
#include "models/config/public_config.h"
#include "services/game.h"
#include "services/keyboard_manager.h"
#include "services/online/flurry_manager.h"
#include "services/online/parse_manager.h"
#include "services/save/life_time_manager.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/text/phrase.h"

namespace {

constexpr Color PACK_COLOR = 0xFFFF42;

// A longer word, in another language, is set smaller.
double powerupsTitleSize(const std::string& title) {
    // The halving is in whole numbers, so titles of eight and of nine letters both get 28 - 4 =
    // 24.
    return 28 - utf8::length(title) / 2;
}

} // namespace

PurchasePowerupPopup::PurchasePowerupPopup(std::string powerupId, bool showBackdrop, Callback onClose)
    : CoinPopup({.cloth = TitleBanner::BLUE,
                 .title = upperPhrase("powerups"),
                 .titleSize = powerupsTitleSize(phrase("powerups")),
                 .titleColor = 0xDBD426,
                 .showBackdrop = showBackdrop,
                 .backdropTo = 0.6},
                std::move(onClose)),
      m_powerupId(std::move(powerupId)) {
    // The id names the picture and both phrases: "abc" would need the texture "ui_abc" and the
    // phrases "abcTitle" and "abcDescription".
    addRingPicture("ui_" + m_powerupId);
    addLine(phrase(m_powerupId + "Title"), 224, 28, 20);
    addLine(upperPhrase("powerupPlusXPack", POWER_UP_PACK_SIZE), 258, 40, 30, PACK_COLOR);
    addLine(phrase(m_powerupId + "Description"), 314, 66, 15);
    addCoinsButton(Game::publicConfig().coinsPricing.getPowerupPrice(m_powerupId), [this] { deliver(); });
    // Has to stay last: show takes the window's height for both the start and the end of the
    // slide, and content added later would not be counted.
    show();
}

void PurchasePowerupPopup::awake() {
    CoinPopup::awake();
    // The back key skips the close callback, with which the HUD lets a level's clock run on.
    KeyboardManager::closeOnBackKey(this, [this] {
        appBroadcast(events::HourGlass::RESUME_CLOCK);
        // The popup goes at once, without the sound and the slide of hide.
        destroy();
    });
}

void PurchasePowerupPopup::deliver() {
    Game::soundManager().playSfx(QVRSoundManager::SFX_SUCCESSFULL_PURCHASE);
    // A progress must be loaded before a pack can be delivered, since the pointer is followed
    // right here.
    SaveProgress& progress = *Game::saveManager().saveProgress();
    progress.powerups.addPowerupQuantity(m_powerupId, POWER_UP_PACK_SIZE);
    // The new quantity is stored before the broadcasts, so a listener that reads it back finds the
    // pack included.
    appBroadcast(events::PowerupSelectCell::UPDATE_DATA);
    appBroadcast(events::DisplayCoins::UPDATE_COINS);
    appBroadcast(events::Hud::UPDATE_POWERUPS);
    Game::flurryManager().powerupPurchase(m_powerupId + "_pack");
    // This makes the device's progress the newer one when the backend's is compared with it.
    ++progress.sessionNumber;
    Game::parseManager().updatePlayerData();
    close();
}

// The backdrop, when there is one, starts at 0.5 and lightens to 0.3, where the power-up popup's
// darkens from 0 to 0.6.
PurchaseLifePopup::PurchaseLifePopup(bool showBackdrop, Callback onBuy, Callback onClose)
    : CoinPopup({.cloth = TitleBanner::RED,
                 .title = upperPhrase("purchaseLives"),
                 .showBackdrop = showBackdrop,
                 .backdropFrom = 0.5,
                 .backdropTo = 0.3},
                std::move(onClose)),
      m_onBuyCallback(std::move(onBuy)) {
    addRingPicture("ui_display_life_heart", 0.5);
    addLine(upperPhrase("lives", "+" + std::to_string(LIFE_PACK_SIZE)), 278, 30, 15);
    addCoinsButton(Game::publicConfig().coinsPricing.getCoinsPrice(CoinsPricing::PACKAGE_LIFE), [this] { deliver(); });
}

void PurchaseLifePopup::awake() {
    CoinPopup::awake();
    show();
}

void PurchaseLifePopup::deliver() {
    SaveManager& saves = Game::saveManager();
    // Lives above the maximum are lost: if it were 5, a player with 2 lives would end with 5, not
    // 7.
    saves.setLife(std::min(saves.life() + LIFE_PACK_SIZE, LifeTimeManager::MAX_LIFES));
    Game::soundManager().playSfx(QVRSoundManager::SFX_SUCCESSFULL_PURCHASE);
    appBroadcast(events::DisplayCoins::UPDATE_COINS);
    appBroadcast(events::DisplayLife::UPDATE_LIFE, std::to_string(saves.life()));
    if (m_onBuyCallback)
        m_onBuyCallback();
    // Not close, because the close callback stands for leaving without a purchase; the buy
    // callback has just run in its place.
    hide();
    Game::flurryManager().powerupPurchase("life_pack");
}
