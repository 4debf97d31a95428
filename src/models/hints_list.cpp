/*
 * Maps the hints and picks one for a level or book from a random draw. The pointers handed out
 * lead into hintArray, so they last only while that vector is unchanged.
 */
#include "models/hints_list.h"

#include "engine/xml/xml_mapper.h"

#include <algorithm>
#include <iterator>

void HintItem::mapXml(XmlMapper& xml) {
    xml.attribute("book", book);
    xml.attribute("body", body);
    xml.attribute("image", image);
}

std::vector<const HintItem*> HintsList::hintDictionary(std::string_view tag) const {
    std::vector<const HintItem*> hints;
    for (const HintItem& hint : hintArray)
        if (!tag.empty() && hint.book == tag)
            hints.push_back(&hint);
    return hints;
}

const HintItem* HintsList::getHint(double draw, std::string_view bookTag, std::string_view levelTag) const {
    std::vector<const HintItem*> candidates = hintDictionary(levelTag);
    if (candidates.empty()) {
        candidates = hintDictionary("General");
        std::ranges::copy(hintDictionary(bookTag), std::back_inserter(candidates));
    }
    // With three candidates a draw of 0.99 gives 2.97, so index 2. A draw of exactly 1 would give
    // index 3, and at would throw.
    return candidates.empty() ? nullptr : candidates.at(static_cast<size_t>(draw * candidates.size()));
}

void HintsList::mapXml(XmlMapper& xml) {
    xml.list("Hints", "HintItem", hintArray);
}
