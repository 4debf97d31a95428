#pragma once

#include "bake/driver/plan.h"

#include <map>

namespace bake {

/// One visible text, in every language of the game in the order of LanguageDictionary::CODES.
struct Phrase {
    Location source;
    std::vector<std::string> translations;
};
using Phrases = std::map<std::string, Phrase>;

/// Adds the phrases of one source file.
void parsePhrases(const std::string& file, std::string_view text, Phrases& phrases);

/// Those of all ".phrases" files.
Phrases readPhrases(const Plan& plan);

/// Makes the six dictionaries.
void planWords(Plan& plan);

} // namespace bake
