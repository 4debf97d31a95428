#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "playtest/gallery/text_check.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextCheckTest : public EngineTest {
protected:
    TextField* text(const std::string& words, Point at) {
        return stage.add<TextField>(words, TextFieldStyle{.size = 20})->at(at.x, at.y);
    }
};

TEST_F(TextCheckTest, NamesTextsOnTextsUnlessSomethingLiesBetweenThem) {
    text("Upper", {100, 100});
    text("Lower", {110, 105});
    text("Apart", {100, 300});
    EXPECT_THAT(playtest::TextCheck("en").faults(), ElementsAre("\"Lower\" lies on \"Upper\""));

    stage.add<Quad>(400, 200)->setPosition(0, 350);
    text("Behind", {100, 400});
    stage.add<Quad>(400, 100)->setPosition(0, 390);
    text("Before", {100, 402});
    EXPECT_THAT(playtest::TextCheck("en").faults(), ElementsAre("\"Lower\" lies on \"Upper\""));
}

TEST_F(TextCheckTest, NamesTextsCutByTheStageOrByAPictureAndThoseTooSmallToRead) {
    text("Edge", {1000, 20});
    text("Gone", {2000, 20});
    stage.add<TextField>("Tiny", TextFieldStyle{.size = 8})->at(100, 600);
    text("Tucked", {300, 500});
    stage.add<Quad>(30, 100)->setPosition(300, 480);
    EXPECT_THAT(playtest::TextCheck("en").faults(),
                ElementsAre("\"Edge\" runs off the stage", "\"Tiny\" is 8 px high", "\"Tucked\" is partly hidden"));
}

// A German game may show what German says too, but not what only English says.
TEST_F(TextCheckTest, InAnotherLanguageNamesWhatOnlyEnglishSays) {
    text("Hallo, Guest", {100, 100});
    text("Hallo, Gast", {100, 200});
    text("Play", {100, 300});
    EXPECT_THAT(playtest::TextCheck("de").faults(),
                ElementsAre("\"Hallo, Guest\" is in English", "\"Play\" is in English"));
    EXPECT_THAT(playtest::TextCheck("en").faults(), IsEmpty());
}

} // namespace
