/*
 * Loads a level's queued assets while a progress bar shows how far they are, then holds the screen
 * until the player goes on or a time limit passes. The constructor sets up the queue and schedules
 * load, which feeds onProgress; at a full ratio that arms both ways into complete. The owner
 * learns of the end through completed and then fades the bar away.
 */
#include "level/parts/level_loading.h"

#include "engine/assets/asset_manager.h"
#include "events/chapter_state.h"
#include "services/content/loading_manager.h"
#include "services/game.h"
#include "services/level.h"
#include "ui/popups/chapter_progress_bar.h"

namespace {

constexpr double FADE_TIME = 1;

} // namespace

LevelLoading::LevelLoading(Sprite& level, const Request& request) {
    Game::loadingManager().setuploadChapterStateAssets(request.bookId, request.chapterId, request.storyboard,
                                                       request.lastLevel);
    m_loadingProgress = level.add<ChapterProgressBar>(request.bookId, request.chapterId, request.level);
    delayCall(&LevelLoading::load, Constants::delayStartLoading());
}

void LevelLoading::load() {
    Level::assets().loadQueue(this, [this](double ratio) { onProgress(ratio); });
}

void LevelLoading::onProgress(double ratio) {
    m_loadingProgress->setRatio(ratio);
    if (ratio < 1)
        return;
    addAppListener(events::ChapterState::LOADING_COMPLETE, &LevelLoading::complete);
    m_loadingProgress->activeClickToContinue();
    delayCall(&LevelLoading::complete, Constants::CHAPTER_MINIMUM_LOAD_TIME);
}

// Reached by the event or by the timer. Whichever comes first cancels the other, which would
// otherwise emit completed a second time.
void LevelLoading::complete() {
    killDelayCall(&LevelLoading::complete);
    removeAppListener(events::ChapterState::LOADING_COMPLETE);
    completed.emit();
}

void LevelLoading::hideElements() {
    m_loadingProgress->hideElements();
}

void LevelLoading::hideLoadProgress() {
    // The bar is destroyed when the fade ends, not before, since the tween still works on it.
    tween(Level::juggler(), m_loadingProgress, FADE_TIME).fadeTo(0).onComplete([this] { m_loadingProgress.destroy(); });
}
