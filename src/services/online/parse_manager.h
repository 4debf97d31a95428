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
    void getPlayerData(Object& owner, const std::string& theFacebookId, const std::string& thePlayerName,
                       Callback theCallback);
    // Sends what may have been missed while offline.
    void reconnectPlayer();
    // Unless it is what was sent last.
    void updatePlayerData();
    // The record holds the level, score, objectives, state and tries (`theChapterId`, `theScore`, `theObjectives`,
    // `theState`, `theTries`).
    void submitScore(const std::string& theFacebookId, const ScoreRecord& record);
    void setFailTry(const std::string& theChapterId, int theTries);

    void getFriendsInfo(Object& owner, const SocialIds& theFacebookIds, Reply<std::vector<FriendProgress>> theCallback);
    void getLeaderboard(Object& owner, const std::string& theChapterIdLevel, const SocialIds& theFacebookIds,
                        Reply<Leaderboard> theCallback);
    void getGiftsRequests(Object& owner, Reply<std::vector<ReceivedEntry>> theCallback);
    void getMyRequestsAndGifts(Object& owner, Reply<std::vector<SentEntry>> theCallback);

    // The gifts taken and the requests answered; `theRequestId` is that of the answer's dialog, if there was one.
    // No request id is sent as null: the player cancelled the dialog that would have made one.
    void giftsUpdate(const std::vector<std::string>& theObjectIds, const std::optional<std::string>& theRequestId);
    // The sender (`theSender`) is always the current player.
    void sendRequests(const SocialIds& theFacebookIds, GiftType theType, int theAmount,
                      const std::string& theRequestId);
    void sendGifsBlock(const SocialIds& theFacebookIds, const std::vector<GiftType>& theGiftsTypes,
                       const std::string& theRequestId);
    void clearNotifications(const std::vector<std::string>& theRequestIds);
    // The help with a blocked chapter path that the player was sent is used up.
    void closeAllHelpUnlock(const std::string& theFacebookId);

private:
    friend class PlayerFetch;

    // These two are empty unless the player is the current one.
    std::string generatePlayerObject(const std::string& playerId) const;
    static std::string scoreBlock(const std::string& playerId);
    // The open levels' records: a guest's, to the account that takes them over, and after a merge or a reconnection.
    void sendBlockScore(const std::string& theFacebookId);
    void sincScoreBlock();

    BackendLink* m_link;
    std::string m_updatePlayerHash;
};
