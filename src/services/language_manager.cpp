/*
 * Dictionaries are read from XML, checked and stored by language key, and phrases are then looked
 * up in the active one. A lookup needs both an active language and at least one added dictionary,
 * and throws without them. A phrase that is merely absent is logged and gives a fixed text
 * instead. Switching the language broadcasts an event so that texts already shown can be
 * refreshed.
 */
#include "services/language_manager.h"

#include "core/events/broadcaster.h"
#include "engine/lifetime/run_wide.h"
#include "engine/xml/xml_mapper.h"
#include "events/language_manager.h"
#include "models/language_dictionary.h"
#include "platform/log.h"

#include <cctype>

namespace {

constexpr size_t MOST_ARGUMENTS = 10;

[[noreturn]] void fail(const std::string& message) {
    throw std::runtime_error("[LanguageManager] " + message);
}

// Whatever is returned has a sourceKey that is set and not empty, so addLanguage can dereference
// it unchecked. The null test must stay first, since the next one reads the root.
LanguageDictionary readDictionary(const XmlDocument* document) {
    const std::string failed = "Attempt at adding language file failed. ";
    if (!document)
        fail(failed + "Please provide a non-null source xml.");
    if (document->root().name() != LanguageDictionary::XML_NAME)
        fail(failed + "Please insure language file is formatted properly.");

    LanguageDictionary file = readXml<LanguageDictionary>(*document);
    const std::string keyFailed = failed + "Please insure the [sourceKey] attribute for the LanguageDictionary is ";
    if (!file.sourceKey)
        fail(keyFailed + "included in the language file.");
    if (file.sourceKey->empty())
        fail(keyFailed + "not blank.");
    return file;
}

// With "%0 of %1" and the arguments 3 and 10, the first pass gives "3 of %1" and the second "3 of
// 10". An argument whose placeholder is absent is skipped.
std::string fillIn(std::string text, const std::vector<std::string>& args) {
    for (size_t index = 0; index < args.size(); ++index) {
        const std::string placeholder = "%" + std::to_string(index);
        if (const size_t at = text.find(placeholder); at != text.npos)
            text.replace(at, placeholder.size(), args[index]);
    }
    return text;
}

} // namespace

LanguageManager& LanguageManager::instance() {
    static RunWide<LanguageManager> s_instance{Only{}};
    return *s_instance;
}

// Only the first preference counts: "PT-br" is cut to "PT", lowered to "pt" and compared with the
// known codes. An empty list or an unknown language falls back to the first code.
std::string LanguageManager::localeFor(const std::vector<std::string>& systemLanguages) {
    std::string wanted = systemLanguages.empty() ? "" : systemLanguages.front().substr(0, 2);
    for (char& letter : wanted)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const char* code : LanguageDictionary::CODES)
        if (wanted == code)
            return code;
    return LanguageDictionary::CODES[0];
}

void LanguageManager::addLanguage(const XmlDocument* document, bool makeActive) {
    const LanguageDictionary file = readDictionary(document);
    // A file without entries changes nothing: a dictionary already under that key stays, and
    // makeActive is ignored.
    if (file.entries.empty())
        return;

    m_everAdded = true;
    Dictionary& dictionary = m_languages[*file.sourceKey];
    // Emptied before filling, so that the duplicate check below sees this file's entries alone;
    // otherwise loading a language again would throw at the first key it repeats.
    dictionary.clear();
    for (const LanguageEntry& entry : file.entries) {
        if (dictionary.contains(entry.key))
            fail("Duplicate language entries for [" + *file.sourceKey + "." + entry.key + "].");
        if (entry.phrase)
            dictionary[entry.key] = *entry.phrase;
    }
    // Unlike setActiveLanguage, this does not broadcast UPDATE_TEXT_FIELDS.
    if (makeActive)
        m_activeLanguage = *file.sourceKey;
}

std::vector<std::string> LanguageManager::availableLanguages() const {
    std::vector<std::string> keys;
    for (const auto& [key, dictionary] : m_languages)
        keys.push_back(key);
    return keys;
}

void LanguageManager::setActiveLanguage(const std::string& languageKey) {
    if (languageKey == m_activeLanguage)
        return;
    // Stored before the broadcast, so that listeners asking for phrases get the new language.
    m_activeLanguage = languageKey;
    appBroadcast(events::LanguageManager::UPDATE_TEXT_FIELDS, languageKey);
}

void LanguageManager::destroy() {
    m_languages.clear();
    m_everAdded = false;
}

std::string LanguageManager::getPhraseWithArgsArray(std::string_view key, const std::vector<std::string>& args) const {
    return phrase(key, args, args.size() <= MOST_ARGUMENTS);
}

std::string LanguageManager::phrase(std::string_view key, const std::vector<std::string>& args, bool fill) const {
    if (m_activeLanguage.empty())
        fail("You must set the active language before attempting to access a phrase.");
    if (!m_everAdded)
        fail("There has been no languages added to the manager.");

    if (const auto language = m_languages.find(m_activeLanguage); language != m_languages.end())
        if (const auto found = language->second.find(key); found != language->second.end())
            return fill ? fillIn(found->second, args) : found->second;
    platform::logErrorOnce("missing phrase \"" + std::string(key) + '"');
    return NULL_PHRASE;
}
