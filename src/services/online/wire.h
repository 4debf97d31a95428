#pragma once

#include "services/online/social_records.h"

#include <nlohmann/json.hpp>

#include <optional>

// The services' messages. Nothing that comes from outside is trusted to have the type that it should.
namespace wire {

// Keys keep their order, so that equal data gives equal text.
using Json = nlohmann::ordered_json;

// Null for a text that is no JSON.
Json parse(std::string_view text);
std::string encode(const Json& value);

// A member that is missing, or of another type, reads as null, empty, 0 or false.
const Json& member(const Json& object, const char* key);
std::string text(const Json& object, const char* key);
double number(const Json& object, const char* key);
int integer(const Json& object, const char* key);
bool flag(const Json& object, const char* key);

// A number, or a text that holds one, as the backend sends some of them. None for a missing member; none, with a line
// that names it, for one that is neither.
std::optional<double> readNumber(const Json& object, const char* key);
// Largest in size of what readInteger takes, well inside an int, so that adding to what was read cannot overflow.
inline constexpr int LARGEST_INTEGER = 1'000'000'000;
// A whole number from low to high. None, with a line that names it, for one that is not.
std::optional<int> readInteger(const Json& object, const char* key, int low = -LARGEST_INTEGER,
                               int high = LARGEST_INTEGER);

// As much of a value as a line of the log quotes.
inline constexpr size_t QUOTED_CHARACTERS = 40;

// The backend's way of saying that it has nothing.
inline constexpr std::string_view EMPTY_REPLY = "{}";

// Each reads the body of one reply. The empty reply gives an empty result, and one that makes no sense gives none.
std::optional<std::vector<ScoreRecord>> readScores(std::string_view reply);
std::optional<std::vector<FriendProgress>> readFriendsInfo(std::string_view reply);
std::optional<Leaderboard> readLeaderboard(std::string_view reply);
std::optional<std::vector<ReceivedEntry>> readReceived(std::string_view reply);
std::optional<std::vector<SentEntry>> readSent(std::string_view reply);

// From the query text with which the request dialog ends.
RequestReply readRequestReply(std::string_view query);

Json writeScore(const std::string& playerId, const ScoreRecord& record);

} // namespace wire
