/*
 * Wraps each backend function in a BackendLink::Call and hands it to the link with an owner. A
 * call carries a function that yields its body when an attempt is made, and an empty body means
 * there is nothing to send. That is how calls are dropped after a change of player, for a guest,
 * or when the data has not changed. Queries belong to the caller's object and end with it, while
 * reports belong to this manager. The local save is read through the current player only.
 */
#include "services/online/parse_manager.h"

#include "core/pellar_utils.h"
#include "events/connecting_facebook_popup.h"
#include "events/parse_manager.h"
#include "services/constants.h"
#include "services/game.h"
#include "services/online/backend_link.h"
#include "services/online/facebook_manager.h"
#include "services/online/player_fetch.h"
#include "services/online/player_sync.h"
#include "services/save/save_manager.h"

using wire::Json;

namespace {

// Empty for the guest, and while nobody is logged in.
std::string socialPlayerId() {
    const SavePlayer* player = Game::services().currentPlayer;
    return player && player->id != ParseManager::LOCAL_GUEST ? player->id : "";
}

// The save manager holds the progress of whoever is playing, so any other id gets null instead of
// somebody else's scores.
const SaveProgress* progressOf(const std::string& playerId) {
    return !playerId.empty() && playerId == socialPlayerId() ? Game::saveManager().saveProgress() : nullptr;
}

// A call in the current player's name, which is dropped once somebody else is current.
BackendLink::Call playersCall(std::string function, const Json& body) {
    // The id and the body are fixed now, but the player is checked at each attempt. A call made as
    // "7" yields an empty body once "9" is playing, and one made by a guest never has a body.
    return {std::move(function), [id = socialPlayerId(), text = wire::encode(body)] {
                return !id.empty() && id == socialPlayerId() ? text : "";
            }};
}

// A call that carries no player of its own: each attempt only asks that the guest is not the one playing.
BackendLink::Call nonGuestCall(std::string function, const Json& body) {
    return {std::move(function), [text = wire::encode(body)] { return socialPlayerId().empty() ? "" : text; }};
}

// Checks no player at all, so it still goes out after a sign-out. It suits bodies that name all
// they concern.
BackendLink::Call fixedCall(std::string function, const Json& body) {
    return {std::move(function), [text = wire::encode(body)] { return text; }};
}

template <class T>
BackendLink::Call query(std::string function, const Json& body, std::optional<T> (*read)(std::string_view),
                        ParseManager::Reply<T> onReply) {
    BackendLink::Call call = playersCall(std::move(function), body);
    // An unreadable reply never reaches the caller; the false returned tells the link about it.
    call.onReply = [read, onReply = std::move(onReply)](const std::string& reply) {
        std::optional<T> result = read(reply);
        if (result)
            onReply(std::move(*result));
        return result.has_value();
    };
    return call;
}

} // namespace

bool ParseManager::showingConectionPopup() {
    return static_cast<bool>(appBroadcast(events::ConnectingFacebookPopup::IS_SHOWING));
}

ParseManager::ParseManager(SpriteContainer* container) : Manager(container), m_link(make<BackendLink>()) {
    addAppListener(events::ParseManager::UPDATE_PLAYER_DATA, &ParseManager::updatePlayerData);
    // The event's arguments come in another order than the record's fields: the objectives arrive
    // before state and tries but are stored last.
    addAppListener(events::ParseManager::SUBMIT_SCORE,
                   [this](const std::string& playerId, const std::string& levelId, int score,
                          const std::string& objectives, int state, int tries) {
                       submitScore(playerId, {levelId, score, state, tries, objectives});
                   });
}

// For the guest nothing is fetched and the callback is not run, so a caller must not wait for it.
void ParseManager::getPlayerData(Object& owner, const std::string& theFacebookId, const std::string& thePlayerName,
                                 Callback theCallback) {
    if (theFacebookId != LOCAL_GUEST)
        owner.make<PlayerFetch>(*this, theFacebookId, thePlayerName, std::move(theCallback));
}

std::string ParseManager::generatePlayerObject(const std::string& playerId) const {
    const SaveProgress* progress = progressOf(playerId);
    if (!progress)
        return {};
    // Runs before the player is written, so that the body is built from the recalculated state.
    Game::saveManager().calculateLevel();
    return wire::encode(
        player_sync::writePlayer(Game::currentPlayer(), *progress, Game::country(), Constants::playerEmail()));
}

std::string ParseManager::scoreBlock(const std::string& playerId) {
    const SaveProgress* progress = progressOf(playerId);
    return progress ? wire::encode(player_sync::writeScoreBlock(playerId, *progress)) : "";
}

// The scores are read when an attempt is made, so a delayed call carries the newest ones, or
// nothing if this player is no longer current.
void ParseManager::sendBlockScore(const std::string& theFacebookId) {
    m_link->send(*this, {"setScoreBlock", [theFacebookId] { return scoreBlock(theFacebookId); }});
}

// The id is taken now and the scores later, so a change of player in between empties the body
// instead of sending the next player's scores.
void ParseManager::sincScoreBlock() {
    m_link->send(*this, {"SincScoreBlock", [id = socialPlayerId()] { return scoreBlock(id); }});
}

void ParseManager::reconnectPlayer() {
    sincScoreBlock();
    updatePlayerData();
}

void ParseManager::updatePlayerData() {
    const auto changedData = [this, id = socialPlayerId()] {
        const std::string body = generatePlayerObject(id);
        const std::string digest = PellarUtils::generateHash(body);
        // Stores the new digest while comparing the old one. A first push sends the body, and a
        // second with the same data yields an empty one. The digest is kept before the outcome is
        // known, which is why the failure handler has to clear it.
        return std::exchange(m_updatePlayerHash, digest) == digest ? "" : body;
    };
    // After a failed try the backend may lack this data, so the same data is sent again with the next push.
    m_link->send(*this, {"updatePlayerData", changedData, nullptr, [this] { m_updatePlayerHash.clear(); }});
}

void ParseManager::submitScore(const std::string& theFacebookId, const ScoreRecord& record) {
    // A score for anyone but the current player is ignored. A guest's id never matches, since
    // socialPlayerId is empty for a guest.
    if (theFacebookId != socialPlayerId())
        return;
    BackendLink::Call call = playersCall("setScore", wire::writeScore(theFacebookId, record));
    // The level id is copied because `record` is only a reference and the reply comes later.
    call.onReply = [levelId = record.levelId](const std::string& reply) {
        const Json answer = wire::parse(reply);
        const Json& result = wire::member(answer, "result");
        // A missing result, null, false, 0 and an empty text all mean no refresh, while true or an
        // object fetches the board again, past the cache.
        if (!result.is_null() && result != false && result != 0 &&
            !(result.is_string() && result.get_ref<const std::string&>().empty()))
            Game::facebookManager().refreshLeaderboard(levelId);
        // Any JSON object counts as an answer, even one whose result asks for no refresh.
        return answer.is_object();
    };
    m_link->send(*this, call);
}

void ParseManager::setFailTry(const std::string& theChapterId, int theTries) {
    m_link->send(*this,
                 playersCall("setFailTry",
                             {{"facebookId", socialPlayerId()}, {"chapterId", theChapterId}, {"tries", theTries}}));
}

// The body does not name the player, but query still ties the call to them, so a guest sends
// nothing.
void ParseManager::getFriendsInfo(Object& owner, const SocialIds& theFacebookIds,
                                  Reply<std::vector<FriendProgress>> theCallback) {
    m_link->send(owner, query("getFriendsInfo2", {{"facebookIds", theFacebookIds}}, wire::readFriendsInfo,
                              std::move(theCallback)));
}

void ParseManager::getLeaderboard(Object& owner, const std::string& theChapterIdLevel, const SocialIds& theFacebookIds,
                                  Reply<Leaderboard> theCallback) {
    m_link->send(owner, query("getLeaderboard", {{"chapterId", theChapterIdLevel}, {"facebookIds", theFacebookIds}},
                              wire::readLeaderboard, std::move(theCallback)));
}

void ParseManager::getGiftsRequests(Object& owner, Reply<std::vector<ReceivedEntry>> theCallback) {
    m_link->send(
        owner, query("getGiftRequest", {{"facebookId", socialPlayerId()}}, wire::readReceived, std::move(theCallback)));
}

void ParseManager::getMyRequestsAndGifts(Object& owner, Reply<std::vector<SentEntry>> theCallback) {
    m_link->send(owner, query("getMyRequestsAndGifts", {{"facebookId", socialPlayerId()}}, wire::readSent,
                              std::move(theCallback)));
}

void ParseManager::giftsUpdate(const std::vector<std::string>& theObjectIds,
                               const std::optional<std::string>& theRequestId) {
    // A missing request id is sent as an explicit null, so the field is there in either case.
    const Json id = theRequestId ? Json(*theRequestId) : Json(nullptr);
    m_link->send(*this, nonGuestCall("giftUpdate", {{"objectIds", theObjectIds}, {"requestId", id}}));
}

// "sender" and the check inside playersCall both use the player of this moment, so a request
// cannot go out under a later player's name.
void ParseManager::sendRequests(const SocialIds& theFacebookIds, GiftType theType, int theAmount,
                                const std::string& theRequestId) {
    if (!theFacebookIds.empty())
        m_link->send(*this, playersCall("sendRequests2", {{"facebookIds", theFacebookIds},
                                                          {"type", theType},
                                                          {"amount", theAmount},
                                                          {"sender", socialPlayerId()},
                                                          {"requestId", theRequestId}}));
}

// The two lists are matched by position, so they must be equally long: the first type goes to the
// first friend.
void ParseManager::sendGifsBlock(const SocialIds& theFacebookIds, const std::vector<GiftType>& theGiftsTypes,
                                 const std::string& theRequestId) {
    if (!theFacebookIds.empty())
        m_link->send(*this, playersCall("sendGifsBlock", {{"sender", socialPlayerId()},
                                                          {"facebookIds", theFacebookIds},
                                                          {"giftsTypes", theGiftsTypes},
                                                          {"requestId", theRequestId}}));
}

// An empty list would clear nothing, so no call is made.
void ParseManager::clearNotifications(const std::vector<std::string>& theRequestIds) {
    if (!theRequestIds.empty())
        m_link->send(*this, fixedCall("clearNotifications2", {{"requestIds", theRequestIds}}));
}

// The id is given by the caller and not compared with the current player, so only the guest and an
// empty id are turned away here.
void ParseManager::closeAllHelpUnlock(const std::string& theFacebookId) {
    if (!theFacebookId.empty() && theFacebookId != LOCAL_GUEST)
        m_link->send(*this, fixedCall("closeAllHelpUnlockGifts", {{"facebookId", theFacebookId}}));
}
