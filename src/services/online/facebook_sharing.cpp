// The half of VuzuFacebookManager that the panels use: dialogs, pictures and leaderboards.

#include "services/online/facebook_manager.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/strings.h"
#include "engine/textures/decoded_texture.h"
#include "models/books.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/online/facebook_image.h"
#include "services/online/gift_manager.h"
#include "services/online/parse_manager.h"
#include "services/online/social_network.h"
#include "services/save/save_manager.h"
#include "services/server_links.h"

namespace {

constexpr std::string_view DEFAULT_PORTRAIT = "default_portrait";

// Most posts begin with the player's name.
template <class... Args>
std::string aboutPlayer(const std::string& key, const Args&... args) {
    // The name is the phrase's first argument and whatever the caller adds follows it, so
    // openHighScoreFriendDialog fills in the player, the friend, the chapter title and the level,
    // in that order.
    return LanguageManager::instance().getPhrase(key, Game::currentPlayer().name, args...);
}

std::string plain(const std::string& key) {
    return LanguageManager::instance().getPhrase(key);
}

// The stand-in is the menu's own picture; a downloaded one belongs to the image made of it.
Image* portraitFrom(Object& owner, const HttpResponse& response, bool standIn) {
    if (!response.ok())
        return standIn && Game::assetsMenu().hasTexture(DEFAULT_PORTRAIT)
                   ? owner.make<Image>(Game::assetsMenu().getTexture(DEFAULT_PORTRAIT))
                   : nullptr;
    // A good response whose body cannot be decoded gives null, even when `standIn` is true.
    const Texture downloaded = decodeTexture(response.body);
    return downloaded ? owner.make<FacebookImage>(downloaded) : nullptr;
}

// A level without a saved record counts as 0, so a leaderboard cached for it stays usable until
// the player scores there.
int bestScoreOf(const std::string& levelId) {
    const SaveChapter* record = Game::saveManager().getSaveChapter(levelId);
    return record ? record->bestScore : 0;
}

} // namespace

void VuzuFacebookManager::openRequestsDialog(const std::string& message, const SocialIds& ids, OnRequest onReply) {
    platform::HttpFields parameters{{"message", message}};
    if (!ids.empty())
        parameters.emplace_back("to", strings::join(ids));
    // A reply without an error code is passed on whoever was reached, so a handler has to cope
    // with an empty `to`.
    m_network->dialog(connection(), "apprequests", parameters, [onReply = std::move(onReply)](const wire::Json& reply) {
        // A dialog that failed leaves things as they were, like one that never answered.
        if (onReply && !reply.is_null() && wire::member(reply, "error_code").is_null())
            onReply(wire::readRequestReply(wire::text(reply, "params")));
    });
}

// An empty list stops here, because a dialog without "to" would let the player pick anybody. No
// handler is given, so an invitation is neither reported to the backend nor remembered.
void VuzuFacebookManager::sendInviteToFriends(const SocialIds& ids) {
    if (!ids.empty())
        openRequestsDialog(aboutPlayer("gameInviteToPlay"), firstAsked(ids));
}

// Nothing is recorded when the dialog opens. Its reply goes to the gift manager, which comes back
// through sendRequest with the friends actually reached.
void VuzuFacebookManager::sendAskHelpLife(const SocialIds& ids) {
    if (!ids.empty())
        openRequestsDialog(aboutPlayer("giftSentLifeHelp"), firstAsked(ids),
                           [](const RequestReply& reply) { Game::giftManager().onAskLife(reply); });
}

void VuzuFacebookManager::sendAskHelpToUnlock(const SocialIds& ids) {
    if (!ids.empty())
        openRequestsDialog(aboutPlayer("giftAskHelp"), firstAsked(ids),
                           [](const RequestReply& reply) { Game::giftManager().onAskUnlockChapter(reply); });
}

void VuzuFacebookManager::sendSingleGift(const RequestReply& reply, GiftType type) {
    if (reply.cancelled() || reply.to.empty())
        return;
    // Recipients and types are parallel lists, here of one entry each.
    Game::parseManager().sendGifsBlock({reply.to.front()}, {type}, reply.request);
    // The false marks a gift: it holds back another gift of this type to the friend, but no
    // request.
    Game::giftManager().addToCache({reply.to.front(), type, false});
}

void VuzuFacebookManager::sendRequest(const SocialIds& ids, GiftType type, int amount, const std::string& requestId) {
    if (ids.empty())
        return;
    Game::parseManager().sendRequests(ids, type, amount, requestId);
    // Each friend gets an entry marked as a request, and each addToCache also broadcasts an icon
    // update.
    for (const std::string& id : ids)
        Game::giftManager().addToCache({id, type, true});
}

void VuzuFacebookManager::sendGiftToFriends(const SocialIds& ids, GiftType type) {
    if (ids.empty())
        return;
    // The reply's `to` decides who gets the gift, not `ids`. The type is repeated to match, so
    // three friends reached give three equal types. With nobody reached, sendGifsBlock ignores the
    // empty list and the loop does nothing.
    openRequestsDialog(aboutPlayer("giftSentGift"), ids, [type](const RequestReply& reply) {
        Game::parseManager().sendGifsBlock(reply.to, std::vector(reply.to.size(), type), reply.request);
        for (const std::string& id : reply.to)
            Game::giftManager().addToCache({id, type, false});
    });
}

// The chapter's title is a phrase of its own, found by adding "Title" to the id: "ChapterOz" looks
// up "ChapterOzTitle".
void VuzuFacebookManager::openHighScoreFriendDialog(const std::string& friendName, const std::string& chapterId,
                                                    int level, Callback onClosed) {
    openFeedDialog(
        plain("openHighScoreFriendDialog_title"),
        aboutPlayer("openHighScoreFriendDialog", friendName, plain(chapterId + "Title"), std::to_string(level)),
        std::move(onClosed));
}

void VuzuFacebookManager::openFriendPassDialog(const std::string& friendName, const std::string& /*book*/,
                                               const std::string& chapterId, int level, Callback onClosed) {
    openFeedDialog(plain("openFriendPassDialog_title"),
                   aboutPlayer("openFriendPassDialog", friendName, plain(chapterId + "Title"), std::to_string(level)),
                   std::move(onClosed));
}

void VuzuFacebookManager::openLevelUpDialog(int playerLevel, Callback onClosed) {
    openFeedDialog(plain("openLevelUpDialog_title"), aboutPlayer("openLevelUpDialog", std::to_string(playerLevel)),
                   std::move(onClosed));
}

// This post shows a picture of the level instead of the default icon. The path is relative, as
// openFeedDialog puts the products domain in front.
void VuzuFacebookManager::openBeatLevel(const std::string& chapterId, int level, Callback onClosed) {
    openFeedDialog(aboutPlayer("socialBeatLevelTitleTL"), aboutPlayer("socialBeatLevelTextTL"), std::move(onClosed),
                   "social/" + books::levelId(chapterId, level) + ".jpg");
}

void VuzuFacebookManager::openFeedDialog(const std::string& caption, const std::string& description, Callback onClosed,
                                         const std::string& picturePath) {
    const platform::HttpFields parameters{{"link", platform::current().settings().socialPage},
                                          {"picture", Constants::PRODUCTS_DOMAIN() + picturePath},
                                          {"name", "Orbelline"},
                                          {"caption", caption},
                                          {"description", description}};
    // The reply is not looked at, so a post, a cancel and an error all run `onClosed`. The dialog
    // hangs on the connection, and if that ends first the callback is dropped with it.
    m_network->dialog(connection(), "feed", parameters, [onClosed = std::move(onClosed)](const wire::Json&) {
        if (onClosed)
            onClosed();
    });
}

void VuzuFacebookManager::loadProfileImage(Object& owner, const std::string& id, std::function<void(Image*)> onLoaded,
                                           int width, int height, bool standIn) {
    // Holding `owner` by reference works because the call made below belongs to that same owner
    // and ends with it. `onLoaded` is called without a check, so it must not be empty.
    const auto deliver = [&owner, onLoaded = std::move(onLoaded), width, height,
                          standIn](const HttpResponse& response) {
        Image* image = portraitFrom(owner, response, standIn);
        if (image) {
            image->setWidth(width);
            image->setHeight(height);
        }
        onLoaded(image);
    };
    owner.make<HttpCall>(HttpRequest::get(SocialNetwork::pictureUrl(id, width, height)), deliver);
}

void VuzuFacebookManager::getLeaderboard(Object& owner, const std::string& levelId,
                                         std::function<void(const Leaderboard&)> onReply) {
    const auto cached = m_leaderboardBuffer.find(levelId);
    // With a board stored at score 1200, a best score of 1200 is answered at once, before this
    // method returns, while 1500 leads to a new fetch. Only the fetched reply needs whileAlive,
    // because it comes later and the fetch does not belong to `owner`.
    if (cached != m_leaderboardBuffer.end() && bestScoreOf(levelId) <= cached->second.score)
        onReply(cached->second.result);
    else
        fetchLeaderboard(levelId, whileAlive(owner, std::move(onReply)));
}

void VuzuFacebookManager::fetchLeaderboard(const std::string& levelId,
                                           std::function<void(const Leaderboard&)> onReply) {
    SocialIds ids;
    for (const FriendInfo& info : m_friendsPlayed)
        ids.push_back(info.id);
    // The player goes last, after the friends, and `ids.back()` below relies on that.
    ids.push_back(Game::currentPlayer().id);

    // The id and score are those at the time of asking. If the player goes from 1200 to 1500 while
    // the fetch is under way, the board is stored with 1200, and the next getLeaderboard fetches
    // again.
    const auto store = [this, levelId, onReply = std::move(onReply), playerId = ids.back(),
                        score = bestScoreOf(levelId)](const Leaderboard& result) {
        CachedBoard& cached = m_leaderboardBuffer[levelId];
        const int position = result.getPlayerPosition(playerId);
        // The right side is worked out before the assignment, so `cached.position` is still the
        // previous one. Going from 5 to 3 sets the flag and staying at 3 clears it. A first fetch
        // finds the fresh entry's ABSENT and leaves it unset.
        cached = {result, score, position, cached.position != Leaderboard::ABSENT && position < cached.position};
        if (onReply)
            onReply(result);
    };
    // The connection owns the fetch, so the cache is filled even if whoever asked has gone.
    Game::parseManager().getLeaderboard(connection(), levelId, ids, store);
}

// The pointer leads into the map. Fetching other levels does not move the board, but the next
// reply for this level overwrites it in place.
const Leaderboard* VuzuFacebookManager::leaderboardBuffer(const std::string& levelId) const {
    const auto cached = m_leaderboardBuffer.find(levelId);
    return cached == m_leaderboardBuffer.end() ? nullptr : &cached->second.result;
}

// The flag lasts until the level is fetched again, and reading it does not clear it.
bool VuzuFacebookManager::hasNewLeaderboardPosition(const std::string& levelId) const {
    const auto cached = m_leaderboardBuffer.find(levelId);
    return m_connected && cached != m_leaderboardBuffer.end() && cached->second.hasNewPosition;
}
