/*
 * Checks how text is broken into lines, shrunk, aligned and measured, how names are cut to a box,
 * and how UTF-8 text and numbers are handled, all on returned values without a stage or a
 * screenshot. wrappedAfter sizes a box by measuring a phrase in the same style, so the expected
 * breaks need no font widths written down, and linesOf turns the placed glyphs back into strings
 * to compare. The name tests lay the cut text out again to prove that it fits.
 */
#include "engine/text/number_format.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"

#include <gmock/gmock.h>

#include <map>

using testing::ElementsAre;

namespace {

const TextFieldStyle STYLE{.size = 20};

// Without their blanks.
std::vector<std::string> linesOf(const TextLayout& layout) {
    // Keyed by the pen's height, so lines come out from top to bottom. The glyphs of a line must
    // share exactly the same y, and a line without glyphs gets no entry.
    std::map<double, std::u32string> byBaseline;
    for (const PlacedGlyph& glyph : layout.glyphs)
        byBaseline[glyph.pen.y] += glyph.character;
    std::vector<std::string> lines;
    lines.reserve(byBaseline.size());
    for (const auto& [baseline, line] : byBaseline)
        lines.push_back(utf8::encode(line));
    return lines;
}

// The box is 5 wider than the measured phrase, which leaves some slack for it. The height stays 0
// for AutoSize::VERTICAL to settle.
TextLayout wrappedAfter(std::string_view fitting, std::string_view text, HAlign align = HAlign::LEFT) {
    return layOutText(
        text, STYLE, {.size = {measureText(fitting, STYLE).x + 5, 0}, .hAlign = align, .autoSize = AutoSize::VERTICAL});
}

} // namespace

TEST(TextLayout, BreaksLinesWhereAReaderWould) {
    EXPECT_THAT(linesOf(wrappedAfter("down the", "down the hole")), ElementsAre("downthe", "hole"));
    EXPECT_THAT(linesOf(wrappedAfter("down the", "a\nb")), ElementsAre("a", "b"));
    // A line may also break after a hyphen, which stays at the end of the upper line.
    EXPECT_THAT(linesOf(wrappedAfter("a looking-", "a looking-glass")), ElementsAre("alooking-", "glass"));
    // "bien joué" alone would fit, but the blank before the exclamation mark is no place to break,
    // so the word moves down with its mark.
    EXPECT_THAT(linesOf(wrappedAfter("bien joué", "bien joué !")), ElementsAre("bien", "joué!"));
    // The empty middle line has no glyphs, so linesOf would show two lines; only lineCount can
    // tell that there are three.
    EXPECT_EQ(wrappedAfter("down the", "a\n\nb").lineCount, 3);
    // Filling the first line first would give "off with her" and a lone "head". Centred text is
    // expected in lines of more even length.
    EXPECT_THAT(linesOf(wrappedAfter("off with her", "off with her head", HAlign::CENTER)),
                ElementsAre("offwith", "herhead"));
}

TEST(TextLayout, ShrinksRatherThanCutsOffOrBreaksAWord) {
    // A single word has nowhere to break, so it must shrink to the width of 80. The lower bound of
    // 72 catches shrinking much further than needed.
    const TextLayout word = layOutText("Buchstabenjongleur", STYLE, {.size = {80, 200}});
    EXPECT_EQ(word.lineCount, 1);
    EXPECT_THAT(word.bounds.width, testing::AllOf(testing::Gt(72), testing::Le(80)));

    const TextLayout speech = layOutText("Oh dear! Oh dear! I shall be too late for tea!", STYLE, {.size = {120, 44}});
    EXPECT_GT(speech.lineCount, 1);
    EXPECT_LT(speech.fontSize, STYLE.size);
    // Pens are relative to the text's bounds, so the corner of the bounds is added to compare them
    // with the box.
    for (const PlacedGlyph& glyph : speech.glyphs)
        EXPECT_TRUE(Rect(0, 0, 120, 44).contains(glyph.pen + Point{speech.bounds.x, speech.bounds.y}));

    // Even a default box drops no letter: six glyphs for "no room", as the blank has none.
    EXPECT_EQ(layOutText("no room", STYLE, {}).glyphs.size(), 6U);
}

TEST(TextLayout, KeepsItsSizeInABoxThatWasMeasuredForIt) {
    const Point measured = layOutText("Tap to Continue", STYLE, {.autoSize = AutoSize::BOTH}).boxSize;
    // The second box is only as high as the font size, 20, and even that must neither shrink the
    // text nor wrap it.
    for (const Point box : {measured, Point{measured.x, STYLE.size}}) {
        const TextLayout layout = layOutText("Tap to Continue", STYLE, {.size = box});
        EXPECT_EQ(layout.fontSize, STYLE.size);
        EXPECT_EQ(layout.lineCount, 1);
    }
}

TEST(TextLayout, AlignsSpacesAndKerns) {
    const auto boundsAt = [](HAlign across, VAlign down) {
        return layOutText("Oz", STYLE, {{200, 100}, across, down}).bounds;
    };
    EXPECT_NEAR(boundsAt(HAlign::LEFT, VAlign::TOP).x, 0, 2);
    EXPECT_NEAR(distance(boundsAt(HAlign::CENTER, VAlign::CENTER).center(), {100, 50}), 0, 0.01);
    EXPECT_NEAR(boundsAt(HAlign::RIGHT, VAlign::BOTTOM).right(), 200, 2.01);
    EXPECT_NEAR(boundsAt(HAlign::RIGHT, VAlign::BOTTOM).bottom(), 100, 0.01);

    // Spacing counts between neighbours only: "abc" has two gaps of 1.5, which add 3 to the width,
    // and two lines have one gap, which adds -4 to the height.
    const Point added = measureText("abc\nd", STYLE.withSpacing(1.5, -4)) - measureText("abc\nd", STYLE);
    EXPECT_NEAR(distance(added, {3, -4}), 0, 0.01);
    EXPECT_LT(measureText("AV", STYLE).x, measureText("A", STYLE).x + measureText("V", STYLE).x - 0.1);
}

TEST(Utf8, WorksByCharacter) {
    EXPECT_EQ(utf8::upper("Größe, ação"), "GRÖSSE, AÇÃO");
    EXPECT_EQ(utf8::lower("ÉLÈVE"), "élève");
    EXPECT_EQ(utf8::substring("¡Olé!", 2, 2), "lé");
    EXPECT_EQ(utf8::substring("Olé", 9, 2), "");
    // The lone lead byte at the end becomes one replacement character instead of being dropped.
    EXPECT_THAT(utf8::characters("ü\xC3"), ElementsAre("ü", "\uFFFD"));
}

// A name from outside, however long or however many accents it stacks, is cut to what a cell can show.
TEST(Utf8, AShortenedTextCountsWhatAReaderSeesAsOneCharacter) {
    std::string stacked;
    for (int letter = 0; letter < 30; ++letter) {
        stacked += "Z";
        for (int mark = 0; mark < 12; ++mark)
            stacked += "\u0301";
    }
    // The limits are four characters and two marks on each. The ellipsis comes on top of the four,
    // and a thumb with its skin tone counts as one, so the last text has six and loses two.
    const std::pair<std::string, std::string> cases[] = {
        {"Zoe\u0308", "Zoe\u0308"},
        {"Annabelle", "Anna\u2026"},
        {"Ann", "Ann"},
        {stacked, "Z\u0301\u0301Z\u0301\u0301Z\u0301\u0301Z\u0301\u0301\u2026"},
        {"\U0001F44D\U0001F3FD\U0001F44D\U0001F3FDx\U0001F44D\U0001F3FDxx",
         "\U0001F44D\U0001F3FD\U0001F44D\U0001F3FDx\U0001F44D\U0001F3FD\u2026"},
    };
    for (const auto& [text, shortened] : cases)
        EXPECT_EQ(utf8::shortened(text, 4, 2), shortened) << text;
}

// A name that would shrink below the smallest size is cut to the longest start that fits its box at that size.
TEST(TextLayout, ANameIsCutToWhatItsBoxHoldsAtTheSmallestSize) {
    const TextBox box{.size = {135, 24}};
    constexpr double SMALLEST = 12;
    const auto sendTo = [](const std::string& name) { return "Send to " + name + "!"; };
    EXPECT_EQ(cutNameToFit("ANN", STYLE, box, SMALLEST), "ANN");
    EXPECT_EQ(cutNameToFit("Ann", sendTo, STYLE, box, SMALLEST), "Send to Ann!");
    // Whole when it fits by shrinking no further than that.
    const std::string shrinks = "WWWWWWWWWW";
    // These two make sure of the premise: the name has to shrink, yet not below the smallest size.
    // Otherwise the check after them would show nothing.
    ASSERT_LT(layOutText(shrinks, STYLE, box).fontSize, STYLE.size);
    ASSERT_GE(layOutText(shrinks, STYLE, box).fontSize, SMALLEST);
    EXPECT_EQ(cutNameToFit(shrinks, STYLE, box, SMALLEST), shrinks);

    // The second name starts with narrow letters and goes on with wide ones, so a cut guessed from
    // an average letter width would miss.
    for (const std::string& name : {std::string(3000, 'W'), std::string(40, 'i') + std::string(3000, 'W')}) {
        const std::string cut = cutNameToFit(name, STYLE, box, SMALLEST);
        ASSERT_TRUE(cut.ends_with("\u2026")) << cut;
        EXPECT_GE(layOutText(cut, STYLE, box).fontSize, SMALLEST) << cut;
        // One letter more would not have fitted.
        const std::string longer = utf8::shortened(name, utf8::length(cut), 2);
        // The length of the cut counts its ellipsis, so shortening to that number keeps one letter
        // more: with 9 letters and the ellipsis it is 10.
        EXPECT_LT(layOutText(longer, STYLE, box).fontSize, SMALLEST) << longer;
        EXPECT_TRUE(name.starts_with(cut.substr(0, cut.size() - std::string("\u2026").size()))) << cut;
    }
    // The line around the name stays whole.
    const std::string line = cutNameToFit(std::string(3000, 'W'), sendTo, STYLE, box, SMALLEST);
    EXPECT_TRUE(line.starts_with("Send to W")) << line;
    EXPECT_TRUE(line.ends_with("W\u2026!")) << line;
    EXPECT_GE(layOutText(line, STYLE, box).fontSize, SMALLEST) << line;
    // Stacked accents are kept to two a letter.
    EXPECT_EQ(cutNameToFit("Zo\u0301\u0301\u0301\u0301e", STYLE, box, SMALLEST), "Zo\u0301\u0301e");
}

TEST(NumberFormat, GroupsThousandsAndPadsTimes) {
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {950, "950"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-100, "-100"}, {-100000, "-100,000"}};
    // In -100 the sign must not count as a digit, or a comma would follow it.
    for (const auto& [number, text] : cases)
        EXPECT_EQ(formatThousands(number), text);
    EXPECT_EQ(formatMinutesAndSeconds(59), "00:59");
    // Minutes are padded to two digits but never carried into hours: 6000 / 60 is 100.
    EXPECT_EQ(formatMinutesAndSeconds(6000), "100:00");
}

// The debug panel's labels are laid out to the widths of the plain face they name, given here in 2048ths of the size;
// measures come in thousandths, hinted, so within two of those.
TEST(TextLayout, APlainLabelTakesTheWidthsOfThePlainFaceItNames) {
    Typeface& plain = Typeface::named(FONT_ARIAL);
    // Advances are for a size of 1: 1706 / 2048 is about 0.833.
    for (const auto& [character, width] :
         {std::pair{U'M', 1706}, {U'W', 1933}, {U'a', 1139}, {U'i', 455}, {U'0', 1139}})
        EXPECT_NEAR(plain.advance(character), width / 2048.0, 0.002) << utf8::encode(std::u32string(1, character));
    EXPECT_NE(&plain, &Typeface::named(FONT_CINNAMON));
}
