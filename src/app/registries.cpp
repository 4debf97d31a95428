#include "app/registries.h"

#include "level/chapter_state.h"
#include "services/sound/qvr_sound_manager.h"

void fillRegistries() {
    registerChapter<ChapterState>({"ChapterWonderland1", QVRSoundManager::MUSIC_WONDERLAND_1});
}
