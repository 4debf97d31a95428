/*
 * Turns the backend's JSON replies and the request dialog's query text into the records of
 * social_records.h, and a score record back into JSON. A JSON reader passes the body through
 * parse, takes `result` with member, and fills its fields through text, number, integer and flag,
 * which give a default where a field does not fit. None from a reader therefore speaks of the
 * reply as a whole, while an empty list is a proper answer. No state is kept between calls.
 */
#include "services/online/wire.h"

#include "engine/strings.h"
#include "models/save/level_record_state.h"
#include "platform/http.h"
#include "platform/log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fmt/core.h>

namespace wire {
namespace {

// Deeper than any message of ours. The parser has no limit, but copying and encoding are recursive.
constexpr int DEEPEST = 16;

// Returned by reference for a missing key, so it must outlive the calls. Being null, it can be
// searched in turn and again gives null.
const Json NOTHING;

// Reads each item of a reply's `result`, which must be of the given type.
template <class Item, class Read>
std::optional<std::vector<Item>> readItems(std::string_view reply, Json::value_t type, Read read) {
    std::vector<Item> items;
    // The bare "{}" has no `result`, and would fail the type check below as if it made no sense.
    if (reply == EMPTY_REPLY)
        return items;
    // Kept in a local because `result` refers into it until the loop is done.
    const Json whole = parse(reply);
    const Json& result = member(whole, "result");
    if (result.type() != type)
        return std::nullopt;
    // For an object the key is the member's name; for an array it is the index as text, which the
    // array readers ignore.
    for (const auto& item : result.items())
        items.push_back(read(item.key(), item.value()));
    return items;
}

// One level's record, with its numbers brought within what a record holds. None if one of them is no number at all.
std::optional<ScoreRecord> readScore(const Json& record) {
    struct Bounds {
        const char* key;
        int ScoreRecord::*field;
        int low;
        int high;
    };
    static constexpr Bounds NUMBERS[] = {
        {"score", &ScoreRecord::score, 0, INT_MAX},
        {"state", &ScoreRecord::state, LevelRecordState::LOCKED, LevelRecordState::FINISHED_3},
        {"tries", &ScoreRecord::tries, 0, INT_MAX},
    };
    ScoreRecord score{.levelId = text(record, "chapterId"), .objectives = text(record, "objectives")};
    for (const Bounds& bounds : NUMBERS) {
        // What the backend leaves out is 0.
        const std::optional<int> value = member(record, bounds.key).is_null() ? 0 : readInteger(record, bounds.key);
        if (!value) {
            platform::logInfo("the backend's record of " + score.levelId.substr(0, QUOTED_CHARACTERS) + " is left out");
            return std::nullopt;
        }
        int& field = score.*bounds.field;
        // Only what readInteger takes gets here: a score of -5 becomes 0, while 2.5 or 2000000000
        // has already left the whole record out.
        field = std::clamp(*value, bounds.low, bounds.high);
        if (field != *value)
            platform::logInfo(fmt::format("the backend's {} {} of {} is out of range, and reads as {}", bounds.key,
                                          *value, score.levelId.substr(0, QUOTED_CHARACTERS), field));
    }
    return score;
}

GiftType giftType(const Json& entry) {
    return static_cast<GiftType>(integer(entry, "type"));
}

} // namespace

Json parse(std::string_view text) {
    // Called for each value as it is parsed; false drops that value, so nesting beyond the limit
    // is left out while the rest of the message stays.
    const auto shallow = [](int depth, Json::parse_event_t, Json&) { return depth <= DEEPEST; };
    // The last argument turns exceptions off: broken text gives a discarded value, which becomes
    // null below so that the readers meet an ordinary type.
    Json value = Json::parse(text, shallow, false);
    return value.is_discarded() ? Json() : value;
}

// Compact, on one line. Bytes that are not valid UTF-8 are replaced, where the default handler
// would throw; the log lines quote outside values through here too.
std::string encode(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// On anything but an object, find gives end(), so lookups can be chained without checking each
// step. The reference lives only as long as the object given.
const Json& member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? NOTHING : *found;
}

std::string text(const Json& object, const char* key) {
    const Json& value = member(object, key);
    return value.is_string() ? value.get<std::string>() : "";
}

double number(const Json& object, const char* key) {
    return readNumber(object, key).value_or(0);
}

int integer(const Json& object, const char* key) {
    return readInteger(object, key).value_or(0);
}

std::optional<double> readNumber(const Json& object, const char* key) {
    const Json& value = member(object, key);
    if (value.is_number())
        return value.get<double>();
    if (value.is_null())
        return std::nullopt;
    // A text such as "12" counts as a number; true, an array or an object ends in the log line.
    const std::optional<double> written =
        value.is_string() ? strings::parseNumber(value.get_ref<const std::string&>()) : std::nullopt;
    if (!written)
        platform::logInfo(fmt::format("the backend's {} {} is no number, and is not taken", key,
                                      encode(value).substr(0, QUOTED_CHARACTERS)));
    return written;
}

// 3, 3.0 and "3" all give 3, while 3.5 gives none. The range is checked before the cast, since
// converting a double that does not fit an int is undefined. What readNumber refused has had its
// log line there and gets no second one.
std::optional<int> readInteger(const Json& object, const char* key, int low, int high) {
    const std::optional<double> value = readNumber(object, key);
    if (!value)
        return std::nullopt;
    // Not a number fails every comparison.
    if (*value == std::trunc(*value) && *value >= low && *value <= high)
        return static_cast<int>(*value);
    platform::logInfo(fmt::format("the backend's {} {} is no whole number from {} to {}, and is not taken", key,
                                  encode(member(object, key)).substr(0, QUOTED_CHARACTERS), low, high));
    return std::nullopt;
}

bool flag(const Json& object, const char* key) {
    // Only the JSON value true matches; 1 and "true" read as false.
    return member(object, key) == true;
}

std::optional<std::vector<ScoreRecord>> readScores(std::string_view reply) {
    const auto records = readItems<std::optional<ScoreRecord>>(
        reply, Json::value_t::array, [](const std::string&, const Json& record) { return readScore(record); });
    if (!records)
        return std::nullopt;
    std::vector<ScoreRecord> scores;
    // A record that readScore refused is dropped alone, so one bad level does not cost the player
    // the others.
    for (const std::optional<ScoreRecord>& record : *records)
        if (record)
            scores.push_back(*record);
    return scores;
}

// Here `result` is an object keyed by friend id, so the id comes from the key and not from a
// field.
std::optional<std::vector<FriendProgress>> readFriendsInfo(std::string_view reply) {
    return readItems<FriendProgress>(reply, Json::value_t::object, [](const std::string& id, const Json& info) {
        return FriendProgress{id, integer(info, "level"), integer(info, "openLevels"), number(info, "lastUpdate"),
                              integer(info, "lockedData")};
    });
}

std::optional<Leaderboard> readLeaderboard(std::string_view reply) {
    const Json whole = parse(reply);
    const Json& result = member(whole, "result");
    if (reply != EMPTY_REPLY && !result.is_object())
        return std::nullopt;
    Leaderboard leaderboard;
    // The list lies one step deeper than readItems looks. A missing board is null and loops zero
    // times, which also covers the empty reply. Entries keep the order sent, and getPlayerPosition
    // counts along it.
    for (const Json& entry : member(result, "board"))
        leaderboard.board.push_back({text(entry, "id"), integer(entry, "score")});
    return leaderboard;
}

std::optional<std::vector<ReceivedEntry>> readReceived(std::string_view reply) {
    auto entries = readItems<ReceivedEntry>(reply, Json::value_t::array, [](const std::string&, const Json& entry) {
        return ReceivedEntry{text(entry, "objectId"), text(entry, "requestId"), text(entry, "sender"),
                             giftType(entry),         integer(entry, "amount"), flag(entry, "isRequest"),
                             flag(entry, "viewed"),   flag(entry, "pick")};
    });
    if (!entries)
        return entries;
    // One gift is one gift, however often the backend lists it.
    std::vector<ReceivedEntry> once;
    for (ReceivedEntry& entry : *entries) {
        // The first listing stands, with its own `viewed` and `pick`; later ones are not merged
        // into it.
        if (std::ranges::count(once, entry.objectId, &ReceivedEntry::objectId) == 0)
            once.push_back(std::move(entry));
        else
            platform::logInfo(fmt::format("the backend lists the gift or request \"{}\" again, and it is left out",
                                          entry.objectId.substr(0, QUOTED_CHARACTERS)));
    }
    return once;
}

// More lenient than the other list readers: a JSON object whose `result` is missing or no array
// counts as nothing sent, and only a reply that is no JSON object gives none.
std::optional<std::vector<SentEntry>> readSent(std::string_view reply) {
    if (!parse(reply).is_object())
        return std::nullopt;
    const auto read = [](const std::string&, const Json& entry) {
        return SentEntry{text(entry, "receiver"), giftType(entry), flag(entry, "isRequest")};
    };
    return readItems<SentEntry>(reply, Json::value_t::array, read).value_or(std::vector<SentEntry>{});
}

// "request=12&to%5B0%5D=7&to%5B1%5D=8" gives request "12" and to {"7", "8"}. Every key other than
// "request" counts as a receiver, whatever its name.
RequestReply readRequestReply(std::string_view query) {
    platform::HttpFields fields;
    for (const std::string& pair : strings::splitUnlessEmpty(query, '&')) {
        // A pair without "=" is all key, with an empty value; both cuts are held to the pair's
        // length, as substr throws beyond it.
        const size_t equals = std::min(pair.find('='), pair.size());
        const std::string key = platform::urlDecode(pair.substr(0, equals));
        // A repeated key replaces the earlier one, so a receiver's slot sent twice is counted
        // once. Keys are compared decoded, as the same key can be escaped in different ways.
        std::erase_if(fields, [&](const auto& field) { return field.first == key; });
        fields.emplace_back(key, platform::urlDecode(pair.substr(std::min(equals + 1, pair.size()))));
    }

    RequestReply reply;
    for (const auto& [key, value] : fields)
        (key == "request" ? reply.request : reply.to.emplace_back()) = value;
    // Without a request id, receivers that were read are dropped as well.
    return reply.cancelled() ? RequestReply{} : reply;
}

// The level's id travels as "chapterId", the key from which readScore takes it back.
Json writeScore(const std::string& playerId, const ScoreRecord& record) {
    return {{"facebookId", playerId}, {"chapterId", record.levelId}, {"score", record.score},
            {"state", record.state},  {"tries", record.tries},       {"objectives", record.objectives}};
}

} // namespace wire
