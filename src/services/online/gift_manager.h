#pragma once

#include "core/component.h"
#include "services/online/social_records.h"

// Sends friends lives and asks them for some, and remembers both, so that nobody is sent the same again too soon.
class GiftManager : public Manager {
public:
    // Six hours, counted in frames shown.
    static constexpr int MEMORY_FRAMES = 30 * 3600 * 6;

    using Manager::Manager;

    // Each opens the network's request dialog, and tells the backend of those whom the dialog reached.
    void sendAskHelpLife(const SocialIds& ids);
    void sendGiftToFriends(const SocialIds& ids, GiftType type = GiftType::LIFE);

    // A gift blocks only gifts of its type, and a request only requests.
    bool canSendGiftTo(const std::string& id, GiftType type) const { return !remembers({id, type, false}); }
    bool canSendRequestTo(const std::string& id, GiftType type) const { return !remembers({id, type, true}); }
    void addToCache(const SentEntry& sent);
    // What the backend lists counts as sent now.
    void setMyRequestsAndGiftsCache(const std::vector<SentEntry>& sent);
    // Somebody else has signed in.
    void forgetAccount() { m_giftRequestCache.clear(); }

    // Greets a social player, once in a run, with what friends have sent or now and then with the gift panel.
    void processNotificationsAndGiftPanels();

private:
    struct GiftRequestCache {
        SentEntry sent;
        int updateCount;
    };

    bool remembers(const SentEntry& sent) const;

    std::vector<GiftRequestCache> m_giftRequestCache;
    bool m_firstShow = true;
};
