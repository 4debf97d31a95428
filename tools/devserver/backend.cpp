/*
 * Answers the game's backend calls from the SQLite tables. callBackend finds a function by its
 * name, hands it the database, the body and the time, and wraps its result. The functions keep no
 * state of their own and meet only in the tables. Requests and gifts share one table: an entry is
 * listed for its receiver until it is handled, and handling a request adds a gift in the other
 * direction.
 */
#include "devserver/backend.h"

#include <map>

namespace devserver {
namespace {

constexpr int64_t SENT_ENTRY_SECONDS = 6 * 3600;
constexpr int UNLOCK_HELP = 2;

// Holds references, so it must not outlive the call of callBackend that made it.
struct Call {
    Database& database;
    const Json& body;
    int64_t now;
};

// A null result is the empty reply.
using Function = Json (*)(const Call&);

Json getPlayerData(const Call& call) {
    const auto rows = call.database.query("SELECT data FROM players WHERE id = ?", {call.body.at("facebookId")});
    // The data column holds the JSON text of a whole body, so it is parsed again here. An unknown
    // player gives null.
    return rows.empty() ? Json() : Json{{"playerData", Json::parse(rows[0]["data"].get<std::string>())}};
}

Json createPlayer(const Call& call) {
    // A known id keeps its row unchanged, and the answer is still true.
    call.database.query("INSERT OR IGNORE INTO players VALUES (?, ?, ?)",
                        {call.body.at("facebookId"), call.body.dump(), call.now});
    return true;
}

Json updatePlayerData(const Call& call) {
    // Replaces the stored body as a whole, so fields missing from the new one are lost. An unknown
    // id changes no row.
    call.database.query("UPDATE players SET data = ?, updated = ? WHERE id = ?",
                        {call.body.dump(), call.now, call.body.at("facebookId")});
    return true;
}

// Every figure keeps its maximum, so the order in which scores arrive makes no difference. They need no player.
void storeScore(Database& database, const Json& player, const Json& record) {
    // A player has one row for each chapter. If 500 points after 3 tries are stored and 400 points
    // with 4 tries arrive, the row ends with 500 and 4. Of the objectives the longer text wins,
    // and at equal length the stored one stays.
    database.query(R"(INSERT INTO scores VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET
                          score = max(score, excluded.score), tries = max(tries, excluded.tries),
                          objectives = iif(length(excluded.objectives) > length(objectives), excluded.objectives, objectives),
                          state = max(state, excluded.state))",
                   {player, record.at("chapterId"), record.value("score", 0), record.value("state", 1),
                    record.at("tries"), record.value("objectives", "")});
}

Json setScore(const Call& call) {
    storeScore(call.database, call.body.at("facebookId"), call.body);
    // A try without points is stored as well, but answers false.
    return call.body.value("score", 0) > 0;
}

Json setScoreBlock(const Call& call) {
    for (const Json& record : call.body.at("scoreBlock"))
        storeScore(call.database, call.body.at("facebookId"), record);
    return true;
}

// An empty list would become an empty JSON array, which is not null and would not lead to the
// empty reply.
Json orNothing(const std::vector<Json>& rows) {
    return rows.empty() ? Json() : Json(rows);
}

Json getScores(const Call& call) {
    return orNothing(call.database.query("SELECT * FROM scores WHERE facebookId = ?", {call.body.at("facebookId")}));
}

Json getFriendsInfo(const Call& call) {
    // Stays null until the first friend is added, so that no known friend means the empty reply.
    Json friends;
    // The ids travel as one JSON array that json_each unfolds, so a single placeholder serves a
    // list of any length.
    for (const Json& row : call.database.query("SELECT * FROM players WHERE id IN (SELECT value FROM json_each(?))",
                                               {call.body.at("facebookIds").dump()})) {
        const Json data = Json::parse(row["data"].get<std::string>());
        // The time is stored in seconds and sent in milliseconds.
        friends[row["id"].get<std::string>()] = {{"level", data.value("level", 1)},
                                                 {"openLevels", data.value("openLevels", 1)},
                                                 {"lastUpdate", row["updated"].get<int64_t>() * 1000},
                                                 {"lockedData", 0}};
    }
    return friends;
}

Json getLeaderboard(const Call& call) {
    // Equal scores are ordered by id, which keeps the board the same from call to call.
    const auto board = call.database.query(R"(SELECT facebookId AS id, score FROM scores
                                              WHERE chapterId = ? AND score > 0 AND facebookId IN (SELECT value FROM json_each(?))
                                              ORDER BY score DESC, id)",
                                           {call.body.at("chapterId"), call.body.at("facebookIds").dump()});
    return board.empty() ? Json() : Json{{"board", board}};
}

void addEntry(const Call& call, const Json& sender, const Json& receiver, const Json& type, const Json& amount,
              bool isRequest) {
    // The requestId comes from the current body, so giftUpdate needs one there too as soon as it
    // answers a request. The columns viewed and handled are left to their default of 0.
    call.database.query(
        "INSERT INTO gifts (requestId, sender, receiver, type, amount, isRequest, sent) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {call.body.at("requestId"), sender, receiver, type, amount, isRequest, call.now});
}

Json sendRequests(const Call& call) {
    for (const Json& receiver : call.body.at("facebookIds"))
        addEntry(call, call.body.at("sender"), receiver, call.body.at("type"), call.body.at("amount"), true);
    return true;
}

Json sendGifts(const Call& call) {
    const Json& receivers = call.body.at("facebookIds");
    // The two lists run in parallel: type i goes to receiver i, and a list of types that is too
    // short throws.
    for (size_t i = 0; i < receivers.size(); ++i)
        addEntry(call, call.body.at("sender"), receivers.at(i), call.body.at("giftsTypes").at(i), 1, false);
    return true;
}

// SQLite has only numbers for flags.
Json withFlags(std::vector<Json> rows) {
    // A query may select only some of the flags. Testing for them first matters because row[flag]
    // would add a missing one.
    for (Json& row : rows)
        for (const char* flag : {"isRequest", "viewed", "pick"})
            if (row.contains(flag))
                row[flag] = row[flag] != 0;
    return orNothing(rows);
}

Json getGiftRequest(const Call& call) {
    // The column handled goes out as pick, which is false in every row here, since handled entries
    // are left out.
    return withFlags(
        call.database.query(R"(SELECT CAST(id AS TEXT) AS objectId, requestId, sender, type, amount, isRequest,
                                                   viewed, handled AS pick
                                            FROM gifts WHERE receiver = ? AND NOT handled ORDER BY id)",
                            {call.body.at("facebookId")}));
}

// An answered request becomes a gift to the one who asked, since nothing else would deliver it.
Json giftUpdate(const Call& call) {
    // If A asked B for 3 of something, B's answer adds a gift of 3 from B to A. An id that was
    // already handled returns no row, so answering twice does not give twice. SQLite compares an
    // id sent as text with the integer column by its number.
    for (const Json& id : call.body.at("objectIds"))
        for (const Json& entry :
             call.database.query("UPDATE gifts SET handled = 1 WHERE id = ? AND NOT handled RETURNING *", {id}))
            if (entry["isRequest"] != 0)
                addEntry(call, entry["receiver"], entry["sender"], entry["type"], entry["amount"], false);
    return true;
}

// Forgets the network's request, which the game is about to delete. An entry counts as seen once it is handled.
Json clearNotifications(const Call& call) {
    // The entry itself stays and can still be answered.
    for (const Json& id : call.body.at("requestIds"))
        call.database.query("UPDATE gifts SET requestId = '' WHERE id = ?", {id});
    return true;
}

Json closeAllHelpUnlockGifts(const Call& call) {
    // Requests for such help stay open, and no gift goes back, as this does not pass through
    // giftUpdate.
    call.database.query("UPDATE gifts SET handled = 1 WHERE receiver = ? AND type = ? AND NOT isRequest",
                        {call.body.at("facebookId"), UNLOCK_HELP});
    return true;
}

Json getMyRequestsAndGifts(const Call& call) {
    // Handled entries are included. With now at 100000, those sent after 78400 are returned.
    return withFlags(call.database.query("SELECT receiver, type, isRequest FROM gifts WHERE sender = ? AND sent > ?",
                                         {call.body.at("facebookId"), call.now - SENT_ENTRY_SECONDS}));
}

// The keys are the names that callers send, so their spelling must stay. Two pairs of names share
// a function: a failed try is stored like any score, and both score blocks are alike.
const std::map<std::string, Function> FUNCTIONS{
    {"getPlayerData", getPlayerData},
    {"createPlayer", createPlayer},
    {"updatePlayerData", updatePlayerData},
    {"setScore", setScore},
    {"setFailTry", setScore},
    {"setScoreBlock", setScoreBlock},
    {"SincScoreBlock", setScoreBlock},
    {"getScores", getScores},
    {"getFriendsInfo2", getFriendsInfo},
    {"getLeaderboard", getLeaderboard},
    {"sendRequests2", sendRequests},
    {"sendGifsBlock", sendGifts},
    {"getGiftRequest", getGiftRequest},
    {"giftUpdate", giftUpdate},
    {"clearNotifications2", clearNotifications},
    {"closeAllHelpUnlockGifts", closeAllHelpUnlockGifts},
    {"getMyRequestsAndGifts", getMyRequestsAndGifts},
};

} // namespace

std::optional<Json> callBackend(Database& database, const std::string& function, const Json& body, int64_t now) {
    const auto found = FUNCTIONS.find(function);
    if (found == FUNCTIONS.end())
        return std::nullopt;
    const Json result = found->second({database, body, now});
    // Only null gives {}; a false result is still sent, as {"result": false}.
    return result.is_null() ? Json::object() : Json{{"result", result}};
}

} // namespace devserver
