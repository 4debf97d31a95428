/*
 * Reads the ".phrases" sources into one map and writes a dictionary for each language from it. A
 * phrase is decoded and checked before it enters the map, which is why planWords can index its
 * translations by language without a test. The map is sorted by key, so the order of the sources
 * does not affect the order of the entries.
 */
#include "bake/words/phrases.h"

#include "bake/driver/files.h"
#include "bake/statements.h"
#include "engine/strings.h"
#include "engine/xml/xml_mapper.h"
#include "models/language_dictionary.h"

#include <algorithm>
#include <cctype>
#include <fmt/core.h>

namespace bake {
namespace {

constexpr auto& CODES = LanguageDictionary::CODES;

// The quotes let a text keep spaces at its ends, because trimming happens before they are removed.
// The size test stops a single quote from serving as both the opening and the closing one.
std::string decode(std::string_view written) {
    written = strings::trim(written);
    if (written.size() >= 2 && written.starts_with('"') && written.ends_with('"'))
        written = written.substr(1, written.size() - 2);
    std::string text(written);
    for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

/// The digits of a text's placeholders, sorted.
std::string placeholdersOf(std::string_view text) {
    std::string digits;
    // "%2 of %1" gives "12" after sorting, so a translation may put its placeholders in another
    // order. Only one digit is read after each percent sign.
    for (size_t at = 1; at < text.size(); ++at)
        if (text[at - 1] == '%' && std::isdigit(static_cast<unsigned char>(text[at])))
            digits += text[at];
    std::ranges::sort(digits);
    return digits;
}

void check(const std::string& key, const Phrase& phrase) {
    const auto fail = [&](const std::string& message) { throw Error(phrase.source, '"' + key + "\" " + message); };
    // Has to come first: the code below takes the front translation and indexes the others by
    // language.
    if (phrase.translations.size() != std::size(CODES))
        fail(fmt::format("has {} translations; it needs en | de | es | fr | it | pt", phrase.translations.size()));

    const std::string placeholders = placeholdersOf(phrase.translations.front());
    // Sorting has put equal digits side by side, so "%1 and %1" shows up as "11".
    if (std::ranges::adjacent_find(placeholders) != placeholders.end())
        fail("repeats a placeholder, but only the first is ever filled");
    for (size_t language = 0; language < std::size(CODES); ++language) {
        if (phrase.translations[language].empty())
            fail(fmt::format("is empty in {}", CODES[language]));
        if (placeholdersOf(phrase.translations[language]) != placeholders)
            fail(fmt::format("has other placeholders in {} than in en", CODES[language]));
    }
}

} // namespace

void parsePhrases(const std::string& file, std::string_view text, Phrases& phrases) {
    for (const Statement& entry : statementsOf(file, text)) {
        // The key ends at the first colon, space or bar, and only a colon is accepted there. "my
        // key: ..." therefore fails at its space, while colons inside the texts do no harm.
        const size_t colon = entry.text.find_first_of(": |");
        if (colon == 0 || colon == entry.text.npos || entry.text[colon] != ':')
            throw Error(entry.source, "expected key: en | de | es | fr | it | pt");
        const std::string key = entry.text.substr(0, colon);

        Phrase phrase{entry.source};
        for (const std::string& written : strings::split(entry.text.substr(colon + 1), '|'))
            phrase.translations.push_back(decode(written));
        check(key, phrase);
        // The phrase may be moved from even when the key is already known, so the error takes its
        // locations from the entry and from the phrase in the map.
        if (const auto [known, added] = phrases.emplace(key, std::move(phrase)); !added)
            throw Error(entry.source, fmt::format("\"{}\" is already at {}", key, known->second.source.text()));
    }
}

Phrases readPhrases(const Plan& plan) {
    Phrases phrases;
    for (const std::string& file : plan.sources(".phrases"))
        parsePhrases(file, readFile(file), phrases);
    return phrases;
}

void planWords(Plan& plan) {
    const Phrases phrases = readPhrases(plan);
    for (size_t language = 0; language < std::size(CODES); ++language) {
        // The game holds one dictionary at a time, always under "en"; the file that it adds decides the language.
        LanguageDictionary dictionary{CODES[0]};
        for (const auto& [key, phrase] : phrases)
            dictionary.entries.push_back({key, phrase.translations[language]});
        // The code fills both places in the path, as in language/de/language_de.xml.
        plan.addFile({plan.contentFolder()},
                     fmt::format("package_common/language/{0}/language_{0}.xml", CODES[language]),
                     writeXml(dictionary));
    }
}

} // namespace bake
