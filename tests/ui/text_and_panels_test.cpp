/*
 * Checks how text and panels are laid out by reading the positions of their pieces. The curved
 * captions are measured against the length of their arch, radius * angle * PI / 180, and the
 * wrapped texts by the coordinates of single letters. The panel tests read the cuts: four
 * positions per axis that bound the first corner, the middle and the last corner. No time has to
 * pass, because the pieces are in place as soon as an object is made or resized.
 */
#include "engine/text/text_field.h"
#include "engine/text/utf8.h"
#include "engine/textures/shapes.h"
#include "support/engine_test.h"
#include "ui/text/curved_text.h"
#include "ui/text/text_field_effect.h"
#include "ui/widgets/scale9_image.h"

using TextAndPanels = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A caption too long for its arch keeps its size, and its letters overlap. An empty text leaves the letters there.
TEST_F(TextAndPanels, ACurvedCaptionFillsItsArchWhateverItsLength) {
    // From -8 to 8 degrees on a radius of 1400, about 391 long.
    const double arch = 1400 * 16 * PI / 180;
    for (const char* caption : {"GAME PAUSED", "SCHLIESSE DIESES SCHWIERIGE ZIEL AB"}) {
        auto* text = stage.add<CurvedText>(caption, TextFieldStyle{.size = 40}, 1400, -8, 8);
        EXPECT_NEAR(text->width(), arch, 20) << caption;
        EXPECT_NEAR(distance({text->bounds().x, text->bounds().y}, {}), 0, 1e-6);
        // The letters hang in a sprite that is the caption's first child, one text field for each
        // character.
        const auto* holder = dynamic_cast<const Sprite*>(text->children().front());
        const auto* letter = dynamic_cast<const TextField*>(holder->children().front());
        EXPECT_EQ(letter->style().size, 40) << caption;

        text->setText("");
        // Counted in characters and not in bytes, as the holder has one child for each character.
        EXPECT_EQ(holder->children().size(), utf8::characters(caption).size());
    }
}

TEST_F(TextAndPanels, ALongTitleTakesTheLargestSizeWhoseLettersStandApart) {
    const TextFieldStyle style{.size = 40};
    // The 9 passed to fitted() is the angle to either side, hence 18 degrees here, about 456 long.
    const double arch = 1450 * 18 * PI / 180;
    const std::string title = "LES CONSEILS DE LA CHENILLE - 4";
    const TextFieldStyle fitted = CurvedText::fitted(title, style, 1450, 9);
    EXPECT_LT(fitted.size, 40);
    EXPECT_LE(CurvedText::lettersWidth(title, fitted), arch);
    // One size more would no longer fit, which shows that the result is the largest and not just
    // small enough.
    EXPECT_GT(CurvedText::lettersWidth(title, fitted.withSize(fitted.size + 1)), arch);
    EXPECT_EQ(CurvedText::fitted("LE CYCLONE - 1", style, 1450, 9).size, 40);
}

TEST_F(TextAndPanels, AWordOfSingleLettersMovesWholeToTheNextLine) {
    const auto& letters = stage.add<TextFieldEffect>(200, "BETTER LUCK", TextFieldStyle{.size = 30})->characters();
    // Indexes 0 to 5 are BETTER, 6 is the space and 7 to 10 are LUCK.
    EXPECT_EQ(letters[5]->y, 0);
    EXPECT_EQ(letters[7]->x, 0);
    EXPECT_GT(letters[7]->y, 0);
    EXPECT_EQ(letters[10]->y, letters[7]->y);

    // A single word has no place to break and stays on the first line, even in a width of 60.
    EXPECT_EQ(stage.add<TextFieldEffect>(60, "MISCHEN", TextFieldStyle{.size = 30})->characters().back()->y, 0);
}

TEST_F(TextAndPanels, APanelStretchesItsMiddleAndSqueezesItsCornersOnlyIfItMust) {
    auto* panel = stage.add<Scale9Image>(roundedRectTexture(100, 60, 0), Rect{30, 10, 40, 20}, 120, 20);
    // Corners keep their 30 and the middle grows from 40 to 60. In height the corners need 10 + 30
    // = 40 but get 20, so they are halved to 5 and 15 and the middle vanishes.
    EXPECT_THAT(panel->columns(), ElementsAre(0, 30, 90, 120));
    EXPECT_THAT(panel->rows(), ElementsAre(0, 5, 5, 20));

    panel->setScale(2);
    // Width counts the scale: 200 at scale 2 is 100 in the panel's own units, which the cuts are
    // given in.
    panel->setWidth(200);
    EXPECT_EQ(panel->width(), 200);
    EXPECT_THAT(panel->columns(), ElementsAre(0, 30, 70, 100));
    // The width it already has is not laid out again, though the scale has changed since.
    panel->setScale(1);
    panel->setWidth(200);
    EXPECT_EQ(panel->width(), 200);
    EXPECT_EQ(panel->bounds().width, 100);
    EXPECT_THAT(panel->columns(), ElementsAre(0, 30, 70, 100));
    EXPECT_THAT(takeErrors(), IsEmpty());

    // 30 + 70 reaches the texture's right edge and leaves no right corner, which is reported as an
    // error.
    stage.add<Scale9Image>(roundedRectTexture(100, 60, 0), Rect{30, 10, 70, 20});
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("100x60 does not reach past its centre (30, 10, 70, 20)")));
}

// Texture 100 x 60 cut at (30, 10, 40, 20): the corners are 60 wide and 40 high together.
TEST_F(TextAndPanels, APanelBelowItsCornersSqueezesThemOrKeepsThemWhole) {
    struct Case {
        bool scaleIfSmaller;
        double width, height;
        Scale9Image::Cuts columns, rows;
    };
    for (const Case& c :
         {Case{true, 30, 20, {0, 15, 15, 30}, {0, 5, 5, 20}}, Case{false, 30, 20, {0, 30, 30, 60}, {0, 10, 10, 40}},
          Case{false, 60, 40, {0, 30, 30, 60}, {0, 10, 10, 40}},
          Case{false, 120, 50, {0, 30, 90, 120}, {0, 10, 20, 50}}}) {
        auto* panel = stage.add<Scale9Image>(roundedRectTexture(100, 60, 0), Rect{30, 10, 40, 20});
        panel->setScaleIfSmaller(c.scaleIfSmaller);
        panel->setSize(c.width, c.height);
        // width() gives back the size asked for, while the bounds show what the corners really
        // take: 30 against 60 in the second case.
        EXPECT_EQ(panel->width(), c.width);
        EXPECT_EQ(panel->columns(), c.columns) << c.scaleIfSmaller << " " << c.width;
        EXPECT_EQ(panel->rows(), c.rows) << c.scaleIfSmaller << " " << c.height;
        EXPECT_EQ(panel->bounds().width, c.columns.back());
    }

    // Switching it over leaves the pieces where they are until the size changes.
    auto* panel = stage.add<Scale9Image>(roundedRectTexture(100, 60, 0), Rect{30, 10, 40, 20}, 30, 20);
    panel->setScaleIfSmaller(false);
    EXPECT_THAT(panel->columns(), ElementsAre(0, 15, 15, 30));
    // Must differ from 30, as an unchanged width is not laid out again. Only the columns follow
    // the new setting; the rows stay squeezed until the height changes.
    panel->setWidth(31);
    EXPECT_THAT(panel->columns(), ElementsAre(0, 30, 30, 60));
    EXPECT_THAT(panel->rows(), ElementsAre(0, 5, 5, 20));
}
