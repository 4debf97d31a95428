/*
 * Records what the player has sent and what help has come, and decides which panel greets them.
 * Replies to asks go to the Facebook manager's sendRequest, which reports them and calls
 * addToCache for each friend. The cache holds frame numbers, so its memory runs on frames shown,
 * not on the clock.
 */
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

} // namespace

void GiftManager::openPicker(PickerMode mode) const {
    // Until setPickerOpener has been called, asking for the picker does nothing.
    if (m_openPicker)
        m_openPicker(mode);
}

void GiftManager::onAskLife(const RequestReply& reply) {
    Game::facebookManager().sendRequest(reply.to, GiftType::LIFE, 1, reply.request);
}

void GiftManager::onAskUnlockChapter(const RequestReply& reply) {
    Game::facebookManager().sendRequest(reply.to, GiftType::BLOCK, 1, reply.request);
}

// Stores before it broadcasts, so a listener that asks canSendGiftTo already gets the new answer.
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
        // MEMORY_FRAMES is 648000: an entry from frame 1000 counts up to frame 649000 and no
        // longer at 649001.
        return entry.sent == sent && entry.updateCount >= Game::updateCount() - MEMORY_FRAMES;
    });
}

void GiftManager::processNotificationsAndGiftPanels() {
    // The guest test comes first, so a guest does not use up the one greeting.
    if (Game::currentPlayer().id == SavePlayer::GUEST_ID || !std::exchange(m_firstShow, false))
        return;
    const auto received = Game::facebookManager().giftsAndRequests().value_or(std::vector<ReceivedEntry>{});
    if (std::any_of(received.begin(), received.end(), [](const ReceivedEntry& entry) { return !entry.viewed; }))
        appBroadcast(events::Game::NOTIFICATION_PANEL);
    else if (randomChance(GIFT_PANEL_CHANCE))
        appBroadcast(events::Game::GIFT_PANEL);
}
