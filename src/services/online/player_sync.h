#pragma once

#include "models/level/level_definitions.h"
#include "models/save/save_players.h"
#include "models/save/save_progress.h"
#include "services/online/wire.h"

#include <functional>

// How a player's progress on this device and the backend's copy of it are compared and brought together.
namespace player_sync {

// The backend's copy, apart from the level records. A number that it holds in no readable form is none, and the
// device's own stays in its place, so that it is not sent back changed.
struct RemotePlayer {
    std::optional<double> musicVolume;
    std::optional<double> sfxVolume;
    bool tutorialEnabled = true;
    std::optional<int> origin;
    std::optional<int> openLevels;
    std::optional<int> coins;
    std::optional<int> life;
    std::optional<int> sessionNumber;
    std::optional<int> currentBook;
    std::optional<double> lastTimeUpdate;
    // The texts, the books and the power-ups; its numbers are those above.
    SaveProgress progress;
};

// From the reply to "getPlayerData" for that player. None if it holds no player, another one, or a part of one that
// cannot be read.
std::optional<RemotePlayer> readPlayer(std::string_view reply, const std::string& playerId);
wire::Json writePlayer(const SavePlayer& player, const SaveProgress& progress, const std::string& country,
                       const std::string& email);
// A record for each level that is not locked.
wire::Json writeScoreBlock(const std::string& playerId, const SaveProgress& progress);

bool deviceIsNewer(const SaveProgress& device, const RemotePlayer& remote);
// Everything but the name and the level records. A number of lives that nobody can have is ignored.
void takeRemote(const RemotePlayer& remote, SavePlayer& player, SaveProgress& progress);

// Leaves out, with a line each, the completed objectives that the record's level does not have, and repeats. The
// records of levels that this game does not have are left for the merge to ignore.
void dropUnknownObjectives(std::vector<ScoreRecord>& remote,
                           const std::function<const ChapterLevel*(std::string_view levelId)>& levelOf);
void overwriteScores(SaveProgress& progress, const std::vector<ScoreRecord>& remote);
// Keeps the better of the two for each level. True if the backend should be sent the outcome.
bool mergeScores(SaveProgress& progress, const std::vector<ScoreRecord>& remote);

} // namespace player_sync
