/*
 * Maps the credits from the top down: the game's name, then the sections, each with its type and
 * lines.
 */
#include "models/credits.h"

#include "engine/xml/xml_mapper.h"

void SectionItem::mapXml(XmlMapper& xml) {
    xml.attribute("name", name);
}

void Section::mapXml(XmlMapper& xml) {
    xml.attribute("type", type);
    xml.list("SectionItem", sectionItems);
}

void Credits::mapXml(XmlMapper& xml) {
    xml.attribute("game", game);
    xml.list("Section", sections);
}
