/*
 * Shared builders and name helpers for the social screens, which keep no state of their own and
 * draw on the services of Game.
 */
#include "social/common.h"

#include "services/online/facebook_manager.h"
#include "services/online/flurry_manager.h"
#include "ui/text/phrase.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/texture_button.h"

namespace social {

Image* addMenuPicture(Sprite& parent, std::string_view texture, Point center) {
    return addPicture(parent, texture, center, Game::assetsMenu());
}

void addCloseButton(Sprite& parent, Point center, Callback onClose) {
    auto* button = parent.add<TextureButton>(Game::assets().getTexture("ui_common_close_button"), std::move(onClose));
    button->setPosition(center);
    button->setToolTipText(phrase("toopTip_close"));
}

void addConnectButton(Sprite& parent, Point center, Point size, const char* screen) {
    // Only the pointer is captured, so `screen` has to outlive the button, as a literal such as
    // "friendsBar" does.
    const auto onConnect = [screen] {
        Game::flurryManager().lateConnectFacebook(screen);
        Game::facebookManager().initFacebook();
    };
    parent.add<BaseButton>(phrase("connect"), onConnect, size.x, size.y, BaseButton::COLOR_BLUE, BaseButton::ICON_FB)
        ->setPosition(center);
}

std::string shortName(const std::string& name) {
    // Without a space, find returns npos and substr takes the whole name: "Anna Maria" gives
    // "ANNA" and "Anna" the same. A leading space gives an empty result.
    return utf8::upper(name.substr(0, name.find(' ')));
}

std::string firstNameOf(const std::string& friendId) {
    const FriendInfo* info = Game::facebookManager().getFriendInfo(friendId);
    return info ? info->firstName : "";
}

} // namespace social
