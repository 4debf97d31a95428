/*
 * Shows either a heart to press or a check mark, by whether the gift manager allows this friend a
 * life at the moment. The choice is made once on construction and again on each icon event. A
 * press opens the request dialog, and its reply goes to the Facebook manager to send the gift.
 */
#include "social/life_heart.h"

#include "events/facebook_manager.h"
#include "models/save/save_players.h"
#include "services/online/facebook_manager.h"
#include "services/online/gift_manager.h"
#include "ui/text/phrase.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/texture_button.h"

LifeHeart::LifeHeart(std::string friendId, const std::string& friendName) : m_friendId(std::move(friendId)) {
    auto* heart =
        add<TextureButton>(Game::assets().getTexture("fb_heart_enabled"), [this] { onHeartEnabledPressed(); });
    heart->setToolTipText(phrase("toopTip_SendALife", friendName));
    m_heart = heart;
    m_checkMark = addPicture(*this, "fb_gift_checked");
    // Writes through both pointers, so it must come after they are set.
    checkGiftIcon();
    addAppListener(events::FriendCell::UPDATE_ICON, &LifeHeart::checkGiftIcon);
}

// The icons do not change here: the heart stays until the next UPDATE_ICON event makes the gift
// manager be asked again.
void LifeHeart::onHeartEnabledPressed() const {
    Game::facebookManager().openRequestsDialog(
        Game::currentPlayer().name + " sent you a life in Orbelline!", {m_friendId},
        [](const RequestReply& reply) { Game::facebookManager().sendSingleGift(reply); });
}

void LifeHeart::checkGiftIcon() {
    m_heart->visible = Game::giftManager().canSendGiftTo(m_friendId, GiftType::LIFE);
    m_checkMark->visible = !m_heart->visible;
}
