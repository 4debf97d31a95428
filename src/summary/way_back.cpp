/*
 * Finds out which level is running and leaves it for its book; both ways out go through
 * openBookAt() and differ only in the place named for the advert.
 */
#include "summary/way_back.h"

#include "core/events/broadcaster.h"
#include "events/chapter_state.h"
#include "services/game.h"
#include "services/online/chartboost_manager.h"
#include "services/save/save_manager.h"

namespace {

void openBookAt(books::Chapter chapter, ChartboostManager::Location advert) {
    Game::chartboostManager().showInterstitial(advert);
    Game::setState(Screens::LOADING_BACK, {.bookId = chapter.book->id, .chapterId = chapter.id()});
}

} // namespace

RunningLevel RunningLevel::ask() {
    return {books::findChapter(appBroadcast(events::ChapterState::GET_CHAPTER_ID).valueOr("")),
            appBroadcast(events::ChapterState::GET_CHAPTER_LEVEL).valueOr(0)};
}

// In a chapter of 12 levels, number 11 gives false and 12 gives true.
bool RunningLevel::endsChapter() const {
    return number >= Game::saveManager().getChapterItem(chapter.id())->levels;
}

void returnToChapter(books::Chapter chapter) {
    openBookAt(chapter, ChartboostManager::LOCATION_LOADING);
}

void goOnToChapter(books::Chapter chapter) {
    openBookAt(chapter, ChartboostManager::LOCATION_END_CHAPTER);
}
