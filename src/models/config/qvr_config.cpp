/*
 * Maps the game's main configuration and answers questions about it: named numbers, the books on
 * the shelf and the player levels. QVRConfig.mapXml hands each child element to the struct that
 * owns it. PlayerConfig checks its data while it is mapped, and its lookups depend on those
 * checks; addMissingBooks is a separate step that completes the shelf from the list of known
 * books.
 */
#include "models/config/qvr_config.h"

#include "engine/xml/xml_mapper.h"
#include "models/books.h"
#include "models/lookup.h"

#include <algorithm>
#include <fmt/core.h>

void ConfigItem::mapXml(XmlMapper& xml) {
    xml.attribute("type", type);
    xml.attribute("value", value);
}

// Scoring, Timing and ScrumbleConfig all read through here. A stored -1 looks the same as a
// missing entry.
int ConfigTable::valueOf(std::string_view type) const {
    const ConfigItem* item = findBy(elements, &ConfigItem::type, type);
    return item ? item->value : -1;
}

void ConfigTable::mapXml(XmlMapper& xml) {
    xml.list("ConfigItem", elements);
}

void ProductItem::mapXml(XmlMapper& xml) {
    xml.attribute("id", id);
    xml.attribute("image", image);
    xml.attribute("locked", locked);
    xml.attribute("assetPackage", assetPackage);
    xml.attribute("lockedChapters", lockedChapters);
    xml.attribute("chapterId", chapterId);
}

const ProductItem* Products::find(std::string_view id) const {
    return findBy(elements, &ProductItem::id, id);
}

std::string Products::getProductPackage(std::string_view id) const {
    const ProductItem* product = find(id);
    return product ? product->assetPackage : "";
}

std::string Products::getChaptersLocked(std::string_view id) {
    ProductItem* product = findBy(elements, &ProductItem::id, id);
    if (!product)
        return ALL_CHAPTERS_LOCKED;
    // The stored locks are overwritten, so what the file said about this book is gone after the
    // first call.
    product->lockedChapters = ALL_CHAPTERS_OPEN;
    return product->lockedChapters;
}

void Products::addMissingBooks() {
    for (int number = 1; const books::Book& book : books::all()) {
        // The number advances for books already on the shelf too, so a cover follows the place in
        // story order: the second book gets ui_books_02 even when the first was not missing.
        const std::string cover = fmt::format("ui_books_{:02}", number++);
        if (!find(book.id))
            elements.push_back({book.id, cover, true, book.package, ALL_CHAPTERS_OPEN, book.chapterPrefix});
    }
}

void Products::mapXml(XmlMapper& xml) {
    xml.list("ProductItem", elements);
}

void LevelItem::mapXml(XmlMapper& xml) {
    xml.attribute("level", level);
    xml.attribute("coins", coins);
    xml.attribute("title", title);
    xml.attribute("rewards", rewardsArray);
    // Empty entries name no power-up and are dropped on reading; writing leaves the list as it is.
    if (xml.reading())
        std::erase(rewardsArray, "");
}

const LevelItem& PlayerConfig::getLevelItem(int level) const {
    const LevelItem* item = findBy(levels, &LevelItem::level, level);
    // The last item in file order, whatever its level number. The list must not be empty, which
    // mapXml requires.
    return item ? *item : levels.back();
}

PlayerRank PlayerConfig::rankFor(int stars) const {
    // Each round pays for one level. With steps 5 and 10, 18 stars leave 13, then 3; the third
    // round uses 10 again and gives level 3 with 3 of 10. Exactly 5 stars already make level 2
    // with 0 gained.
    for (size_t passed = 0;; ++passed) {
        const int step = levelStarProgressArray[std::min(passed, levelStarProgressArray.size() - 1)];
        if (stars < step)
            return {static_cast<int>(passed) + 1, stars, step};
        stars -= step;
    }
}

void PlayerConfig::mapXml(XmlMapper& xml) {
    xml.attribute("levelStarProgress", levelStarProgressArray);
    xml.list("LevelItem", levels);
    // rankFor needs both conditions: an empty array has no last step, and a last step of 0 would
    // never use up the stars. Emptiness is tested first because min of an empty range is
    // undefined.
    xml.require(!levelStarProgressArray.empty() && std::ranges::min(levelStarProgressArray) > 0,
                "every step of levelStarProgress must be above 0");
    xml.require(!levels.empty(), "there are no player levels");
}

void QVRConfig::mapXml(XmlMapper& xml) {
    xml.child("Scoring", scoring);
    xml.child("Timing", timing);
    xml.child("ScrumbleConfig", scrumbleConfig);
    xml.child("Products", products);
    xml.child("PlayerConfig", playerConfig);
}
