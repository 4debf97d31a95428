#include "fuzz/target.h"
#include "models/language_dictionary.h"
#include "services/language_manager.h"

// The input is a language's dictionary, which the game takes as the one to speak, or refuses with a runtime_error.
void fuzz(std::string_view input) {
    LanguageManager& language = LanguageManager::instance();
    language.destroy();
    std::optional<LanguageDictionary> words;
    try {
        const XmlDocument document(input, "input");
        language.addLanguage(&document, true);
        words = readXml<LanguageDictionary>(document);
    } catch (const std::runtime_error&) {
        return;
    }
    if (language.activeLanguage().empty())
        return;
    for (const LanguageEntry& entry : words->entries)
        if (entry.phrase)
            require(language.getPhrase(entry.key, "%1", 2, "three") != LanguageManager::NULL_PHRASE ||
                        *entry.phrase == LanguageManager::NULL_PHRASE,
                    "a phrase of the dictionary is found");
}
