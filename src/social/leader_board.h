#pragma once

#include "core/component.h"
#include "services/online/social_records.h"

// How the player's best score on a level ranks among the friends'. Its origin is the middle of its strip's top edge.
class LeaderBoard : public SpriteComponent {
public:
    // Stands for the ranks that are left out.
    static constexpr int GAP = -1;

    explicit LeaderBoard(std::string levelId);

    // Left to right, counted from 0: the best seven, or else the best four and those around the player.
    static std::vector<int> ranksToShow(int entries, int playerRank);
    // What follows a place, counted from 1, in every language.
    static const char* rankSuffix(int place);
    // The current player's place on a board, counted from 0, or Leaderboard::ABSENT.
    static int getPlayerPosition(const Leaderboard& reply);
    // The entry right after the current player's on the level's cached board; null when there is none.
    static const Leaderboard::Entry* getFriendBehindMe(const std::string& levelId);

protected:
    void awake() override;

private:
    void onLeaderBoardComplete(const Leaderboard& result);
    void showGuest();
    void addMessage(std::string_view key, const Rect& box);

    std::string m_levelId;
};
