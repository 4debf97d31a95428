#pragma once

#include "services/sound/sound_manager.h"
#include "services/sound/sound_table.h"

class AssetStore;

// The game's sound manager, which knows every sound by a constant.
class QVRSoundManager : public SoundManager, public SoundTable {
public:
    // From the common store. A tune that is missing, or the one asked for last, changes nothing.
    void playMusic(std::string_view id);
    // From another store, such as the level's.
    void playMusic(std::string_view id, const AssetStore& store);

    void setMusicVolume(double volume);
    void setSfxVolume(double volume);
    double getMusicVolume() const;
    double getSfxVolume() const;
};
