/*
 * Plays music by id, looked up in the common store or a given one.
 */
#include "services/sound/qvr_sound_manager.h"

#include "engine/assets/asset_manager.h"

void QVRSoundManager::playMusic(std::string_view id) {
    playMusic(id, assets());
}

void QVRSoundManager::playMusic(std::string_view id, const AssetManager& store) {
    if (!id.empty())
        playMusic(store.getSound(id));
}
