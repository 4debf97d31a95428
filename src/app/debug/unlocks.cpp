#include "app/debug/unlocks.h"

#include "models/books.h"
#include "services/game.h"
#include "services/save/save_manager.h"

namespace {

void setState(SaveManager& saves, std::string_view chapterId, int level, int state) {
    if (SaveChapter* record = saves.getSaveChapter(books::levelId(chapterId, level)))
        saves.setLevelState(*record, state);
}

// One star on every level but the last, which is left open.
void playThrough(SaveManager& saves, const books::Book& book) {
    const BookDefinitions* definitions = saves.getBookDefinition(book.id);
    if (!definitions)
        return;
    const std::vector<ChapterItem>& chapters = definitions->chapterList.elements;
    for (const ChapterItem& chapter : chapters)
        for (int level = 1; level <= chapter.levels; ++level) {
            const bool last = &chapter == &chapters.back() && level == chapter.levels;
            setState(saves, chapter.id, level, last ? LevelRecordState::OPEN : LevelRecordState::FINISHED_1);
        }
}

void arriveAt(SaveManager& saves, std::string_view bookId) {
    const books::Book* book = books::find(bookId);
    const auto place = static_cast<int>(book - books::all().data());
    if (place >= std::ssize(Game::config().products.elements))
        return;
    for (const books::Book& earlier : books::all().first(place))
        playThrough(saves, earlier);
    if (SaveBook* record = saves.getSaveBook(bookId))
        record->unlocked = false;
    saves.saveProgress()->currentBook = place;
    setState(saves, book->chapterId(1), 1, LevelRecordState::OPEN);
}

} // namespace

void unlockAll(SaveManager& saves) {
    SaveProgress& progress = *saves.saveProgress();
    for (SaveBook& book : progress.saveBooks)
        book.unlocked = true;
    for (SaveChapter& level : progress.saveChapters)
        saves.setLevelState(level, LevelRecordState::FINISHED_3);
    progress.currentBook = std::max(static_cast<int>(progress.saveBooks.size()) - 1, 0);
}

void unlockOz(SaveManager& saves) {
    arriveAt(saves, books::BOOK_OZ);
}

void unlockDracula(SaveManager& saves) {
    arriveAt(saves, books::BOOK_DRACULA);
}
