#pragma once

#include "core/component.h"
#include "services/online/social_records.h"

// Sends friends lives and asks them for lives or for help with a blocked chapter path, and remembers both, so that
// nobody is sent the same again too soon. It also keeps the friends whose help with a blocked path has come.
class GiftManager : public Manager {
public:
    // Six hours, counted in frames shown.
    static constexpr int MEMORY_FRAMES = 30 * 3600 * 6;

    using Manager::Manager;

    // The friend picker belongs to a room above this one, which says here how it is opened.
    void setPickerOpener(std::function<void(PickerMode)> open) { m_openPicker = std::move(open); }
    // The picker, to ask the friends who play for a life, or for help with a blocked chapter path.
    void askLife() { openPicker(PickerMode::ASK_LIFE); }
    void askUnlockChapter() { openPicker(PickerMode::REQUEST_HELP); }

    // Tell the backend of those whom an ask reached, and remember them. The asks and gifts themselves are sent by the
    // social-network manager.
    void onAskLife(const RequestReply& reply);
    void onAskUnlockChapter(const RequestReply& reply);

    // A gift blocks only gifts of its type, and a request only requests.
    bool canSendGiftTo(const std::string& id, GiftType type) const { return !remembers({id, type, false}); }
    bool canSendRequestTo(const std::string& id, GiftType type) const { return !remembers({id, type, true}); }
    void addToCache(const SentEntry& sent);
    // What the backend lists counts as sent now.
    void setMyRequestsAndGiftsCache(const std::vector<SentEntry>& sent);

    // Adds the senders of the help with a blocked path that has come and is not used yet, each once.
    void setupUnlockHelpers(const std::vector<ReceivedEntry>& received);
    // Those friends, in the order their help came; the path that they unlock empties it.
    SocialIds& blockHelpers() { return m_blockHelpers; }
    void setBlockHelpers(SocialIds helpers) { m_blockHelpers = std::move(helpers); }

    // Somebody else has signed in: what this one sent, and the help they were sent, are not theirs.
    void forgetAccount();

    // Greets a social player, once in a run, with what friends have sent or now and then with the gift panel.
    void processNotificationsAndGiftPanels();

private:
    struct GiftRequestCache {
        SentEntry sent;
        int updateCount;
    };

    void openPicker(PickerMode mode) const;
    bool remembers(const SentEntry& sent) const;

    std::function<void(PickerMode)> m_openPicker;
    std::vector<GiftRequestCache> m_giftRequestCache;
    SocialIds m_blockHelpers;
    bool m_firstShow = true;
};
