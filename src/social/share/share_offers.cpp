/*
 * Decides which share popups a won level brings up. The one for a player level stands apart and
 * needs an open session. The one for the level needs a connection, and the first case that applies
 * is taken: a new leaderboard position, a level won after repeated failures, or a friend passed.
 */
#include "social/share/share_offers.h"

#include "models/books.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"
#include "services/save/save_manager.h"
#include "social/leader_board.h"
#include "social/share/share_popups.h"

namespace {

constexpr int ROUND_PLAYER_LEVEL = 5;
constexpr int FAILURES_OF_A_HARD_LEVEL = 2;

void offerHighScore(Sprite& parent, const WonLevel& win, const std::string& levelId) {
    const Leaderboard::Entry* entry = LeaderBoard::getFriendBehindMe(levelId);
    if (!entry)
        return;
    // If either lookup finds nobody there is no popup at all, since offerToShare() doesn't go on
    // to its other cases.
    if (const FriendInfo* beaten = Game::facebookManager().getFriendInfo(entry->id))
        parent.add<HighScorePopUp>(win.score, beaten->id, entry->score, beaten->firstName, win.chapterId, win.level);
}

void offerFriendPassed(Sprite& parent, const WonLevel& win) {
    const int openLevels = Game::saveManager().saveProgress()->openLevels();
    const LevelPlace* furthest = Game::saveManager().getChapterIdAndLevel(openLevels);
    // Only a win on the level that the count of open levels leads to goes on; replaying another
    // one offers nothing.
    if (!furthest || furthest->chapterId != win.chapterId || furthest->level != win.level)
        return;
    if (const FriendInfo* passed = Game::facebookManager().getFriendInfoAtOpenLevel(openLevels))
        // The summary knows no book here: the chapter says it.
        parent.add<PassFriendPopUp>(passed->id, passed->firstName, "", win.chapterId, win.level);
}

} // namespace

void offerToShare(Sprite& parent, const WonLevel& win) {
    const VuzuFacebookManager& network = Game::facebookManager();
    const int playerLevel = Game::saveManager().getPlayerLevel();
    // Player levels 5, 10 and 15 get the popup, 12 does not.
    if (win.levelledUp && network.isSessionOpen() && playerLevel % ROUND_PLAYER_LEVEL == 0)
        parent.add<LevelUpPopUp>(playerLevel);
    if (!network.connected())
        return;

    const std::string levelId = books::levelId(win.chapterId, win.level);
    if (network.hasNewLeaderboardPosition(levelId))
        offerHighScore(parent, win, levelId);
    else if (Game::saveManager().getTotalLevelFail(levelId) >= FAILURES_OF_A_HARD_LEVEL)
        parent.add<BeatLevelPopup>(win.chapterId, win.level);
    else
        offerFriendPassed(parent, win);
}
