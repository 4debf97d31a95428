#include "services/online/player_fetch.h"

#include "services/game.h"
#include "services/online/backend_link.h"
#include "services/online/parse_manager.h"
#include "services/save/save_manager.h"

PlayerFetch::PlayerFetch(ParseManager& backend, std::string id, std::string name, Callback onDone)
    : m_backend(backend), m_save(Game::saveManager()), m_id(std::move(id)), m_name(std::move(name)),
      m_onDone(std::move(onDone)) {
    fetchPlayer(0);
}

std::string PlayerFetch::request() const {
    return wire::encode({{"facebookId", m_id}});
}

void PlayerFetch::fetchPlayer(int theTryCount) {
    const auto onReply = [this, theTryCount](const std::string& reply) {
        if (reply == wire::EMPTY_REPLY) {
            createPlayer(theTryCount);
            return true;
        }
        const auto remote = player_sync::readPlayer(reply, m_id);
        if (remote)
            processPlayerObject(*remote);
        return remote.has_value();
    };
    m_backend.m_link->send(*this,
                           {.function = "getPlayerData",
                            .body = [this] { return request(); },
                            .onReply = onReply,
                            .retry = [this](int next) { fetchPlayer(next); }},
                           theTryCount);
}

void PlayerFetch::createPlayer(int theTryCount) {
    m_save.storeProgress();
    const SavePlayer* current = Game::services().currentPlayer;
    // The device's own progress of the player's, which the backend has lost, is kept and sent like a guest's.
    const bool returning = isReturning();
    if (!returning && current && current->type == SavePlayer::TYPE_GUEST) {
        m_takenFromGuest = current->data;
        m_save.addPlayer(m_id, m_name, SavePlayer::TYPE_FACEBOOK, *m_takenFromGuest);
        m_save.setSaveProgress(*m_takenFromGuest);
    }
    makeCurrent();
    // Where a player came from is the backend's to say, and a player it has only now been told of came from nowhere.
    if (!m_takenFromGuest)
        Game::currentPlayer().origin = 0;
    m_save.storeProgress();
    m_save.saveFilePlayers();

    // A new progress has no scores to tell of.
    if (returning || m_takenFromGuest)
        m_backend.sendBlockScore(m_id);
    // After a failure the backend may have the player all the same, so the retry starts by asking again.
    m_backend.m_link->send(*this,
                           {.function = "createPlayer",
                            .body = [this] { return m_backend.generatePlayerObject(m_id); },
                            .onReply =
                                [this](const std::string&) {
                                    finish();
                                    return true;
                                },
                            .retry = [this](int next) { fetchPlayer(next); }},
                           theTryCount);
}

void PlayerFetch::processPlayerObject(const player_sync::RemotePlayer& remote) {
    m_save.storeProgress();
    const bool returning = isReturning();
    makeCurrent();
    SaveProgress& progress = *m_save.saveProgress();
    // What this device has played since is sent, and the backend's older copy left alone.
    if (returning && player_sync::deviceIsNewer(progress, remote))
        m_backend.updatePlayerData();
    else
        player_sync::takeRemote(remote, Game::currentPlayer(), progress);
    m_save.announceProgress();
    getScores(returning);
}

void PlayerFetch::getScores(bool theCheckSincronization) {
    const auto onReply = [this, theCheckSincronization](const std::string& reply) {
        auto scores = wire::readScores(reply);
        if (!scores)
            return false;
        const SavePlayer* current = Game::services().currentPlayer;
        if (!current || current->id != m_id || !m_save.saveProgress())
            return true;
        player_sync::dropUnknownObjectives(*scores, [this](std::string_view levelId) -> const ChapterLevel* {
            const LevelDefinitions* level = m_save.getLevelDefinitions(levelId);
            return level ? &level->chapterLevel : nullptr;
        });
        SaveProgress& progress = *m_save.saveProgress();
        if (!theCheckSincronization)
            player_sync::overwriteScores(progress, *scores);
        else if (reply != wire::EMPTY_REPLY && player_sync::mergeScores(progress, *scores))
            m_backend.sincScoreBlock();
        // Into the players file only. What the backend still lacks goes with the next push, or the next score.
        m_save.storeProgress();
        m_save.saveFilePlayers();
        finish();
        return true;
    };
    m_backend.m_link->send(*this, {"getScores", [this] { return request(); }, onReply});
}

// The guest's progress is emptied only once the account holds it, so that a lost reply to createPlayer costs nothing.
void PlayerFetch::finish() {
    const SavePlayer* guest = m_save.savePlayers().getPlayer(SavePlayer::GUEST_ID);
    if (guest && guest->data == m_takenFromGuest)
        m_save.resetGuest();
    destroy();
    m_onDone();
}

// By what this device keeps for the account, not by who was playing: a player who logged out comes back to what they
// played here, which may be more than the backend has.
bool PlayerFetch::isReturning() const {
    const SavePlayer* stored = m_save.savePlayers().getPlayer(m_id);
    return stored && !stored->data.empty();
}

void PlayerFetch::makeCurrent() {
    const SavePlayer* before = Game::services().currentPlayer;
    m_save.addPlayer(m_id, m_name, SavePlayer::TYPE_FACEBOOK, "");
    if (before != &Game::currentPlayer() || !m_save.saveProgress())
        m_save.setSaveProgress(Game::currentPlayer().data);
    m_save.saveProgress()->playerName = m_name;
}
