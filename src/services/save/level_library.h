#pragma once

#include "models/config/book_definitions.h"

#include <map>
#include <memory>
#include <string_view>

class XmlDocument;
struct LevelDefinitions;

// Where a level stands in the game.
struct LevelPlace {
    std::string id;
    std::string book;
    std::string chapterId;
    int level = 0;
};

// The books on the shelf, with their chapters and level files.
class LevelLibrary {
public:
    explicit LevelLibrary(std::vector<BookDefinitions> shelf);
    ~LevelLibrary();

    // A level file as the game plays it. Throws an XmlError for one that reads well but could not be played, such as a
    // chapter's last level without its boss.
    static LevelDefinitions readPlayable(const XmlDocument& document, bool chaptersLast);

    const std::vector<BookDefinitions>& books() const { return m_bookDefinitions; }
    // Every level, in playing order.
    const std::vector<LevelPlace>& places() const { return m_places; }

    const BookDefinitions* book(std::string_view bookId) const;
    const ChapterItem* chapter(std::string_view chapterId) const;
    // Read with the library. Null for a level that is not on the shelf or has no sound file.
    LevelDefinitions* level(std::string_view levelId);

private:
    std::vector<BookDefinitions> m_bookDefinitions;
    // No m_chapterDefinitions: a chapter is found through its book, which holds it.
    std::vector<LevelPlace> m_places;
    std::map<std::string, std::unique_ptr<LevelDefinitions>> m_levelDefinitions;
};
