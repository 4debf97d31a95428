/*
 * Feeds one input to each reader of backend replies and carries on with the two whose results go
 * into a save. Scores are checked, stripped of unknown objectives and put into two progresses, one
 * merged and one overwritten; a remote player is taken into a third. Each resulting progress must
 * survive being written and read again.
 */
#include "fuzz/target.h"
#include "services/online/player_sync.h"

namespace {

SaveProgress progressOnDevice() {
    SaveProgress progress;
    // The seeds' scores name this level too, so they meet a record that the device already has.
    progress.saveChapters.emplace_back().id = "ChapterOz11";
    return progress;
}

} // namespace

// Every reader gets every input, since a server may give any answer to any call. None may spoil the save.
void fuzz(std::string_view input) {
    wire::encode(wire::parse(input));
    wire::readFriendsInfo(input);
    wire::readLeaderboard(input);
    wire::readReceived(input);
    wire::readSent(input);
    wire::readRequestReply(input);

    if (auto scores = wire::readScores(input)) {
        for (const ScoreRecord& record : *scores)
            require(record.score >= 0 && record.tries >= 0 && record.state >= LevelRecordState::LOCKED &&
                        record.state <= LevelRecordState::FINISHED_3,
                    "a level's record holds what a level can");
        // Every id is answered with this one level, whose sole objective is a1: of a record's
        // "a1,b1" only "a1" may stay.
        ChapterLevel level;
        level.objectiveList.elements.emplace_back().id = "a1";
        player_sync::dropUnknownObjectives(*scores, [&level](std::string_view) { return &level; });
        for (const ScoreRecord& record : *scores)
            require(record.objectives.empty() || record.objectives == "a1", "only the level's own objectives are kept");
        SaveProgress merged = progressOnDevice(), overwritten = progressOnDevice();
        player_sync::mergeScores(merged, *scores);
        player_sync::overwriteScores(overwritten, *scores);
        requireRoundTrip(merged);
        requireRoundTrip(overwritten);
    }
    if (const auto remote = player_sync::readPlayer(input, "1")) {
        SavePlayer player;
        SaveProgress progress = progressOnDevice();
        player_sync::takeRemote(*remote, player, progress);
        requireRoundTrip(progress);
        // The progress now travels as text inside the player, so this round trip also covers XML
        // held within XML.
        player.data = writeXml(progress);
        requireRoundTrip(SavePlayers{"", {{player}}});
    }
}
