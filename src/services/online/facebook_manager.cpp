#include "services/online/facebook_manager.h"

#include "engine/random.h"
#include "engine/text/utf8.h"
#include "events/chapter_state.h"
#include "events/connecting_facebook_popup.h"
#include "events/facebook_manager.h"
#include "events/facebook_manager_event.h"
#include "events/game.h"
#include "events/main_menu.h"
#include "services/constants.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/online/gift_manager.h"
#include "services/online/parse_manager.h"
#include "services/online/social_network.h"
#include "services/save/save_manager.h"

#include <algorithm>

namespace {

constexpr double MILLISECONDS_A_DAY = 86'400'000;
// The social network lets nobody have more friends than this.
constexpr size_t MOST_FRIENDS = 5000;
// As many as the narrowest list's cell shows beside its title at the smallest size that stays readable, and as many
// accents on one letter as fit between two lines.
constexpr int MOST_NAME_CHARACTERS = 20;
constexpr int MOST_NAME_ACCENTS = 2;
// One friend's entry, with the longest names written out in escapes.
constexpr size_t LONGEST_FRIEND_BYTES = 800;

void failToLogin(const std::string& message) {
    appBroadcast(events::Game::ERROR_POPUP, message, Game::gotoToLogin);
}

template <class Friends, class Value, class Wanted>
auto* findFriend(Friends& friends, Value FriendInfo::*field, const Wanted& wanted) {
    const auto found = std::find_if(friends.begin(), friends.end(), [&](auto& info) { return info.*field == wanted; });
    return found == friends.end() ? nullptr : &*found;
}

} // namespace

void VuzuFacebookManager::sortByName(Friends& friends) {
    std::stable_sort(friends.begin(), friends.end(), [](const FriendInfo& a, const FriendInfo& b) {
        return utf8::lower(a.name) < utf8::lower(b.name);
    });
}

VuzuFacebookManager::VuzuFacebookManager(SpriteContainer* container)
    : Manager(container), m_network(make<SocialNetwork>()) {
    addAppListener(events::FacebookManager::IS_CONNECTED, &VuzuFacebookManager::connected);
    addAppListener(events::FacebookManager::MARK_NOT_CONNECTED, &VuzuFacebookManager::disconnect);
}

Object& VuzuFacebookManager::connection() {
    if (!m_connection)
        m_connection = make<Object>();
    return *m_connection.get();
}

void VuzuFacebookManager::disconnect() {
    m_connection.destroy();
    m_connected = m_friendsLoaded = false;
}

bool VuzuFacebookManager::isSessionOpen() const {
    return m_network->isSessionOpen();
}

void VuzuFacebookManager::closeSession() {
    disconnect();
    m_network->closeSession();
}

void VuzuFacebookManager::initFacebook() {
    if (!Game::isOnline())
        return failToLogin("Facebook connection unavailable.\nPlease check your internet connection");
    if (!SocialNetwork::isSupported())
        return failToLogin(utf8::upper(LanguageManager::instance().getPhrase("facebookConnectionNotSupported")));
    if (m_connected && isSessionOpen() && Game::currentPlayer().type == SavePlayer::TYPE_FACEBOOK) {
        appBroadcast(events::FacebookManagerEvent::FACEBOOK_CONNECTED);
        return;
    }

    // A sign-in under way gives way to this one: both answering would make the player current twice.
    disconnect();
    if (isSessionOpen())
        return askWhoIsPlaying();
    // On this desktop the sign-in has no dialog of its own to cover the screen, so the wait covers it from the tap:
    // left live, the menu would let a guest start to play, whom the sign-in's answer then replaces or logs out.
    showConnecting();
    m_network->openSession(connection(), [this](SocialNetwork::SignIn outcome) { openSessionReturn(outcome); });
}

void VuzuFacebookManager::openSessionReturn(SocialNetwork::SignIn outcome) {
    appBroadcast(events::ChapterState::HANDLE_FACEBOOK_CONNECT);
    if (outcome == SocialNetwork::SignIn::OPENED)
        return askWhoIsPlaying();
    appBroadcast(events::ConnectingFacebookPopup::CLOSE);
    if (outcome == SocialNetwork::SignIn::CANCELLED) {
        // Waiting at start-up, the menu has no panel yet and shows the login; anywhere else the player stays.
        appBroadcast(events::MainMenu::SIGN_IN_ABANDONED);
        return;
    }
    appBroadcast(events::MainMenu::LOGOUT);
    appBroadcast(events::Game::ERROR_POPUP, LanguageManager::instance().getPhrase("facebookConnectionError"));
}

void VuzuFacebookManager::showConnecting() {
    if (!ParseManager::showingConectionPopup())
        appBroadcast(events::Game::FACEBOOK_LOADING);
}

void VuzuFacebookManager::askWhoIsPlaying() {
    showConnecting();
    m_network->graph(connection(), "GET", {"me"}, {{"fields", "id,name,email"}}, [this](const wire::Json& me) {
        // An answer that names nobody is as good as none: the player would be stored under an empty id.
        if (wire::text(me, "id").empty())
            failToLogin("Facebook Connection Error!");
        else
            welcome(wire::text(me, "id"), wire::text(me, "name"), wire::text(me, "email"));
    });
}

void VuzuFacebookManager::welcome(const std::string& id, const std::string& name, const std::string& email) {
    if (std::exchange(m_id, id) != id) {
        m_friendsPlayed.clear();
        m_friendsNotPlayed.clear();
        m_giftsAndRequests.reset();
        // The cached boards rank the last account's friends, who are not this one's.
        m_leaderboardBuffer.clear();
        Game::giftManager().forgetAccount();
    }
    m_name = name;
    // An account without one must not send on the address of the account before it.
    Constants::playerEmail() = email;
    Game::parseManager().getPlayerData(connection(), id, name,
                                       [this] { requestUpdateFriends([this] { fetchGifts(); }); });
}

void VuzuFacebookManager::fetchGifts() {
    Game::parseManager().getGiftsRequests(connection(), [this](std::vector<ReceivedEntry> received) {
        setGiftsAndRequests(std::move(received));
        Game::parseManager().getMyRequestsAndGifts(connection(), [this](const std::vector<SentEntry>& sent) {
            Game::giftManager().setMyRequestsAndGiftsCache(sent);
            m_connected = true;
            appBroadcast(events::FacebookManagerEvent::FACEBOOK_CONNECTED);
        });
    });
}

void VuzuFacebookManager::requestUpdateFriends(Callback onDone) {
    const Callback done = onDone ? std::move(onDone) : [] {};
    if (m_friendsLoaded)
        return done();
    if (!isSessionOpen())
        return;

    const platform::HttpFields fields{{"fields", "installed,first_name,last_name,name,id"}};
    const auto takeFriends = [this, done](const wire::Json& reply) {
        if (!wire::member(reply, "data").is_array())
            return done();
        m_friendsPlayed.clear();
        m_friendsNotPlayed.clear();
        for (const wire::Json& person : wire::member(reply, "data")) {
            // Cut to what a cell can hold, so that no name runs out of its cell.
            const auto name = [&person](const char* key) {
                return utf8::shortened(wire::text(person, key), MOST_NAME_CHARACTERS, MOST_NAME_ACCENTS);
            };
            FriendInfo info{wire::text(person, "id"), name("name"), name("first_name"), name("last_name")};
            // Cells show the first name, so a friend who gives only the full name goes by that; one with no id can be
            // sent nothing and has no picture, and one with no name at all would be a blank cell: both are left out.
            if (info.firstName.empty())
                info.firstName = info.name;
            if (!info.id.empty() && !info.firstName.empty())
                (wire::flag(person, "installed") ? m_friendsPlayed : m_friendsNotPlayed).push_back(std::move(info));
        }
        sortByName(m_friendsPlayed);
        sortByName(m_friendsNotPlayed);

        SocialIds ids;
        for (const FriendInfo& info : m_friendsPlayed)
            ids.push_back(info.id);
        Game::parseManager().getFriendsInfo(connection(), ids,
                                            [this, done](const std::vector<FriendProgress>& progress) {
                                                takeFriendsProgress(progress);
                                                m_friendsLoaded = true;
                                                done();
                                            });
    };
    m_network->graph(connection(), "GET", {"me", "friends"}, fields, takeFriends, MOST_FRIENDS * LONGEST_FRIEND_BYTES);
}

void VuzuFacebookManager::takeFriendsProgress(const std::vector<FriendProgress>& progress) {
    for (const FriendProgress& known : progress) {
        FriendInfo* info = findFriend(m_friendsPlayed, &FriendInfo::id, known.id);
        if (!info)
            continue;
        info->level = known.level;
        info->openLevels = known.openLevels;
        // A date from the backend far out of range would not fit the count of days.
        info->lastUpdate = static_cast<int>(std::clamp(known.lastUpdateMilliseconds / MILLISECONDS_A_DAY, 0.0, 1e6));
        info->chaptersLock = known.lockedData;
        if (const LevelPlace* place = Game::saveManager().getChapterIdAndLevel(known.openLevels)) {
            info->chapterId = place->chapterId;
            info->chapterLevel = place->level;
        }
    }
}

void VuzuFacebookManager::shuffleFriendsWithGame() {
    if (m_connected)
        // A fair shuffle: a sort that tosses a coin for each comparison is none, and may not even end.
        randomShuffle(m_friendsPlayed);
}

const FriendInfo* VuzuFacebookManager::getFriendInfo(std::string_view id) const {
    return findFriend(m_friendsPlayed, &FriendInfo::id, id);
}

const FriendInfo* VuzuFacebookManager::getFriendInfoAtOpenLevel(int openLevels) const {
    return findFriend(m_friendsPlayed, &FriendInfo::openLevels, openLevels);
}

std::optional<std::vector<ReceivedEntry>> VuzuFacebookManager::giftsAndRequests() const {
    return m_connected ? m_giftsAndRequests : std::vector<ReceivedEntry>{};
}

void VuzuFacebookManager::editGiftsAndRequests(const std::function<void(std::vector<ReceivedEntry>&)>& edit) {
    if (m_connected && m_giftsAndRequests)
        edit(*m_giftsAndRequests);
}

void VuzuFacebookManager::setGiftsAndRequests(std::optional<std::vector<ReceivedEntry>> entries) {
    m_giftsAndRequests = std::move(entries);
    if (!m_giftsAndRequests)
        return;

    if (isSessionOpen()) {
        std::vector<std::string> notified;
        std::vector<std::string> requests;
        for (const ReceivedEntry& entry : *m_giftsAndRequests) {
            if (!entry.requestId.empty()) {
                notified.push_back(entry.objectId);
                requests.push_back(entry.requestId);
            }
        }
        Game::parseManager().clearNotifications(notified);
        for (const std::string& request : requests)
            m_network->graph(connection(), "DELETE", {request + "_" + m_id}, {});
    }
    Game::giftManager().setupUnlockHelpers(*m_giftsAndRequests);
}
