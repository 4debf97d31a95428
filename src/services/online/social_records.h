#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

// What friends give each other or ask for. The numbers go over the wire.
enum class GiftType { LIFE = 1, BLOCK = 2 };

using SocialIds = std::vector<std::string>;

// What the friend picker is opened for: whom it lists, and what it asks of those ticked.
enum class PickerMode {
    // Friends who do not play, to the game.
    INVITE_FRIENDS = 0,
    // Friends who play, for help with a blocked chapter path.
    REQUEST_HELP = 1,
    // Friends who play, for a life.
    ASK_LIFE = 2,
};

struct FriendInfo {
    std::string id;
    std::string name;
    std::string firstName;
    std::string lastName;
    // The rest is only known of a friend who plays.
    int level = 0;
    int openLevels = 0;
    // In days of Unix time.
    int lastUpdate = 0;
    // The friend's chapter locks, as the backend keeps them.
    int chaptersLock = 0;
    // The furthest open level; no chapter if that is not on our shelf.
    std::string chapterId;
    int chapterLevel = 0;
};

// What the backend knows of a friend who plays.
struct FriendProgress {
    std::string id;
    int level = 0;
    int openLevels = 0;
    double lastUpdateMilliseconds = 0;
    int lockedData = 0;
};

// A gift or a request that a friend has sent.
struct ReceivedEntry {
    std::string objectId;
    std::string requestId;
    std::string sender;
    GiftType type = GiftType::LIFE;
    int amount = 0;
    bool isRequest = false;
    bool viewed = false;
    // A gift that has been taken.
    bool pick = false;
};

// A gift or a request that the player has sent.
struct SentEntry {
    std::string receiver;
    GiftType type = GiftType::LIFE;
    bool isRequest = false;

    bool operator==(const SentEntry&) const = default;
};

// The friends' scores on one level, best first.
struct Leaderboard {
    static constexpr int ABSENT = std::numeric_limits<int>::max();

    struct Entry {
        std::string id;
        int score = 0;
    };
    std::vector<Entry> board;

    // Counted from 0.
    int getPlayerPosition(std::string_view id) const {
        for (size_t rank = 0; rank < board.size(); ++rank)
            if (board[rank].id == id)
                return static_cast<int>(rank);
        return ABSENT;
    }
};

// One level's result. What the backend leaves out reads as 0.
struct ScoreRecord {
    std::string levelId;
    int score = 0;
    int state = 0;
    int tries = 0;
    // Joined by ",".
    std::string objectives;
};

// How the social network's request dialog ended.
// The dialog's own `accessToken` is not passed on with it: nothing reads it.
struct RequestReply {
    std::string request;
    SocialIds to;

    bool cancelled() const { return request.empty(); }
};
