#pragma once

#include "core/component.h"
#include "models/save/save_players.h"
#include "services/online/social_records.h"

#include <optional>

class BackendLink;

// The client of the hosted backend, which keeps a social player's progress and scores and what friends send each other.
//
// Nothing is sent for the guest or while offline. A callback runs at most once, after a reply that makes sense, and
// never once its owner is gone; a call that is skipped or fails for good is silent.
class ParseManager : public Manager {
public:
    template <class T>
    using Reply = std::function<void(T)>;

    // The local guest's player id, for whom nothing is sent.
    static constexpr const char* LOCAL_GUEST = SavePlayer::GUEST_ID;
    // A sign-in is on screen: the connecting popup answers for itself while it shows.
    static bool showingConectionPopup();

    explicit ParseManager(SpriteContainer* container);

    // Makes the social player the current one, with the progress that device and backend have between them.
    void getPlayerData(Object& owner, const std::string& id, const std::string& name, Callback onDone);
    // Sends what may have been missed while offline.
    void reconnectPlayer();
    // Unless it is what was sent last.
    void updatePlayerData();
    void submitScore(const std::string& playerId, const ScoreRecord& record);
    void setFailTry(const std::string& levelId, int tries);

    void getFriendsInfo(Object& owner, const SocialIds& ids, Reply<std::vector<FriendProgress>> onReply);
    void getLeaderboard(Object& owner, const std::string& levelId, const SocialIds& ids, Reply<Leaderboard> onReply);
    void getGiftsRequests(Object& owner, Reply<std::vector<ReceivedEntry>> onReply);
    void getMyRequestsAndGifts(Object& owner, Reply<std::vector<SentEntry>> onReply);

    // The gifts taken and the requests answered; `requestId` is that of the answer's dialog, if there was one.
    // No request id is sent as null: the player cancelled the dialog that would have made one.
    void giftsUpdate(const std::vector<std::string>& objectIds, const std::optional<std::string>& requestId);
    void sendRequests(const SocialIds& ids, GiftType type, int amount, const std::string& requestId);
    void sendGifsBlock(const SocialIds& ids, const std::vector<GiftType>& types, const std::string& requestId);
    void clearNotifications(const std::vector<std::string>& objectIds);
    // The help with a blocked chapter path that the player was sent is used up.
    void closeAllHelpUnlock(const std::string& playerId);

private:
    friend class PlayerFetch;

    // These two are empty unless the player is the current one.
    std::string generatePlayerObject(const std::string& playerId) const;
    static std::string scoreBlock(const std::string& playerId);
    // The open levels' records: a guest's, to the account that takes them over, and after a merge or a reconnection.
    void sendBlockScore(const std::string& playerId);
    void sincScoreBlock();

    BackendLink* m_link;
    std::string m_updatePlayerHash;
};
