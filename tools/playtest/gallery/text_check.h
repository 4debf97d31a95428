#pragma once

#include <set>
#include <string>
#include <vector>

namespace playtest {

// What a player would find wrong with the texts on the stage as it is now: a text that runs off the stage or past the
// ribbon it is written on, one that lies on another or under a panel, one too small to read, and, in another language,
// a phrase left in English.
class TextCheck {
public:
    // The dictionaries are read from the baked content, for the language that the game speaks.
    explicit TextCheck(const std::string& language);

    // A line a fault, naming the text.
    std::vector<std::string> faults() const;

private:
    bool isEnglishOnly(const std::string& text) const;

    // In upper case: what English says and the game's language does not, anywhere in its dictionary.
    std::set<std::string> m_englishOnly;
};

} // namespace playtest
