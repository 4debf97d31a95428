/*
 * Turns application-wide requests into popups: the listeners added in the constructor build a
 * popup, panel or menu on the root, or add or remove a child handed to them. Nothing is kept here,
 * so two requests in a row make two popups. The lambdas hold the root by reference, so it must
 * outlive the listeners.
 */
#include "app/app_popups.h"

#include "events/game.h"
#include "menu/coins/out_of_lives_popup.h"
#include "menu/coins/purchase_popups.h"
#include "menu/options/options_menu.h"
#include "services/game.h"
#include "services/online/gift_manager.h"
#include "social/panels/gift_panel.h"
#include "social/panels/invite_friends.h"
#include "social/panels/notifications_panel.h"
#include "ui/popups/message_popups.h"

AppPopups::AppPopups(Sprite& root) {
    addAppListener(events::Game::PUSH_CHILD, [&root](DisplayObject* child) { root.addChild(child); });
    addAppListener(events::Game::REMOVE_CHILD, [&root](DisplayObject* child) { root.removeChild(child); });

    addAppListener(events::Game::ERROR_POPUP, [&root](const std::string& message, const Callback& onClose) {
        root.add<ErrorPopup>(message, onClose);
    });
    addAppListener(events::Game::FACEBOOK_LOADING, [&root] { root.add<ConnectingFacebookPopup>(); });
    addAppListener(events::Game::OPEN_OPTIONS_MENU, [&root] { root.add<OptionsMenu>(); });

    addAppListener(events::Game::NOTIFICATION_PANEL, [&root] { root.add<NotificationsPanel>(); });
    addAppListener(events::Game::GIFT_PANEL, [&root] { root.add<GiftPanel>(); });
    // The gift manager gets a function to call instead of an event; the picker needs no root,
    // because InviteFriends::open() takes the mode alone.
    Game::giftManager().setPickerOpener([](PickerMode mode) { InviteFriends::open(mode); });
    // An unset backdrop counts as true here and in the two purchase popups below; an explicit
    // false is passed on.
    addAppListener(events::Game::OUT_OF_LIFE, [&root](std::optional<bool> backdrop, const Callback& onClose) {
        root.add<OutOfLivesPopup>(backdrop.value_or(true), onClose);
    });
    addAppListener(events::Game::PURCHASE_LIFE,
                   [&root](std::optional<bool> backdrop, const Callback& onBuy, const Callback& onClose) {
                       root.add<PurchaseLifePopup>(backdrop.value_or(true), onBuy, onClose);
                   });
    addAppListener(events::Game::PURCHASE_POWERUP,
                   [&root](const std::string& powerupId, std::optional<bool> backdrop, const Callback& onClose) {
                       root.add<PurchasePowerupPopup>(powerupId, backdrop.value_or(true), onClose);
                   });
}
