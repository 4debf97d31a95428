#include "models/hints_list.h"

#include "engine/xml/xml_mapper.h"

void HintItem::mapXml(XmlMapper& xml) {
    xml.attribute("book", book);
    xml.attribute("body", body);
    xml.attribute("image", image);
}

const HintItem* HintsList::getHint(double draw, std::string_view bookTag, std::string_view levelTag) const {
    std::vector<const HintItem*> candidates;
    const auto add = [&](std::string_view tag) {
        for (const HintItem& hint : hintArray)
            if (!tag.empty() && hint.book == tag)
                candidates.push_back(&hint);
    };
    add(levelTag);
    if (candidates.empty()) {
        add("General");
        add(bookTag);
    }
    return candidates.empty() ? nullptr : candidates.at(static_cast<size_t>(draw * candidates.size()));
}

void HintsList::mapXml(XmlMapper& xml) {
    xml.list("Hints", "HintItem", hintArray);
}
