#pragma once

#include "core/component.h"
#include "services/online/social_network.h"
#include "services/online/social_records.h"

#include <algorithm>
#include <map>

class Image;

// The game's one way to the social network: the sign-in, the friends, what they have sent, dialogs, pictures and
// leaderboards. Whatever is asked with an owner ends with that owner, unanswered. It is the only one, so it has no
// interface of its own (`IFacebookManager`).
class VuzuFacebookManager : public Manager {
public:
    using Friends = std::vector<FriendInfo>;
    using OnRequest = std::function<void(const RequestReply&)>;

    // An invitation or an ask for help goes to no more than the first so many of the friends picked.
    static constexpr size_t MOST_ASKED = 49;
    static SocialIds firstAsked(const SocialIds& ids) {
        return {ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), MOST_ASKED))};
    }
    // By name, whatever the case of the letters.
    static void sortByName(Friends& friends);

    explicit VuzuFacebookManager(SpriteContainer* container);

    // Signs in, and ends in FACEBOOK_CONNECTED, in SIGN_IN_ABANDONED when the player turns it down, or in an error
    // popup that leads to the login.
    void initFacebook();
    bool isSessionOpen() const;
    // Closes the session, or gives up a sign-in that is under way.
    void closeSession();
    bool connected() const { return m_connected; }
    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_name; }

    // By name, unless they have been shuffled since; empty while not connected.
    Friends friendsWithGame() const { return m_connected ? m_friendsPlayed : Friends{}; }
    Friends friendsWithoutGame() const { return m_connected ? m_friendsNotPlayed : Friends{}; }
    // Among those who play; null if there is none. Good until the next sign-in.
    const FriendInfo* getFriendInfo(std::string_view id) const;
    const FriendInfo* getFriendInfoAtOpenLevel(int openLevels) const;
    // Puts those who play in a new order, which every reader sees until the friends are loaded again.
    void shuffleFriendsWithGame();
    // Loads them, unless that has been done for this connection.
    void requestUpdateFriends(Callback onDone = nullptr);

    // Empty while not connected; none once it has been dropped, and is to be fetched again.
    std::optional<std::vector<ReceivedEntry>> giftsAndRequests() const;
    // Also clears the notifications that came with the entries, and tells the gift manager who has sent help.
    void setGiftsAndRequests(std::optional<std::vector<ReceivedEntry>> entries);
    // Changes the stored entries, if there are any, without telling anybody.
    void editGiftsAndRequests(const std::function<void(std::vector<ReceivedEntry>&)>& edit);

    // Only what the game's screens use: no posts to the feed by the graph (`postScoreToFeedGraph`,
    // `postLevelToFeedGraph`, `genericNewsFeedPost`), suggestion or login dialogs (`openRequestsDialogWithSuggestions`
    // with its `suggestions` and `nonUsers`, `openLoginDialog`), lookups and deletions of single requests
    // (`getRequestsForUser`, `deleteRequest`), list of all friends (`friends`), or token upkeep
    // (`extendAccessTokenIfNeeded`, `tokenInit`), which this network never needs.

    // To all of the ids, or without them to whomever the player picks there. The callback is not run if the dialog
    // fails.
    void openRequestsDialog(const std::string& message, const SocialIds& ids, OnRequest onReply = nullptr);
    void sendInviteToFriends(const SocialIds& ids);
    // Each asks the first of the ids that it takes, and hands the reply to the gift manager.
    void sendAskHelpLife(const SocialIds& ids);
    void sendAskHelpToUnlock(const SocialIds& ids);
    // A gift to the first recipient of a dialog's reply; a cancel sends nothing.
    void sendSingleGift(const RequestReply& reply, GiftType type = GiftType::LIFE);
    // The backend is told, and the gift manager remembers each of them.
    void sendRequest(const SocialIds& ids, GiftType type, int amount, const std::string& requestId);
    // Opens the gift dialog to them, and sends to whomever it reached. The dialog's answer holds the ids and the type
    // until then (`m_giftFriendsIds`, `m_giftTypesArray`).
    void sendGiftToFriends(const SocialIds& ids, GiftType type = GiftType::LIFE);

    // Posts. The callback runs when the dialog has closed, however it did.
    void openHighScoreFriendDialog(const std::string& friendName, const std::string& chapterId, int level,
                                   Callback onClosed = nullptr);
    // The book is handed on for the post's sake; the text names the chapter, which says the book.
    void openFriendPassDialog(const std::string& friendName, const std::string& book, const std::string& chapterId,
                              int level, Callback onClosed = nullptr);
    void openLevelUpDialog(int playerLevel, Callback onClosed = nullptr);
    void openBeatLevel(const std::string& chapterId, int level, Callback onClosed = nullptr);

    // Delivers a new image of the size asked for, which belongs to the owner. After a failure it is the default
    // portrait, unless `standIn` is false; it is null if that is not loaded, or if there is no picture. The load is
    // the owner's too, so the manager keeps no table of them (`m_urlLoaders`, `m_bmpLoaders`).
    void loadProfileImage(Object& owner, const std::string& id, std::function<void(Image*)> onLoaded, int width = 50,
                          int height = 50, bool standIn = true);

    // At once from the cache, unless the player's best score has risen since.
    void getLeaderboard(Object& owner, const std::string& levelId, std::function<void(const Leaderboard&)> onReply);
    // A fetch that the cache cannot answer (a `force`d `getLeaderboard`).
    void refreshLeaderboard(const std::string& levelId) { fetchLeaderboard(levelId, nullptr); }
    // Null if none has been fetched.
    const Leaderboard* leaderboardBuffer(const std::string& levelId) const;
    // Whether the last fetch found the player further up than the one before.
    bool hasNewLeaderboardPosition(const std::string& levelId) const;

private:
    struct CachedBoard {
        Leaderboard result;
        int score = 0;
        int position = Leaderboard::ABSENT;
        bool hasNewPosition = false;
    };

    // The connecting popup, unless it shows already.
    static void showConnecting();
    void openSessionReturn(SocialNetwork::SignIn outcome);
    void askWhoIsPlaying();
    void welcome(const std::string& id, const std::string& name, const std::string& email);
    void fetchGifts();
    void takeFriendsProgress(const std::vector<FriendProgress>& progress);
    void disconnect();
    void fetchLeaderboard(const std::string& levelId, std::function<void(const Leaderboard&)> onReply);
    void openFeedDialog(const std::string& caption, const std::string& description, Callback onClosed,
                        const std::string& picturePath = "products/images/orbelline_facebook_icon2.png");
    // Owns all that is asked for in the account's name, so that no late reply reaches the next one.
    Object& connection();

    SocialNetwork* m_network;
    Handle<Object> m_connection;
    bool m_connected = false;
    bool m_friendsLoaded = false;
    std::string m_id;
    std::string m_name;
    Friends m_friendsPlayed;
    Friends m_friendsNotPlayed;
    std::optional<std::vector<ReceivedEntry>> m_giftsAndRequests;
    std::map<std::string, CachedBoard> m_leaderboardBuffer;
};
