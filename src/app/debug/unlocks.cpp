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

int shelfLength() {
    return static_cast<int>(Game::config().products.elements.size());
}

// The book routines unlockAllAliceAChapters, unlockAllOzChapters, unlockAllDracualChapters, unlockAllPanChapters and
// unlockAllJungleBookChapters, by the book's place on the shelf. The books before and up to the one at that place; from
// the third on, only those the shelf holds. Every book but the first becomes the current one as it is played through.
void playBooksUpTo(SaveManager& saves, int place) {
    if (place > 0)
        playBooksUpTo(saves, place - 1);
    if (place >= 2 && shelfLength() <= place)
        return;
    if (place > 0)
        saves.saveProgress()->currentBook = place;
    playThrough(saves, books::all()[place]);
}

// The book's first level is locked and the book not yet opened, while the shelf is too short for it; else the books
// before it are played through and its first level opens.
void arriveAt(SaveManager& saves, int place) {
    const books::Book& book = books::all()[place];
    setState(saves, book.chapterId(1), 1, LevelRecordState::LOCKED);
    if (SaveBook* record = saves.getSaveBook(book.id))
        record->unlocked = false;
    if (shelfLength() <= place)
        return;
    playBooksUpTo(saves, place - 1);
    saves.saveProgress()->currentBook = place;
    setState(saves, book.chapterId(1), 1, LevelRecordState::OPEN);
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
    playBooksUpTo(saves, 0);
    saves.saveProgress()->currentBook = 0;
    arriveAt(saves, 1);
}

void unlockDracula(SaveManager& saves) {
    saves.saveProgress()->currentBook = 1;
    arriveAt(saves, 2);
}
