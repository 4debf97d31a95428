/*
 * Parses phrase texts from strings and checks the six translations that come out, or the message
 * and line of the error that a malformed phrase throws.
 */
#include "bake/words/phrases.h"

#include <gmock/gmock.h>

using namespace testing;

// Quotes keep the space after the comma, only the first colon ends the key, and an indented line
// continues the phrase, joined by one space: "e" and "f" become "e f".
TEST(BakePhrases, ReadsLongAndQuotedTranslations) {
    bake::Phrases phrases;
    bake::parsePhrases("a.phrases", "# note\nhello: \"Hello, \" | a: b | c\\nd\n  | e\n  f | g | h\n", phrases);
    EXPECT_THAT(phrases.at("hello").translations, ElementsAre("Hello, ", "a: b", "c\nd", "e f", "g", "h"));
}

TEST(BakePhrases, ABadPhraseStopsTheBakeAtItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"k: a | b | c | d | e", "has 5 translations"},
        {"k: a | b | | d | e | f", "is empty in es"},
        {"k: %0 %1 | %1 %0 | %0 %1 | %0 | %0 %1 | %0 %1", "other placeholders in fr"},
        {"k: %0%0 | %0%0 | %0%0 | %0%0 | %0%0 | %0%0", "repeats a placeholder"},
        {"first: a | b | c | d | e | f", "is already at a.phrases:1"},
        {"k a | b: | c | d | e | f", "expected key:"},
    };
    for (const auto& [line, message] : cases) {
        bake::Phrases phrases;
        const std::string text = std::string("first: a | b | c | d | e | f\n\n") + line;
        EXPECT_THAT([&] { bake::parsePhrases("a.phrases", text, phrases); },
                    ThrowsMessage<bake::Error>(AllOf(StartsWith("a.phrases:3: "), HasSubstr(message))));
    }
}
