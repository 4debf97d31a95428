/*
 * Keeps the fixed table of books and finds a book by its own id or by that of a chapter. The
 * pointers and the span it gives out refer to this constant table, so nobody frees them and they
 * hold for the whole run.
 */
#include "models/books.h"

#include "models/lookup.h"

namespace books {
namespace {

using enum GemIds::Kind;

constexpr Book BOOKS[] = {
    {BOOK_WONDERLAND,
     PACKAGE_WONDERLAND,
     "ChapterWonderland",
     WONDERLAND,
     {KEY, HOOKAHFUEL, PEPPER, HAT, PAINTBRUSH, TART},
     {COG, SMOKE, SIGN, CAKE, PAINTBUCKET, FORK}},
    {BOOK_OZ,
     PACKAGE_OZ,
     "ChapterOz",
     OZ,
     {TWISTER, CORN, AXE, CROWN, BUCKET, SPOOL},
     {TWISTER, STRAW, OIL, MEDAL, BUCKET, CAGE}},
    {BOOK_DRACULA,
     PACKAGE_DRACULA,
     "ChapterDracula",
     DRACULA,
     {WHIP, HOLY_WATER, WHEEL, WEDDING_RING, FLY, GARLIC},
     {BLUE_ORB, GARLIC, SKULL, WODDEN_STAKE, FOG, WODDEN_STAKE}},
    {BOOK_PAN,
     PACKAGE_PAN,
     "ChapterPan",
     PAN,
     {SOAP, STARPAN, PIRATE_FLAG, BUBBLE, ANCHOR, BALL},
     {PIXIE_DUST, CANNONBALL, BOW, HOOKSHOOK, CLOCK, SKELETON_KEY}},
    {BOOK_JUNGLE_BOOK,
     PACKAGE_JUNGLE_BOOK,
     "ChapterJungleBook",
     JUNGLEBOOK,
     {SHERE_KHAN, RANN, NEST, CLAWS, FLINT, PAWPRINT},
     {DEMONEYES, COBRA, ENERGY, CLAWS, COAL, TIGERSKIN}},
};

} // namespace

std::span<const Book> all() {
    return BOOKS;
}

const Book* find(std::string_view bookId) {
    return findBy(BOOKS, &Book::id, bookId);
}

// Reads one digit after the book's prefix and ignores what follows, so a level's id works too:
// ChapterOz1 and ChapterOz112, its level 12, both give the Oz book and 1. An id that fits no book,
// or whose digit is out of range, gives a default Chapter.
Chapter findChapter(std::string_view chapterId) {
    for (const Book& book : BOOKS) {
        const std::string_view prefix = book.chapterPrefix;
        // The length test makes sure there is a character to read after the prefix; a bare prefix
        // is passed over.
        if (chapterId.size() <= prefix.size() || !chapterId.starts_with(prefix))
            continue;
        const int number = chapterId[prefix.size()] - '0';
        if (number >= 1 && number <= CHAPTERS_PER_BOOK)
            return {&book, number};
    }
    return {};
}

std::string levelId(std::string_view chapterId, int level) {
    return std::string(chapterId) + std::to_string(level);
}

} // namespace books
