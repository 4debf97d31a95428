#pragma once

#include "models/gem_ids.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

// The storybooks that the game knows. Which of them stand on the shelf is for the configuration to say.
namespace books {

inline constexpr const char* BOOK_WONDERLAND = "duv.uvovozavoriruvireri.qvr.wonderlandbook";
inline constexpr const char* BOOK_OZ = "duv.uvovozavoriruvireri.qvr.ozbook";
inline constexpr const char* BOOK_DRACULA = "duv.uvovozavoriruvireri.qvr.draculabook";
inline constexpr const char* BOOK_PAN = "duv.uvovozavoriruvireri.qvr.panbook";
inline constexpr const char* BOOK_JUNGLE_BOOK = "duv.uvovozavoriruvireri.qvr.jungleBookbook";

// The PACKAGE_ names: each book's asset package.
inline constexpr const char* PACKAGE_WONDERLAND = "package_book_wonderland";
inline constexpr const char* PACKAGE_OZ = "package_book_oz";
inline constexpr const char* PACKAGE_DRACULA = "package_book_dracula";
inline constexpr const char* PACKAGE_PAN = "package_book_pan";
inline constexpr const char* PACKAGE_JUNGLE_BOOK = "package_book_jungleBook";

inline constexpr int CHAPTERS_PER_BOOK = 6;
// The only chapter that ships inside the application folder.
inline constexpr const char* FIRST_CHAPTER = "ChapterWonderland1";

struct Book {
    const char* id;
    const char* package;
    const char* chapterPrefix;
    GemKind gem;                                         // Fills the event meter on each chapter's last level.
    std::array<GemKind, CHAPTERS_PER_BOOK> chapterItems; // Fill it on the other levels.
    std::array<GemKind, CHAPTERS_PER_BOOK> bonusItems;   // What the pen gems look like in each bonus game.

    // Chapters count from 1.
    std::string chapterId(int number) const { return chapterPrefix + std::to_string(number); }
};

// A chapter of a known book; false for any other.
struct Chapter {
    const Book* book = nullptr;
    int number = 0;

    explicit operator bool() const { return book != nullptr; }
    std::string id() const { return book->chapterId(number); }
    GemKind item() const { return book->chapterItems[number - 1]; }
    GemKind bonusItem() const { return book ? book->bonusItems[number - 1] : GemIds::PENSWORD; }
};

// In story order.
std::span<const Book> all();
const Book* find(std::string_view bookId);
// Takes a chapter id, or the id of one of its levels.
Chapter findChapter(std::string_view chapterId);

// "ChapterOz34" is level 4 of "ChapterOz3".
std::string levelId(std::string_view chapterId, int level);

} // namespace books
