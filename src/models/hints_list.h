#pragma once

#include <string>
#include <string_view>
#include <vector>

class XmlMapper;

// A hint's title, titleSize and textSize are read by no screen, so they are left out.
struct HintItem {
    std::string book;  // Where it shows: "General", a book's tag ("ozbook") or a level's id.
    std::string body;  // A phrase key.
    std::string image; // A file on the content server, or empty.

    void mapXml(XmlMapper& xml);
};

// The hints of the loading screen.
struct HintsList {
    static constexpr const char* XML_NAME = "HintsList";

    std::vector<HintItem> hintArray;

    // The hints whose `book` is `tag`, in file order; none for an empty tag.
    std::vector<const HintItem*> hintDictionary(std::string_view tag) const;

    // One of the level's own hints or, when it has none, of the general ones and the book's; null when there are none.
    // `draw` is a random number from 0 up to 1.
    const HintItem* getHint(double draw, std::string_view bookTag = {}, std::string_view levelTag = {}) const;

    void mapXml(XmlMapper& xml);
};
