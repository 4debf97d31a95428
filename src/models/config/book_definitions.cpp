/*
 * Maps a book's definition from the top down: its id, then the ChapterList child, whose
 * ChapterItem elements describe the chapters.
 */
#include "models/config/book_definitions.h"

#include "engine/xml/xml_mapper.h"

void ChapterItem::mapXml(XmlMapper& xml) {
    xml.attribute("id", id);
    xml.attribute("callClass", callClass);
    xml.attribute("levels", levels);
}

void ChapterList::mapXml(XmlMapper& xml) {
    xml.list("ChapterItem", elements);
}

void BookDefinitions::mapXml(XmlMapper& xml) {
    xml.attribute("id", id);
    xml.child("ChapterList", chapterList);
}
