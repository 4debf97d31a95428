/*
 * Checks how the language manager fills placeholders, merges dictionaries, refuses bad input and
 * picks a locale from the system's languages. The fixture writes small dictionaries as XML text
 * and hands them to the shared LanguageManager instance, which is then asked for phrases by key.
 * The locale test needs no fixture, since localeFor is called without an instance.
 */
#include "engine/xml/xml_document.h"
#include "services/language_manager.h"
#include "support/engine_test.h"

using namespace testing;

namespace {

class LanguageTest : public EngineTest {
protected:
    // Both strings go into the XML as they are, so a test can leave out the source key or repeat
    // an entry.
    void add(const std::string& attributes, const std::string& entries, bool makeActive = true) {
        const XmlDocument file("<LanguageDictionary " + attributes + ">" + entries + "</LanguageDictionary>", "words");
        language.addLanguage(&file, makeActive);
    }

    LanguageManager& language = LanguageManager::instance();
};

} // namespace

TEST_F(LanguageTest, EachArgumentFillsTheFirstOfItsPlaceholders) {
    add("sourceKey='en'", "<Entry key='k' phrase='%0 and %1, %0 '/>");
    EXPECT_EQ(language.getPhrase("k"), "%0 and %1, %0 ");
    EXPECT_EQ(language.getPhrase("k", 1000000, "x", "extra"), "1000000 and x, %0 ");
    // The arguments are applied one after another to the text as it then stands: "%1" fills %0,
    // and "x" takes that inserted %1, which comes before the phrase's own.
    EXPECT_EQ(language.getPhrase("k", "%1", "x"), "x and %1, %0 ");
    // Only a list of more than ten fills nothing in; as many given one by one still do.
    EXPECT_EQ(language.getPhraseWithArgsArray("k", std::vector<std::string>(11, "x")), "%0 and %1, %0 ");
    EXPECT_EQ(language.getPhrase("k", "a", "b", 3, 4, 5, 6, 7, 8, 9, 10, 11), "a and b, %0 ");
}

TEST_F(LanguageTest, ANewDictionaryReplacesTheOldAndAMissingPhraseIsLoggedOnce) {
    add("sourceKey='en'", "<Entry key='old' phrase='a'/>");
    add("sourceKey='en'", "<Entry key='new' phrase='b'/><Entry key='old'/>");
    add("sourceKey='en'", "");
    // The empty third dictionary takes nothing away: "new" still comes from the second, whose
    // "old" without a phrase has displaced the "a" of the first.
    EXPECT_EQ(language.getPhrase("new"), "b");
    EXPECT_EQ(language.getPhrase("old"), "[null]");
    EXPECT_EQ(language.getPhrase("old", 1), "[null]");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"old\"")));
}

TEST_F(LanguageTest, MisuseThrows) {
    const auto throws = [](const char* text) { return ThrowsMessage<std::runtime_error>(HasSubstr(text)); };
    const std::string entry = "<Entry key='k' phrase='a'/>";
    EXPECT_THAT([&] { language.addLanguage(nullptr); }, throws("non-null source xml"));
    EXPECT_THAT([&] { add("", entry); }, throws("is included in the language file"));
    EXPECT_THAT([&] { add("sourceKey=''", entry); }, throws("is not blank"));
    EXPECT_THAT([&] { add("sourceKey='en'", entry + entry); }, throws("Duplicate language entries for [en.k]."));
    add("sourceKey='en'", entry, false);
    EXPECT_THAT([&] { language.getPhrase("k"); }, throws("You must set the active language"));
}

TEST(Language, OnlyTheFirstSystemLanguageCounts) {
    // Region and letter case do not matter, but an unsupported first language gives "en" even with
    // others behind it.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"pt-BR"}, "pt"}, {{"DE"}, "de"}, {{"zh-Hans", "fr"}, "en"}, {{}, "en"}};
    for (const auto& [languages, locale] : cases)
        EXPECT_EQ(LanguageManager::localeFor(languages), locale);
}
