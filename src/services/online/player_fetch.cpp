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

void PlayerFetch::fetchPlayer(int tryCount) {
    const auto onReply = [this, tryCount](const std::string& reply) {
        if (reply == wire::EMPTY_REPLY)
            createPlayer(tryCount);
        else if (const auto remote = player_sync::readPlayer(reply))
            fetchScores(*remote);
    };
    m_backend.m_link->send(*this,
                           {.function = "getPlayerData",
                            .body = [this] { return request(); },
                            .onReply = onReply,
                            .retry = [this](int next) { fetchPlayer(next); }},
                           tryCount);
}

void PlayerFetch::createPlayer(int tryCount) {
    m_save.storeProgress();
    const SavePlayer* current = Game::services().currentPlayer;
    if (!isReturning() && current && current->type == SavePlayer::TYPE_GUEST) {
        m_takenFromGuest = current->data;
        m_save.addPlayer(m_id, m_name, SavePlayer::TYPE_FACEBOOK, *m_takenFromGuest);
        m_save.setSaveProgress(*m_takenFromGuest);
    }
    makeCurrent();
    m_save.storeProgress();
    m_save.saveFilePlayers();

    m_backend.sendScoreBlock("setScoreBlock");
    // After a failure the backend may have the player all the same, so the retry starts by asking again.
    m_backend.m_link->send(*this,
                           {.function = "createPlayer",
                            .body = [this] { return m_backend.playerObject(m_id); },
                            .onReply = [this](const std::string&) { finish(); },
                            .retry = [this](int next) { fetchPlayer(next); }},
                           tryCount);
}

void PlayerFetch::fetchScores(const player_sync::RemotePlayer& remote) {
    m_backend.m_link->send(*this, {"getScores", [this] { return request(); },
                                   [this, remote](const std::string& reply) {
                                       if (const auto scores = wire::readScores(reply))
                                           bringOver(remote, *scores, reply != wire::EMPTY_REPLY);
                                   }});
}

void PlayerFetch::bringOver(const player_sync::RemotePlayer& remote, const std::vector<ScoreRecord>& scores,
                            bool hasScores) {
    m_save.storeProgress();
    const bool returning = isReturning();
    makeCurrent();
    SaveProgress& progress = *m_save.saveProgress();

    if (!returning || !player_sync::deviceIsNewer(progress, remote))
        player_sync::takeRemote(remote, Game::currentPlayer(), progress);
    if (!returning)
        player_sync::overwriteScores(progress, scores);
    else if (hasScores && player_sync::mergeScores(progress, scores))
        m_backend.sendScoreBlock("SincScoreBlock");

    m_save.announceProgress();
    m_save.pushDataNow();
    finish();
}

void PlayerFetch::finish() {
    const SavePlayer* guest = m_save.savePlayers().getPlayer(SavePlayer::GUEST_ID);
    if (guest && guest->data == m_takenFromGuest)
        m_save.resetGuest();
    destroy();
    m_onDone();
}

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
