/*
 * Plays a social network whose accounts, posts and requests live in the database, while sign-in
 * tokens live only in memory. A client first posts to /dialog/oauth for a token, and handle then
 * finds the account behind that token for every other route. Some made-up friends also play:
 * addMadeUpFriends gives them scores through the backend's functions and remembers their ids, from
 * which welcome later sends a new account its first gift and request. Nothing here locks, so
 * callers must take turns, as the server's mutex makes them do.
 */
#include "devserver/social.h"

#include "devserver/backend.h"

#include <fmt/core.h>

#include <random>
#include <sstream>

namespace devserver {
namespace {

// The trim is for accounts without a last name: "Reader" and "" give "Reader", not "Reader" with a
// blank after it.
constexpr const char* ACCOUNT_COLUMNS = "id, first_name, last_name, trim(first_name || ' ' || last_name) AS name";

struct MadeUpFriend {
    const char* firstName;
    const char* lastName;
    // 0 for one who does not play.
    int openLevels;
    // The score on the first level; each further level adds 650.
    int usualScore;
};

constexpr MadeUpFriend MADE_UP_FRIENDS[] = {
    {"Ada", "Quill", 9, 14000},    {"Basil", "Inkwell", 2, 4500}, {"Clementine", "Folio", 6, 9000},
    {"Dorian", "Margin", 4, 6500}, {"Elsie", "Vellum", 0, 0},     {"Fitz", "Bookmark", 0, 0},
    {"Greta", "Preface", 0, 0},
};

// A missing parameter and an empty one look the same to the callers.
std::string parameter(const Social::Parameters& parameters, const char* name) {
    const auto found = parameters.find(name);
    return found == parameters.end() ? "" : found->second;
}

} // namespace

std::string randomKey(int length) {
    // Read anew for each digit, with no seed that would repeat a key. Each digit carries 4 bits,
    // so a token of 32 digits has 128.
    std::random_device random;
    std::string key;
    while (std::ssize(key) < length)
        key += "0123456789abcdef"[random() % 16];
    return key;
}

Social::Reply Social::handle(const std::string& method, const std::string& path, const Parameters& parameters,
                             const std::string& token) {
    const std::string route = method + " " + path;
    if (route == "POST /dialog/oauth")
        return signIn(parameters);
    const auto session = m_accountsByToken.find(token);
    if (session == m_accountsByToken.end())
        return {401, {{"error", "not signed in"}}};
    // A reference into the map, which stays valid because only signIn adds to the map, and that
    // route has already returned.
    const std::string& me = session->second;

    if (route == "GET /me") {
        const std::string sql =
            fmt::format("SELECT {}, login || '@example.org' AS email FROM accounts WHERE id = ?", ACCOUNT_COLUMNS);
        return {200, m_database.query(sql.c_str(), {me}).at(0)};
    }
    if (route == "GET /me/friends") {
        const std::string sql = fmt::format("SELECT {}, installed FROM accounts WHERE id != ?", ACCOUNT_COLUMNS);
        std::vector<Json> friends = m_database.query(sql.c_str(), {me});
        // SQLite has no boolean type and gives 0 or 1, which becomes true or false for the client.
        for (Json& person : friends)
            person["installed"] = person["installed"] != 0;
        return {200, {{"data", friends}}};
    }
    if (route == "POST /me/feed" || route == "POST /dialog/feed") {
        m_database.query("INSERT INTO posts VALUES (?, ?)", {me, Json(parameters).dump()});
        return {200, {{"post_id", randomKey(12)}}};
    }
    if (route == "POST /dialog/apprequests")
        return {200, sendAppRequest(me, parameters)};
    if (route == "GET /me/apprequests" || route == "GET /" + me + "/apprequests")
        return {200, {{"data", m_database.query("SELECT * FROM apprequests WHERE receiver = ?", {me})}}};
    // A request is addressed by its id and its receiver: account 1003 deletes "/ab12_1003". The
    // suffix check keeps an account to requests sent to itself, and the query builds the same path
    // from each row to find the one meant. Success is reported even if no row matched.
    if (method == "DELETE" && path.ends_with("_" + me)) {
        m_database.query("DELETE FROM apprequests WHERE '/' || id || '_' || receiver = ?", {path});
        return {200, {{"success", true}}};
    }
    return {404, {{"error", "no such path"}}};
}

Social::Reply Social::signIn(const Parameters& parameters) {
    if (parameter(parameters, "client_id").empty())
        return {400, {{"error", "no application key"}}};
    std::string login = parameter(parameters, "account");
    if (login.empty())
        login = "Reader";

    // A login seen before gets its old account back, and only a new one is welcomed. With a
    // database file, accounts outlast the server but tokens do not, so clients must sign in again
    // after a restart.
    const auto known = m_database.query("SELECT id FROM accounts WHERE login = ?", {login});
    const std::string id = known.empty() ? addAccount(login, login, "", true) : known[0]["id"].get<std::string>();
    if (known.empty())
        welcome(id);
    const std::string token = randomKey(32);
    m_accountsByToken[token] = id;
    return {200, {{"access_token", token}}};
}

// Without a list, the sender is taken to have picked nobody.
Json Social::sendAppRequest(const std::string& sender, const Parameters& parameters) {
    // One id is shared by all the recipients, and each gets a row of its own.
    const std::string request = randomKey(12);
    std::string recipients;
    std::istringstream list(parameter(parameters, "to"));
    int count = 0;
    for (std::string id; std::getline(list, id, ',');) {
        if (m_database.query("SELECT id FROM accounts WHERE id = ?", {id}).empty())
            continue;
        m_database.query("INSERT INTO apprequests VALUES (?, ?, ?, ?)",
                         {request, sender, id, parameter(parameters, "message")});
        // The form is that of a dialog's result, with %5B and %5D for the brackets. Unknown ids
        // are skipped without using up an index: if 9999 is unknown, "1002,9999,1003" gives
        // to[0]=1002 and to[1]=1003.
        recipients += fmt::format("&to%5B{}%5D={}", count++, id);
    }
    return {{"params", count ? "request=" + request + recipients : ""}};
}

std::string Social::addAccount(const std::string& login, const std::string& firstName, const std::string& lastName,
                               bool installed) {
    // Ids count up from 1001; count(*) gives a row even for an empty table, so the first account
    // is made the same way. They stay distinct only as long as accounts are never deleted. The id
    // is then read back by login, which also works when OR IGNORE has skipped the insert.
    m_database.query("INSERT OR IGNORE INTO accounts SELECT 1001 + count(*), ?, ?, ?, ? FROM accounts",
                     {login, firstName, lastName, installed});
    return m_database.query("SELECT id FROM accounts WHERE login = ?", {login}).at(0)["id"];
}

void Social::addMadeUpFriends() {
    constexpr int LEVELS_OF_FIRST_CHAPTER = 5;
    for (const MadeUpFriend& person : MADE_UP_FRIENDS) {
        const std::string id = addAccount(fmt::format("{}.{}", person.firstName, person.lastName), person.firstName,
                                          person.lastName, person.openLevels > 0);
        if (person.openLevels == 0)
            continue;
        // Kept for welcome, which uses the first and the last of them.
        m_madeUpPlayers.push_back(id);
        const Json player{{"facebookId", id}, {"level", 1 + person.openLevels / 2}, {"openLevels", person.openLevels}};
        callBackend(m_database, "createPlayer", player, std::time(nullptr));
        // Every open level but the last counts as won. With 9 open, won runs from 0 to 7, and 7
        // gives chapter 1 + 7 / 5 = 2 and level 1 + 7 % 5 = 3, so "ChapterWonderland23" with 14000
        // + 650 * 7 = 18550 points.
        for (int won = 0; won + 1 < person.openLevels; ++won) {
            const std::string level = fmt::format("ChapterWonderland{}{}", 1 + won / LEVELS_OF_FIRST_CHAPTER,
                                                  1 + won % LEVELS_OF_FIRST_CHAPTER);
            callBackend(m_database, "setScore",
                        {{"facebookId", id},
                         {"chapterId", level},
                         {"score", person.usualScore + 650 * won},
                         {"state", 2},
                         {"tries", 0}},
                        0);
        }
    }
}

void Social::addCrowd(int count) {
    // As long as names come, in letters that the network sends as they are.
    const std::string family = "Ménard-Östergaard-Wołodyjowski-Castellanos-Fitzgerald-Ngô-Papadopoulos-Schwarzenberg";
    // One transaction for the whole crowd, as SQLite would otherwise commit each insert by itself,
    // which is slow on a file.
    m_database.query("BEGIN");
    for (int person = 0; person < count; ++person)
        addAccount(fmt::format("crowd.{}", person), fmt::format("Maximiliana-Théodora {}", person), family, false);
    m_database.query("COMMIT");
}

// Each comes through the network's request dialog, as a friend's would, so the newcomer's game has a notice to clear.
void Social::welcome(const std::string& id) {
    if (m_madeUpPlayers.empty())
        return;
    const auto sendFrom = [&](const std::string& sender, const char* function) {
        // The same id goes into the network's row and the backend's entry, which ties the two
        // together.
        const std::string request = randomKey(12);
        m_database.query("INSERT INTO apprequests VALUES (?, ?, ?, ?)", {request, sender, id, "Welcome!"});
        const Json entry{{"facebookIds", {id}}, {"requestId", request}, {"giftsTypes", {1}},
                         {"type", 1},           {"amount", 1},          {"sender", sender}};
        callBackend(m_database, function, entry, std::time(nullptr));
    };
    // The first made-up player sends the gift and the last one the request, so they come from
    // different friends.
    sendFrom(m_madeUpPlayers.front(), "sendGifsBlock");
    sendFrom(m_madeUpPlayers.back(), "sendRequests2");
}

} // namespace devserver
