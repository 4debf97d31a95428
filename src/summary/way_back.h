#pragma once

#include "models/books.h"

// The level that a summary closes.
struct RunningLevel {
    static RunningLevel ask();

    books::Chapter chapter;
    int number = 0;

    bool endsChapter() const;
    bool endsBook() const { return endsChapter() && chapter.number == books::CHAPTERS_PER_BOOK; }
    // For a level that does not end its book.
    books::Chapter nextChapter() const { return {chapter.book, chapter.number + 1}; }
};

// Leaves the level for its book, opened at this chapter or at the next.
void returnToChapter(books::Chapter chapter);
void goOnToChapter(books::Chapter chapter);
