/*
 * Turns the game's moments into JSON messages and posts them to the analytics host. The public
 * methods build an event's fields and pass them through logEvent to post, which adds the key,
 * version and user id and drops the message if the manager is inactive or the game offline. init
 * has to run first, since it alone switches sending on; setUserId supplies the id that later
 * messages carry. The session tallies are shared through Game::services() and grow whether or not
 * anything is sent.
 */
#include "services/online/flurry_manager.h"

#include "core/pellar_utils.h"
#include "engine/http_call.h"
#include "events/game.h"
#include "models/books.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "services/game.h"
#include "services/online/wire.h"
#include "services/save/save_manager.h"

#include <algorithm>

// Defined here so that the header needs no JSON type. In the calls below the outermost braces make
// the Fields, the next the JSON object, and the inner ones its pairs.
struct FlurryManager::Fields {
    wire::Json json;
};

namespace {

constexpr int GUEST_SUFFIX_LENGTH = 22;

const SavePlayer* player() {
    return Game::services().currentPlayer;
}

bool isGuest() {
    return player() && player()->type == SavePlayer::TYPE_GUEST;
}

int openLevels() {
    const SaveProgress* progress = Game::saveManager().saveProgress();
    return progress ? progress->openLevels() : 0;
}

} // namespace

FlurryManager::FlurryManager(SpriteContainer* container) : Manager(container) {
    Game::services().analyticCloseSession = &m_session;
}

void FlurryManager::init() {
    // Decided once: a later change of connection does not alter it, though post still checks the
    // connection for each message.
    m_actived = Game::isOnline() && !platform::current().settings().analyticsHost.empty();
    startVisit();
    addAppListener(events::Game::DEACTIVATE, [this] { post("end", {}); });
    addAppListener(events::Game::ACTIVATE, [this] {
        startVisit();
        setUserId();
    });
}

void FlurryManager::startVisit() {
    if (Game::isAndroid() || Game::isIOS())
        post("start", {});
}

void FlurryManager::setUserId() {
    // The exchange stores the new id and compares the old one, so coming back to the game as the
    // same player changes nothing. A guest keeps the suffix that way, but guest, then a friend's
    // account, then guest again draws a new one.
    if (!player() || player()->id.empty() || std::exchange(m_currentId, player()->id) == player()->id)
        return;
    m_userId = m_currentId;
    if (m_currentId == SavePlayer::GUEST_ID)
        m_userId += PellarUtils::generateRandomString(GUEST_SUFFIX_LENGTH);
}

void FlurryManager::loginMode(std::string_view playerMode) {
    logEvent("login_mode", {{{"playerMode", playerMode}}});
}

void FlurryManager::lateConnectFacebook(std::string_view screen) {
    logEvent("late_connect_facebook", {{{"openLevels", openLevels()}, {"screen", screen}}});
}

void FlurryManager::levelStart(const Play& play, std::array<bool, 3> powerups, bool replaying, bool isComplete) {
    // Counts the power-ups taken: {true, false, true} adds 2.
    m_session.powerupsUseds += static_cast<int>(std::count(powerups.begin(), powerups.end(), true));
    logEvent("level_start", {{{"chapterId", play.chapterId},
                              {"level", play.level},
                              {"powerupA", powerups[0]},
                              {"powerupB", powerups[1]},
                              {"powerupC", powerups[2]},
                              {"replaying", replaying},
                              {"hasObjectiveB", play.hasObjectiveB},
                              {"hasObjectiveC", play.hasObjectiveC},
                              {"isGuest", isGuest()},
                              {"isComplete", isComplete}}});
}

void FlurryManager::levelComplete(const Play& play) {
    ++m_session.levelsComplete;
    levelEnded("level_complete", play);
}

void FlurryManager::levelFail(const Play& play) {
    ++m_session.levelsFail;
    levelEnded("level_fail", play);
}

// Wins and losses share these fields, so that the two events can be compared directly.
void FlurryManager::levelEnded(const char* event, const Play& play) {
    logEvent(event, {{{"chapterId", play.chapterId},
                      {"level", play.level},
                      {"tries", play.tries},
                      {"hasObjectiveB", play.hasObjectiveB},
                      {"hasObjectiveC", play.hasObjectiveC},
                      {"isGuest", isGuest()},
                      {"chapterAndLevel", books::levelId(play.chapterId, play.level)}}});
}

void FlurryManager::powerupPurchase(std::string_view powerupId) {
    // An unknown country is sent as null rather than as an empty text, and without a player the
    // origin is 0.
    logEvent("powerup_purchase", {{{"powerupId", powerupId},
                                   {"openLevels", openLevels()},
                                   {"isGuest", isGuest()},
                                   {"country", Game::country().empty() ? wire::Json() : wire::Json(Game::country())},
                                   {"origin", player() ? player()->origin : 0}}});
}

void FlurryManager::logEvent(const char* event, const Fields& fields) {
    post("event", {{{"event", event}, {"fields", fields.json}}});
}

// Takes the message by value because it adds to it. The empty message of "start" and "end" becomes
// an object with the first key set.
void FlurryManager::post(const char* what, Fields message) {
    if (!m_actived || !Game::isOnline())
        return;
    const platform::Settings& settings = platform::current().settings();
    // Anything that is not iOS uses the Android key.
    message.json["key"] = Game::isIOS() ? settings.analyticsKeyIOS : settings.analyticsKeyAndroid;
    message.json["version"] = Constants::VERSION;
    message.json["userId"] = m_userId;
    make<HttpCall>(HttpRequest::postJson(settings.analyticsHost + "/analytics/" + what, wire::encode(message.json)));
}
