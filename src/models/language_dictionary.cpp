/*
 * Maps a language's file: its sourceKey, then the entries that pair a key with a phrase.
 */
#include "models/language_dictionary.h"

#include "engine/xml/xml_mapper.h"

void LanguageEntry::mapXml(XmlMapper& xml) {
    xml.attribute("key", key);
    xml.attribute("phrase", phrase);
}

void LanguageDictionary::mapXml(XmlMapper& xml) {
    xml.attribute("sourceKey", sourceKey);
    xml.list("Entry", entries);
}
