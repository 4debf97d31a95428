#pragma once

#include "models/save/save_players.h"
#include "models/save/save_progress.h"
#include "services/online/wire.h"

// How a player's progress on this device and the backend's copy of it are compared and brought together.
namespace player_sync {

// The backend's copy, apart from the level records.
struct RemotePlayer {
    double musicVolume = 1;
    double sfxVolume = 1;
    bool tutorialEnabled = true;
    int origin = 0;
    int openLevels = 0;
    SaveProgress progress;
};

// From the reply to "getPlayerData". None if it holds no player, or a part of one that cannot be read.
std::optional<RemotePlayer> readPlayer(std::string_view reply);
wire::Json writePlayer(const SavePlayer& player, const SaveProgress& progress, const std::string& country,
                       const std::string& email);
// A record for each level that is not locked.
wire::Json writeScoreBlock(const std::string& playerId, const SaveProgress& progress);

bool deviceIsNewer(const SaveProgress& device, const RemotePlayer& remote);
// Everything but the name and the level records. A number of lives that nobody can have is ignored.
void takeRemote(const RemotePlayer& remote, SavePlayer& player, SaveProgress& progress);

void overwriteScores(SaveProgress& progress, const std::vector<ScoreRecord>& remote);
// Keeps the better of the two for each level. True if the backend should be sent the outcome.
bool mergeScores(SaveProgress& progress, const std::vector<ScoreRecord>& remote);

} // namespace player_sync
