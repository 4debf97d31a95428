#pragma once

#include "core/events/broadcaster.h"
#include "events/chapter_state.h"

// Ends a power-up's music. Its blast may have started the bonus game or ended play, and those keep their own tunes.
inline void returnToLevelMusic() {
    using namespace events::ChapterState;
    if (!appBroadcast(GET_SCRUMBLE_ACTIVE) && !appBroadcast(ROUND_COMPLETE))
        appBroadcast(PLAY_LEVEL_MUSIC);
}
