/*
 * Turns the backend's reply about a player into values the device can use, writes the device's
 * progress as JSON for sending, and settles whose values win where both sides have some. The
 * player's own data goes from readPlayer into a RemotePlayer, which deviceIsNewer compares with
 * the device's progress and takeRemote puts in its place. Level scores travel apart from that, as
 * a list of records: dropUnknownObjectives has to go over them before overwriteScores or
 * mergeScores applies them. Nothing is kept between calls; the functions work only on their
 * arguments.
 */
#include "services/online/player_sync.h"

#include "engine/strings.h"
#include "engine/xml/xml_mapper.h"
#include "platform/log.h"

#include <algorithm>
#include <fmt/core.h>

namespace player_sync {

using namespace wire;

namespace {

// mergeScores compares the length of this list, so a repeated id would count twice. That is why
// dropUnknownObjectives has to come first.
std::vector<SaveObjective> objectivesOf(const ScoreRecord& record) {
    std::vector<SaveObjective> objectives;
    for (std::string& id : strings::splitUnlessEmpty(record.objectives))
        objectives.push_back({std::move(id)});
    return objectives;
}

// Objectives and state are replaced together, so that a level never pairs one side's state with
// the other side's objectives. Score and tries are left to the caller.
void takeOutcome(SaveChapter& level, const ScoreRecord& record) {
    level.saveObjectives = objectivesOf(record);
    level.setStateNoSave(record.state);
}

// Shared by writeScoreBlock and mergeScores, so that the levels counted in the merge are the same
// ones that would be sent.
bool isOpen(const SaveChapter& level) {
    return level.state() != LevelRecordState::LOCKED;
}

} // namespace

std::optional<RemotePlayer> readPlayer(std::string_view reply, const std::string& playerId) {
    const Json whole = parse(reply);
    const Json& data = member(member(whole, "result"), "playerData");
    // The books are JSON text inside the JSON reply, hence the second parse. Anything but an
    // object there refuses the whole reply.
    const Json books = parse(text(data, "saveBooks"));
    if (!books.is_object())
        return std::nullopt;
    // Another player's data, from a mixed-up cache say, would hand that player's progress to this one.
    const Json& whose = member(data, "facebookId");
    // The id may come as a string or as a number: 123 is encoded to "123" before it is compared. A
    // reply without an id is accepted.
    if (!whose.is_null() && (whose.is_string() ? whose.get<std::string>() : encode(whose)) != playerId) {
        platform::logInfo(fmt::format("the backend's player data is of {}, not of {}, and is not taken",
                                      encode(whose).substr(0, QUOTED_CHARACTERS), playerId));
        return std::nullopt;
    }

    // Unlike the other numbers, a missing origin is the backend's way of giving 0.
    const std::optional<int> origin = member(data, "origin").is_null() ? 0 : readInteger(data, "origin");
    // A volume beyond silent or full is none the options could have set, so it is brought within them.
    const auto volume = [&data](const char* key) {
        const std::optional<double> level = readNumber(data, key);
        return level ? std::optional(std::clamp(*level, 0.0, 1.0)) : std::nullopt;
    };
    RemotePlayer remote{.musicVolume = volume("musicVolume"),
                        .sfxVolume = volume("sfxVolume"),
                        .tutorialEnabled = flag(data, "tutorialEnabled"),
                        .origin = origin,
                        .openLevels = readInteger(data, "openLevels", 0),
                        .coins = readInteger(data, "coins", 0, SaveProgress::MAX_COINS),
                        .life = readInteger(data, "life", 0, SaveProgress::MAX_LIFES),
                        .sessionNumber = readInteger(data, "sessionNumber", 0),
                        .currentBook = readInteger(data, "currentBook"),
                        .lastTimeUpdate = readNumber(data, "lastTimeUpdate")};
    SaveProgress& progress = remote.progress;
    progress.wasPlaying = flag(data, "wasPlaying");
    progress.setTutorials(text(data, "tutorials"));
    progress.storyboards = text(data, "storyboards");
    // Only the object's values are used; its keys are not looked at.
    for (const Json& book : books) {
        const std::string locks = text(book, "chaptersLocked");
        progress.saveBooks.push_back(
            {text(book, "bookId"), flag(book, "unlocked"), locks.empty() ? std::nullopt : std::optional(locks)});
    }
    // Unreadable power-ups refuse the whole reply. Going on without them would let takeRemote
    // replace the device's power-ups with none.
    try {
        progress.powerups = readXml<SavePowerups>(XmlDocument(text(data, "powerups"), "power-ups"));
    } catch (const XmlError&) {
        return std::nullopt;
    }
    return remote;
}

// The keys have to match those in readPlayer: a number under another key would read back as
// missing. An empty country is sent as null, an empty email as it is.
Json writePlayer(const SavePlayer& player, const SaveProgress& progress, const std::string& country,
                 const std::string& email) {
    return {{"playerName", player.name},
            {"facebookId", player.id},
            {"coins", progress.coins},
            {"level", player.level},
            {"musicVolume", player.musicVolume},
            {"sfxVolume", player.sfxVolume},
            {"tutorialEnabled", player.tutorialEnabled},
            {"currentBook", progress.currentBook},
            {"wasPlaying", progress.wasPlaying},
            {"tutorials", progress.tutorials()},
            {"life", progress.life},
            {"storyboards", progress.storyboards},
            {"saveBooks", progress.getSaveBooksString()},
            {"sessionNumber", progress.sessionNumber},
            {"lastTimeUpdate", progress.lastTimeUpdate},
            {"openLevels", progress.openLevels()},
            {"powerups", writeXml(progress.powerups)},
            {"origin", player.origin},
            {"country", country.empty() ? Json() : Json(country)},
            {"email", email}};
}

Json writeScoreBlock(const std::string& playerId, const SaveProgress& progress) {
    Json block = Json::object();
    for (const SaveChapter& level : progress.saveChapters) {
        if (!isOpen(level))
            continue;
        // The size is taken before the record is added, so the keys run without gaps: of three
        // levels with the second locked, the others become index0 and index1.
        const std::string key = "index" + std::to_string(block.size());
        block[key] =
            writeScore(playerId, {level.id, level.bestScore, level.state(), level.tries, level.getObjectivesString()});
    }
    return {{"facebookId", playerId}, {"scoreBlock", block}};
}

// One larger count is enough, and a missing remote count is taken as 0. Session 12 against 10
// makes the device newer even with fewer open levels; if both counts are equal, it is not.
bool deviceIsNewer(const SaveProgress& device, const RemotePlayer& remote) {
    return device.sessionNumber > remote.sessionNumber.value_or(0) ||
           device.openLevels() > remote.openLevels.value_or(0);
}

void takeRemote(const RemotePlayer& remote, SavePlayer& player, SaveProgress& progress) {
    player.musicVolume = remote.musicVolume.value_or(player.musicVolume);
    player.sfxVolume = remote.sfxVolume.value_or(player.sfxVolume);
    player.tutorialEnabled = remote.tutorialEnabled;
    player.origin = remote.origin.value_or(player.origin);

    // Built in a copy, because the device's values are still needed as fallbacks. A field of
    // SaveProgress that readPlayer does not fill ends up with its default, unless it is carried
    // over here as the name and level records are.
    SaveProgress taken = remote.progress;
    taken.playerName = std::move(progress.playerName);
    taken.saveChapters = std::move(progress.saveChapters);
    taken.coins = remote.coins.value_or(progress.coins);
    taken.life = remote.life.value_or(progress.life);
    if (taken.life < 0 || taken.life > SaveProgress::MAX_LIFES)
        taken.life = progress.life;
    taken.sessionNumber = remote.sessionNumber.value_or(progress.sessionNumber);
    // There is no book before the first.
    taken.currentBook = std::max(remote.currentBook.value_or(progress.currentBook), 0);
    taken.lastTimeUpdate = remote.lastTimeUpdate.value_or(progress.lastTimeUpdate);
    taken.boundCounts();
    progress = std::move(taken);
}

void dropUnknownObjectives(std::vector<ScoreRecord>& remote,
                           const std::function<const ChapterLevel*(std::string_view levelId)>& levelOf) {
    for (ScoreRecord& record : remote) {
        const ChapterLevel* level = levelOf(record.levelId);
        if (!level)
            continue;
        std::vector<std::string> kept;
        for (std::string& id : strings::splitUnlessEmpty(record.objectives)) {
            // For a level that has only a, the ids a, b, a leave one a; b and the second a are
            // logged.
            if (level->hasObjective(id) && std::ranges::count(kept, id) == 0) {
                kept.push_back(std::move(id));
                continue;
            }
            platform::logInfo(fmt::format("the backend's objective \"{}\" of {} is left out",
                                          id.substr(0, QUOTED_CHARACTERS), record.levelId));
        }
        record.objectives = strings::join(kept);
    }
}

// The record wins even when it is lower: 900 on the device becomes 400 if the record says so.
// Levels without a record keep what they have.
void overwriteScores(SaveProgress& progress, const std::vector<ScoreRecord>& remote) {
    for (const ScoreRecord& record : remote) {
        if (SaveChapter* level = progress.getChapter(record.levelId)) {
            level->bestScore = record.score;
            level->tries = record.tries;
            takeOutcome(*level, record);
        }
    }
}

bool mergeScores(SaveProgress& progress, const std::vector<ScoreRecord>& remote) {
    bool resend =
        std::count_if(progress.saveChapters.begin(), progress.saveChapters.end(), isOpen) > std::ssize(remote);
    const auto raise = [&resend](int& own, int other) {
        resend = resend || other > own;
        own = std::max(own, other);
    };
    for (const ScoreRecord& record : remote) {
        SaveChapter* level = progress.getChapter(record.levelId);
        if (!level)
            continue;
        // Score and tries are raised separately, so the result may mix both sides: 700 points with
        // 2 tries and 500 with 5 become 700 with 5.
        raise(level->bestScore, record.score);
        raise(level->tries, record.tries);
        // Only the number of objectives decides, and the lists are not combined. Two against one
        // takes the backend's list and state; on a tie the device's stay.
        if (objectivesOf(record).size() > level->saveObjectives.size()) {
            takeOutcome(*level, record);
            resend = true;
        }
    }
    return resend;
}

} // namespace player_sync
