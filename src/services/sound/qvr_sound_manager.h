#pragma once

#include "services/sound/sound_manager.h"
#include "services/sound/sound_table.h"

// The game's sound manager, which knows every sound by a constant. It is made on the common store.
class QVRSoundManager : public SoundManager, public SoundTable {
public:
    using SoundManager::playMusic;
    using SoundManager::SoundManager;

    // From the common store. An empty id changes nothing.
    void playMusic(std::string_view id);
    // From another store, such as the level's.
    void playMusic(std::string_view id, const AssetManager& store);
};
