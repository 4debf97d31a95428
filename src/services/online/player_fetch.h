#pragma once

#include "engine/lifetime/object.h"
#include "services/online/player_sync.h"

class ParseManager;
class SaveManager;

// The step of a sign-in that settles whose progress the player goes on with: the backend's, the device's, the guest's
// or a new one. The backend's player is settled first, and then its scores are fetched; until they have come, the
// progress is in memory only, so a sign-in that stops half-way leaves the player's record as it was.
class PlayerFetch : public Object {
public:
    PlayerFetch(ParseManager& backend, std::string id, std::string name, Callback onDone);

private:
    void fetchPlayer(int theTryCount);
    void createPlayer(int theTryCount);
    void processPlayerObject(const player_sync::RemotePlayer& remote);
    // Merged with the device's when the player has come back to it, and otherwise taken as they are.
    void getScores(bool theCheckSincronization);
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
