/*
 * Checks that structs are read from XML and written back through one mapXml method each, which
 * pairs names with fields and serves both directions. Shelf nests Book in the ways the mapper
 * offers here: as a required child, an optional child, a plain list and a list in a wrapper. The
 * last tests cover string helpers for comma-separated lists and lenient numbers.
 */
#include "engine/strings.h"
#include "engine/xml/xml_mapper.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

// The defaults differ from empty values on purpose: a read that skipped an absent attribute would
// leave a 7 or "unset" behind.
struct Book {
    int pages = 7;
    double since = 7;
    bool lent = true;
    std::string title = "unset";
    std::optional<std::string> note;
    std::vector<std::string> tags;

    void mapXml(XmlMapper& xml) {
        xml.attribute("pages", pages);
        xml.attribute("since", since);
        xml.attribute("lent", lent);
        xml.attribute("title", title);
        xml.attribute("note", note);
        xml.attribute("tags", tags);
    }
    bool operator==(const Book&) const = default;
};

struct Shelf {
    static constexpr const char* XML_NAME = "Shelf";
    Book first;
    std::optional<Book> last;
    std::vector<Book> loose, boxed;

    void mapXml(XmlMapper& xml) {
        xml.child("First", first);
        xml.child("Last", last);
        xml.list("Book", loose);
        // Books in a <Box> element, where the loose ones stand directly in the shelf.
        xml.list("Box", "Book", boxed);
    }
    bool operator==(const Shelf&) const = default;
};

Shelf read(std::string_view text) {
    return readXml<Shelf>(XmlDocument(text, "shelf.xml"));
}

} // namespace

TEST(Xml, AbsentThingsReadAsEmptyWhateverTheFieldHeld) {
    const Shelf shelf = read(R"(<Shelf><Other/><First Pages="3" tags=""/><Box><Any/></Box><!-- <Book/> --></Shelf>)");
    // Names are case-sensitive, so Pages does not fill pages. An empty tags attribute gives one
    // empty item, while an absent one gives none.
    EXPECT_EQ(shelf.first, (Book{0, 0, false, "", std::nullopt, {""}}));
    EXPECT_FALSE(shelf.last);
    EXPECT_THAT(shelf.loose, IsEmpty());
    // Inside the wrapper a child of another name still counts as an item: <Any/> gives one empty
    // book.
    EXPECT_THAT(shelf.boxed, ElementsAre(Field(&Book::tags, IsEmpty())));
}

TEST(Xml, ForgivesAByteOrderMarkAndAMissingBlank) {
    const Shelf shelf = read("\xEF\xBB\xBF<!-- it's > here --><Shelf>"
                             R"(<First pages="184.8"lent='TRUE'title='a>"b"c' tags="x, y,"/></Shelf>)");
    // 184.8 loses its fraction, TRUE counts in capitals, and splitting at commas keeps the blank
    // before y and the empty item after the last comma.
    EXPECT_EQ(shelf.first, (Book{184, 0, true, "a>\"b\"c", std::nullopt, {"x", " y", ""}}));
}

TEST(Xml, WhatIsWrittenReadsBackTheSame) {
    // The number is too large for an int and must be written out in full, without an exponent. The
    // title needs escaping, its line break and tab included.
    const Book book{-3, 1798305764123, true, "<SP a=\"é\">\n&\t", std::nullopt, {"a", "b"}};
    const Shelf shelf{book, book, {book, book}, {book}};
    const std::string text = writeXml(shelf);
    EXPECT_THAT(text, AllOf(StartsWith("<Shelf>"), HasSubstr("\"1798305764123\""), Not(HasSubstr("note"))));
    EXPECT_EQ(read(text), shelf);
}

TEST(Xml, ErrorsNameFileAndLine) {
    // A missing child is reported at the line where its parent opens, here 2, not where it closes.
    const std::pair<const char*, const char*> cases[] = {
        {"", "shelf.xml:1: "},
        {"<Shelf>\n<First/>\n<Book pages=\"", "shelf.xml:3: "},
        {"\n<Shelf>\n</Shelf>", "shelf.xml:2: <Shelf> has no <First>"},
        {"\n\n<html/>", "shelf.xml:3: the root is not <Shelf>"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT(([&, text = text] { read(text); }), ThrowsMessage<XmlError>(StartsWith(message))) << text;
}

TEST(Strings, AListHoldsOnlyWholeItemsWhereATextHoldsAnyPart) {
    struct Case {
        const char* text;
        const char* item;
        bool listed;
        bool contained;
    };
    // An item must fill the whole place between commas, in the same case. An empty text counts as
    // one empty item.
    const Case cases[] = {{"chaseBuck,15,5", "chaseBuck", true, true},
                          {"chaseShereKhan", "chaseShereKhan", true, true},
                          {"babyMowgli2", "babyMowgli", false, true},
                          {"mowgli,x", "Mowgli", false, false},
                          {"a,,b", "", true, true},
                          {"", "", true, true}};
    for (const auto& [text, item, listed, contained] : cases) {
        EXPECT_EQ(strings::lists(text, item), listed) << text << " / " << item;
        EXPECT_EQ(strings::contains(text, item), contained) << text << " / " << item;
    }
}

TEST(Strings, NumbersThatAreNoneReadAsZero) {
    // Fractions are cut towards zero and too large a number stops at INT_MAX. "3,5" gives 0, not
    // 3, as the text must be a number as a whole.
    const std::pair<const char*, int> cases[] = {{" 12 ", 12}, {"-7.9", -7}, {"0xFF", 255}, {"1e99", INT_MAX},
                                                 {"", 0},      {"hop", 0},   {"3,5", 0},    {"nan", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(strings::toInt(text), number) << text;
}
