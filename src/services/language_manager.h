#pragma once

#include "engine/strings.h"

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class XmlDocument;

// Holds the dictionaries and looks up the game's visible texts. Misuse throws std::runtime_error.
class LanguageManager {
    // Keeps construction to instance().
    struct Only {
        explicit Only() = default;
    };

public:
    static constexpr const char* NULL_PHRASE = "[null]";

    explicit LanguageManager(Only) {}
    static LanguageManager& instance();
    // The code of the language to speak on a system that prefers these, such as "pt" for "pt-BR".
    static std::string localeFor(const std::vector<std::string>& systemLanguages);

    // Stores the dictionary under its sourceKey, in place of one that is there.
    void addLanguage(const XmlDocument* document, bool makeActive = false);
    void removeLanguage(const std::string& languageKey) { m_languages.erase(languageKey); }
    std::vector<std::string> availableLanguages() const;
    const std::string& activeLanguage() const { return m_activeLanguage; }
    void setActiveLanguage(const std::string& languageKey);
    // Forgets every dictionary.
    void destroy();

    // Argument n, a text or a number, replaces the first "%n". A missing phrase reads NULL_PHRASE, and is logged so
    // that a word our dictionaries lack is found and added.
    template <class... Args>
    std::string getPhrase(std::string_view key, const Args&... args) const {
        return phrase(key, {asText(args)...}, true);
    }
    // The same for a list, which fills nothing in when it holds more than ten.
    std::string getPhraseWithArgsArray(std::string_view key, const std::vector<std::string>& args) const;

private:
    std::string phrase(std::string_view key, const std::vector<std::string>& args, bool fill) const;

    using Dictionary = std::map<std::string, std::string, std::less<>>;

    template <class T>
    static std::string asText(const T& argument) {
        if constexpr (std::is_arithmetic_v<T>)
            return strings::fromNumber(argument);
        else
            return std::string(argument);
    }

    std::map<std::string, Dictionary> m_languages;
    std::string m_activeLanguage;
    bool m_everAdded = false;
};
