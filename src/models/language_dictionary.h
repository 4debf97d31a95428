#pragma once

#include <optional>
#include <string>
#include <vector>

class XmlMapper;

struct LanguageEntry {
    std::string key;
    std::optional<std::string> phrase;

    void mapXml(XmlMapper& xml);
};

// One language's file of phrases.
struct LanguageDictionary {
    static constexpr const char* XML_NAME = "LanguageDictionary";
    // The languages that the game speaks. The first stands in for all others.
    static constexpr const char* CODES[] = {"en", "de", "es", "fr", "it", "pt"};

    std::optional<std::string> sourceKey;
    std::vector<LanguageEntry> entries;

    void mapXml(XmlMapper& xml);
};
