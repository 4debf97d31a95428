#include "engine/display/image.h"
#include "engine/display/sprite.h"
#include "engine/text/text_field.h"
#include "playtest/gallery/text_check.h"
#include "support/engine_test.h"
#include "ui/text/curved_text.h"

#include <numbers>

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

// A title is written on its ribbon: one that runs past the ribbon's end is cut for the player, whatever lies beside.
TEST_F(TextCheckTest, NamesATitleThatRunsPastItsRibbon) {
    auto* fits = stage.add<Sprite>();
    fits->add<Quad>(300, 40)->setPosition(100, 100);
    fits->add<TextField>("Short", TextFieldStyle{.size = 20})->at(150, 108);
    auto* runsOff = stage.add<Sprite>();
    runsOff->add<Quad>(120, 40)->setPosition(100, 300);
    runsOff->add<TextField>("A title far too long", TextFieldStyle{.size = 20})->at(110, 308);
    EXPECT_THAT(playtest::TextCheck("en").faults(), ElementsAre("\"A title far too long\" leaves its ribbon or panel"));
}

// Curtains from the stage's top to its bottom frame a show; they are not a panel laid over what they reach.
TEST_F(TextCheckTest, APictureFromTheStagesTopToItsBottomHidesNothing) {
    text("Counter", {20, 20});
    stage.add<Quad>(60, stage.size().y)->setPosition(0, 0);
    EXPECT_THAT(playtest::TextCheck("en").faults(), IsEmpty());
}

// Capitals end on the baseline and an arch's letters only drop at its ends: what lies just under either is apart.
TEST_F(TextCheckTest, LettersThatEndAboveATextDoNotLieOnIt) {
    text("LEVEL 1", {100, 100});
    text("Right under", {100, 114});
    text("Dipping", {400, 100});
    text("Just under", {400, 114});
    stage.add<CurvedText>("SUCCESS!", TextFieldStyle{.size = 60}, 1400, -10, 10)->setPosition(200, 300);
    text("UNDER THE MIDDLE", {230, 372});
    EXPECT_THAT(playtest::TextCheck("en").faults(), ElementsAre("\"Just under\" lies on \"Dipping\""));
}

// Beneath a popup's dark backdrop the screen behind is out of play, and the popup's texts may lie over its texts.
TEST_F(TextCheckTest, TextsBeneathADimmedStageAreOutOfPlay) {
    text("Behind", {100, 100});
    stage.add<Quad>(stage.size().x, stage.size().y)->alpha = 0.8;
    text("Popup title", {105, 104});
    EXPECT_THAT(playtest::TextCheck("en").faults(), IsEmpty());
}

// A picture turned on the stage covers its own square, not the upright box around it; a light added over a text hides
// nothing.
TEST_F(TextCheckTest, OnlyWhatAPictureDrawsOverATextHidesIt) {
    // In the empty corner of the upright box around a square turned on its point.
    text("Corner", {225, 56});
    auto* turned = stage.add<Quad>(100, 100);
    turned->setPosition(300, 60);
    turned->rotation = std::numbers::pi / 4;
    text("Lit", {500, 300});
    auto* light = stage.add<Quad>(20, 40);
    light->setPosition(490, 290);
    light->blendMode = BlendMode::ADD;
    EXPECT_THAT(playtest::TextCheck("en").faults(), IsEmpty());
    turned->rotation = 0;
    turned->setPosition(250, 60);
    EXPECT_THAT(playtest::TextCheck("en").faults(), ElementsAre("\"Corner\" is partly hidden"));
}

// A frame whose drawing sits low in it, clear above, hides only what its drawing reaches.
TEST_F(TextCheckTest, AFramesClearMarginHidesNothing) {
    text("Name", {100, 100});
    const Texture lowInItsFrame(nullptr, {0, 0, 60, 30}, {0, 30, 60, 30}, {60, 60});
    auto* heart = stage.add<Image>(lowInItsFrame);
    heart->setPosition(110, 100);
    EXPECT_THAT(playtest::TextCheck("en").faults(), IsEmpty());
    heart->setPosition(110, 80);
    EXPECT_THAT(playtest::TextCheck("en").faults(), ElementsAre("\"Name\" is partly hidden"));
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
