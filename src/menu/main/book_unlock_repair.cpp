/*
 * Looks along the shelf for a book whose last level is done while the next book's first level is
 * still locked, opens that level and makes the next book the current one. The shelf's last book is
 * seen to beforehand, if the player is in it or its start is already open.
 */
#include "menu/main/book_unlock_repair.h"

#include "services/save/save_manager.h"

namespace {

// A chapter's number and a level's, as they follow a book's prefix.
constexpr const char* FIRST_LEVEL = "11";
constexpr const char* LAST_LEVEL = "68";

} // namespace

void checkNewBookUpdate(SaveManager& saves, const Products& shelf) {
    SaveProgress* progress = saves.saveProgress();
    const std::vector<ProductItem>& books = shelf.elements;
    if (!progress || books.empty())
        return;

    bool changed = false;
    const auto moveOnTo = [&](int index) {
        progress->getBook(books[index].id, shelf).unlocked = true;
        changed |= std::exchange(progress->currentBook, index) != index;
    };
    const auto record = [&](int index, const char* level) {
        // A chapterId of "x" gives the keys "x11" and "x68". The record may be missing, so callers
        // check for null.
        return saves.getSaveChapter(books[index].chapterId + level);
    };

    const int last = static_cast<int>(books.size()) - 1;
    const SaveChapter* lastBooksStart = record(last, FIRST_LEVEL);
    if (progress->currentBook == last || (lastBooksStart && lastBooksStart->state() > LevelRecordState::LOCKED))
        moveOnTo(last);

    // The first book is left out: its last chapter is a level shorter.
    for (int index = 1; index < last; ++index) {
        const SaveChapter* end = record(index, LAST_LEVEL);
        SaveChapter* nextStart = record(index + 1, FIRST_LEVEL);
        if (!end || !nextStart || end->state() <= LevelRecordState::OPEN ||
            nextStart->state() != LevelRecordState::LOCKED)
            continue;
        saves.setLevelState(*nextStart, LevelRecordState::OPEN);
        moveOnTo(index + 1);
        // Set here too, because moveOnTo reports no change when that book was already the current
        // one, and the opened level must still be saved.
        changed = true;
    }
    if (changed)
        saves.pushData();
}
