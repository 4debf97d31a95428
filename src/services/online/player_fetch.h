#pragma once

#include "engine/lifetime/object.h"
#include "services/online/player_sync.h"

class ParseManager;
class SaveManager;

// The step of a sign-in that settles whose progress the player goes on with: the backend's, the device's, the guest's
// or a new one. The backend's player and scores are taken together or not at all, so a record that holds a progress is
// always a whole one.
class PlayerFetch : public Object {
public:
    PlayerFetch(ParseManager& backend, std::string id, std::string name, Callback onDone);

private:
    void fetchPlayer(int tryCount);
    void createPlayer(int tryCount);
    void fetchScores(const player_sync::RemotePlayer& remote);
    void bringOver(const player_sync::RemotePlayer& remote, const std::vector<ScoreRecord>& scores, bool hasScores);
    void finish();

    // Whether this device holds a progress of the player's.
    bool isReturning() const;
    void makeCurrent();
    std::string request() const;

    ParseManager& m_backend;
    SaveManager& m_save;
    const std::string m_id;
    const std::string m_name;
    const Callback m_onDone;
    // The guest's progress as it was when the player took it over.
    std::optional<std::string> m_takenFromGuest;
};
