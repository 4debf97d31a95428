#include "services/online/gift_manager.h"

#include "engine/random.h"
#include "events/facebook_manager.h"
#include "events/game.h"
#include "models/save/save_players.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/online/facebook_manager.h"
#include "services/online/parse_manager.h"

#include <algorithm>

namespace {

constexpr double GIFT_PANEL_CHANCE = 0.15;

void openDialog(const char* phrase, const SocialIds& ids, VuzuFacebookManager::OnRequest onReply) {
    if (!ids.empty())
        Game::facebookManager().openRequestsDialog(
            LanguageManager::instance().getPhrase(phrase, Game::currentPlayer().name), ids, std::move(onReply));
}

} // namespace

void GiftManager::openPicker(PickerMode mode) const {
    if (m_openPicker)
        m_openPicker(mode);
}

void GiftManager::sendAskHelpLife(const SocialIds& ids) {
    openDialog("giftSentLifeHelp", VuzuFacebookManager::firstAsked(ids),
               [this](const RequestReply& reply) { onAskLife(reply); });
}

void GiftManager::sendAskHelpToUnlock(const SocialIds& ids) {
    openDialog("giftAskHelp", VuzuFacebookManager::firstAsked(ids),
               [this](const RequestReply& reply) { onAskUnlockChapter(reply); });
}

void GiftManager::sendRequest(const RequestReply& reply, GiftType type) {
    Game::parseManager().sendRequests(reply.to, type, 1, reply.request);
    for (const std::string& id : reply.to)
        addToCache({id, type, true});
}

void GiftManager::sendGiftToFriends(const SocialIds& ids, GiftType type) {
    openDialog("giftSentGift", ids, [this, type](const RequestReply& reply) {
        Game::parseManager().sendGifsBlock(reply.to, std::vector(reply.to.size(), type), reply.request);
        for (const std::string& id : reply.to)
            addToCache({id, type, false});
    });
}

void GiftManager::addToCache(const SentEntry& sent) {
    setMyRequestsAndGiftsCache({sent});
    appBroadcast(events::FriendCell::UPDATE_ICON);
}

void GiftManager::setMyRequestsAndGiftsCache(const std::vector<SentEntry>& sent) {
    for (const SentEntry& entry : sent)
        m_giftRequestCache.push_back({entry, Game::updateCount()});
}

void GiftManager::setupUnlockHelpers(const std::vector<ReceivedEntry>& received) {
    for (const ReceivedEntry& entry : received)
        if (!entry.isRequest && entry.type == GiftType::BLOCK && !entry.pick &&
            std::find(m_blockHelpers.begin(), m_blockHelpers.end(), entry.sender) == m_blockHelpers.end())
            m_blockHelpers.push_back(entry.sender);
}

void GiftManager::forgetAccount() {
    m_giftRequestCache.clear();
    m_blockHelpers.clear();
}

bool GiftManager::remembers(const SentEntry& sent) const {
    return std::any_of(m_giftRequestCache.begin(), m_giftRequestCache.end(), [&](const GiftRequestCache& entry) {
        return entry.sent == sent && entry.updateCount >= Game::updateCount() - MEMORY_FRAMES;
    });
}

void GiftManager::processNotificationsAndGiftPanels() {
    if (Game::currentPlayer().id == SavePlayer::GUEST_ID || !std::exchange(m_firstShow, false))
        return;
    const auto received = Game::facebookManager().giftsAndRequests().value_or(std::vector<ReceivedEntry>{});
    if (std::any_of(received.begin(), received.end(), [](const ReceivedEntry& entry) { return !entry.viewed; }))
        appBroadcast(events::Game::NOTIFICATION_PANEL);
    else if (randomChance(GIFT_PANEL_CHANCE))
        appBroadcast(events::Game::GIFT_PANEL);
}
