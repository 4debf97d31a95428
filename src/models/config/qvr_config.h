#pragma once

#include <string>
#include <string_view>
#include <vector>

class XmlMapper;

// A named number. Its text value, stringValue, is read by nothing in the game, so it is left out.
struct ConfigItem {
    std::string type;
    int value = 0;

    void mapXml(XmlMapper& xml);
};

// Named numbers. One that is missing reads as -1.
struct ConfigTable {
    std::vector<ConfigItem> elements;

    void mapXml(XmlMapper& xml);

protected:
    int valueOf(std::string_view type) const;
};

struct Scoring : ConfigTable {
    int getScore(std::string_view type) const { return valueOf(type); }
};

struct Timing : ConfigTable {
    double getTime(std::string_view type) const { return valueOf(type); }
};

// The bonus game's numbers.
struct ScrumbleConfig : ConfigTable {
    double getScrumbleConfig(std::string_view type) const { return valueOf(type); }
};

// A book's six chapter locks, joined by ",".
inline constexpr const char* ALL_CHAPTERS_OPEN = "0,0,0,0,0,0";
inline constexpr const char* ALL_CHAPTERS_LOCKED = "1,1,1,1,1,1";

// A book on the shelf. Its book-state class name and getProductClass are not kept: the shelf opens every book in the
// same screen.
struct ProductItem {
    std::string id;
    std::string image; // Its cover, in the menu store.
    bool locked = false;
    std::string assetPackage;
    std::string lockedChapters;
    std::string chapterId; // The prefix of its chapters' ids.

    void mapXml(XmlMapper& xml);
};

// The shelf, in order.
struct Products {
    std::vector<ProductItem> elements;

    const ProductItem* find(std::string_view id) const;
    // Empty for a book that is not on the shelf.
    std::string getProductPackage(std::string_view id) const;
    // Opens all chapters of a book on the shelf; those of any other book are locked.
    std::string getChaptersLocked(std::string_view id);
    // Puts the books that the configuration leaves out at the end of the shelf, locked until the one before is done.
    void addMissingBooks();

    void mapXml(XmlMapper& xml);
};

// What reaching a player level earns.
struct LevelItem {
    int level = 0;
    int coins = 0;
    std::string title;
    std::vector<std::string> rewardsArray; // Power-up ids.

    void mapXml(XmlMapper& xml);
};

// How far a number of stars takes a player.
struct PlayerRank {
    int level = 1;
    int gained = 0; // Stars earned within this level,
    int needed = 0; // of so many that lead to the next.

    bool operator==(const PlayerRank&) const = default;
};

// The player levels. A file without levels, or with a step that is not above 0, cannot be read.
struct PlayerConfig {
    std::vector<int> levelStarProgressArray; // Stars to leave each level; the last repeats for ever.
    std::vector<LevelItem> levels;

    // The last item serves every level that has none of its own.
    const LevelItem& getLevelItem(int level) const;
    PlayerRank rankFor(int stars) const;

    void mapXml(XmlMapper& xml);
};

// The game's numbers and its books.
struct QVRConfig {
    static constexpr const char* XML_NAME = "QVRConfig";

    Scoring scoring;
    Timing timing;
    ScrumbleConfig scrumbleConfig;
    Products products;
    PlayerConfig playerConfig;

    void mapXml(XmlMapper& xml);
};
