#include "engine/text/text_atlas.h"
#include "engine/text/text_field.h"
#include "engine/text/text_input.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace {

constexpr Color RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;
constexpr Color CLEAR = 0x123456;

// Down the middle of a red square that covers 20 to 40 of 60 pixels.
Color filteredColorAt(const Filters& filters, int y) {
    platform::Bitmap bitmap{60, 60, std::vector<uint8_t>(60 * 60 * 4)};
    for (size_t row = 20; row < 40; ++row)
        for (size_t column = 20; column < 40; ++column)
            bitmap.pixels[4 * (row * 60 + column)] = bitmap.pixels[4 * (row * 60 + column) + 3] = 255;
    applyFilters(bitmap, filters, 2);
    return bitmap.pixels[4 * (y * 60 + 30) + 3] == 0 ? CLEAR : colorAt(bitmap, 30, y);
}

// Around the pixels that are more than half red.
Rect redArea(const platform::Bitmap& shot, const Rect& within) {
    std::optional<Rect> area;
    for (int y = static_cast<int>(within.y); y < within.bottom(); ++y)
        for (int x = static_cast<int>(within.x); x < within.right(); ++x)
            if (colorAt(shot, x, y) > 0x800000)
                area = area.value_or(Rect{x, y, 1, 1}).united({x, y, 1, 1});
    return area.value_or(Rect{});
}

class TextDrawing : public EngineTest {
protected:
    const TextFieldStyle style{.size = 40, .color = RED};
};

} // namespace

TEST(BitmapFilters, PaintWhereTheirKindSays) {
    const DropShadowFilter shadow{2, 90, BLUE, 1, 0, 0};
    const std::vector<GradientStop> stops{{GREEN, 1, 0}, {GREEN, 0, 127}, {BLUE, 0, 129}, {BLUE, 1, 255}};
    const struct {
        const char* name;
        Filters filters;
        // Above the square, at its top, in its middle, at its bottom and below it.
        std::array<Color, 5> colors;
    } cases[] = {
        {"shadow", {shadow}, {CLEAR, RED, RED, RED, BLUE}},
        {"inner shadow", {DropShadowFilter{2, 90, BLUE, 1, 0, 0, 1, 1, true}}, {CLEAR, BLUE, RED, RED, CLEAR}},
        {"glow", {GlowFilter{GREEN, 1, 4, 4, 20}}, {GREEN, RED, RED, RED, GREEN}},
        {"knockout", {GlowFilter{GREEN, 1, 4, 4, 20, 1, false, true}}, {GREEN, CLEAR, CLEAR, CLEAR, GREEN}},
        {"bevel", {BevelFilter{2, 90, GREEN, 1, BLUE, 1, 0, 0, 2}}, {CLEAR, GREEN, RED, BLUE, CLEAR}},
        {"gradient glow", {GradientGlowFilter{2, 90, stops, 0, 0}}, {CLEAR, GREEN, BLUE, BLUE, CLEAR}},
        {"gradient bevel", {GradientBevelFilter{2, 90, stops, 0, 0, 2}}, {CLEAR, BLUE, RED, GREEN, CLEAR}},
        {"in order", {shadow, BevelFilter{2, 90, GREEN, 1, WHITE, 1, 0, 0, 2}}, {CLEAR, GREEN, RED, RED, WHITE}},
    };
    constexpr int ROWS[] = {18, 21, 30, 38, 41};
    for (const auto& [name, filters, colors] : cases)
        for (size_t i = 0; i < colors.size(); ++i)
            EXPECT_EQ(filteredColorAt(filters, ROWS[i]), colors[i]) << name << ", row " << ROWS[i];
}

TEST(GlyphRun, LeavesRoomForAccentsAndFiltersAtEveryScale) {
    const TextFieldStyle style{.size = 30,
                               .nativeFilters = {GlowFilter{.strength = 10}, DropShadowFilter{.quality = 2}}};
    for (const double scale : {0.5, 1.0, 2.7}) {
        const platform::Bitmap bitmap =
            GlyphRun{layOutText("jÅÇgf", style, {.autoSize = AutoSize::BOTH}).glyphs, style, scale}.rasterize();
        int inside = 0, onTheRim = 0;
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const bool rim = x == 0 || y == 0 || x == bitmap.width - 1 || y == bitmap.height - 1;
                (rim ? onTheRim : inside) += bitmap.pixels[4 * (y * bitmap.width + x) + 3] > 8;
            }
        }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(onTheRim, 0) << scale;
    }
}

TEST_F(TextDrawing, ManyTextsAreOneDrawCallAndEachStandsInItsBox) {
    for (int i = 0; i < 12; ++i)
        stage.add<TextField>(200, 60, "H" + std::to_string(i) + "H", style)->at(100, 60 * i);
    const platform::Bitmap shot = runtime().screenshot();
    for (const DisplayObject* field : stage.children())
        EXPECT_LT(distance(redArea(shot, field->bounds()).center(), field->bounds().center()), 1.6);
    runtime().redrawWhole();
    EXPECT_EQ(runtime().draw(), 1);
}

TEST_F(TextDrawing, APageHoldsTheRowsItsTextsTakeAndGrowsWithoutChangingWhatItShows) {
    const platform::Renderer& renderer = machine.window().renderer();
    const auto pixelsOf = [](const platform::Bitmap& shot, const Rect& box) {
        std::vector<Color> colors;
        for (int y = static_cast<int>(box.y); y < box.bottom(); ++y)
            for (int x = static_cast<int>(box.x); x < box.right(); ++x)
                colors.push_back(colorAt(shot, x, y));
        return colors;
    };
    runtime().screenshot();
    const long withoutTexts = renderer.textureBytes();

    TextField* first = stage.add<TextField>(200, 60, "H1", style);
    const platform::Bitmap before = runtime().screenshot();
    // One shelf, shorter than the fewest rows a page's texture has.
    EXPECT_EQ(renderer.textureBytes() - withoutTexts, 4L * 1024 * 64);

    // Drawn in the frame that packs them, after the first on the same page.
    std::vector<TextField*> tall;
    for (int i = 0; i < 2; ++i)
        tall.push_back(stage.add<TextField>(400, 220, "H" + std::to_string(i), style.withSize(150)));
    tall[0]->at(0, 200);
    tall[1]->at(500, 200);
    const long uploadsBefore = renderer.tally().uploads;
    const platform::Bitmap after = runtime().screenshot();
    // The taller texture's four bands of clear rows and the two new texts: what the page held is copied, not drawn
    // again.
    EXPECT_EQ(renderer.tally().uploads - uploadsBefore, 4 + 2);
    // The shorter of them goes beside the taller, rather than on a shelf of its own below: they reach below the 128th
    // row.
    EXPECT_EQ(renderer.textureBytes() - withoutTexts, 4L * 1024 * 256);
    EXPECT_EQ(pixelsOf(after, first->bounds()), pixelsOf(before, first->bounds()));
    for (const TextField* field : tall)
        EXPECT_LT(distance(redArea(after, field->bounds()).center(), field->bounds().center()), 1.6);
    runtime().redrawWhole();
    EXPECT_EQ(runtime().draw(), 1);
}

std::vector<Color> pixelsIn(Runtime& runtime, TextField* field) {
    const platform::Bitmap shot = runtime.screenshot();
    std::vector<Color> colors;
    const Rect box = field->bounds();
    for (int y = static_cast<int>(box.y); y < box.bottom(); ++y)
        for (int x = static_cast<int>(box.x); x < box.right(); ++x)
            colors.push_back(colorAt(shot, x, y));
    return colors;
}

// Those with a channel more than 1 apart.
int pixelsApart(const std::vector<Color>& some, const std::vector<Color>& others) {
    int apart = 0;
    for (size_t i = 0; i < some.size(); ++i)
        for (const int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((some[i] >> shift) & 255) - static_cast<int>((others[i] >> shift) & 255)) >
                1) {
                ++apart;
                break;
            }
    return apart;
}

TEST_F(TextDrawing, AScoreThatKeepsChangingTakesThePlacesOfTheNumbersGone) {
    const platform::Renderer& renderer = machine.window().renderer();
    runtime().screenshot();
    const long withoutTexts = renderer.textureBytes();

    TextField* label = stage.add<TextField>(200, 60, "Score", style);
    TextField* score = stage.add<TextField>(300, 60, "", style);
    score->at(50, 100);
    // Turned a little, so that smooth sampling reads the texels beside its edges too.
    score->rotation = 0.12;
    const auto rest = [&](const std::string& text) {
        score->setText(text);
        for (int i = 0; i < 8; ++i)
            runtime().draw();
        return pixelsIn(runtime(), score);
    };
    const std::vector<Color> labelBefore = pixelsIn(runtime(), label);
    const std::vector<Color> first = rest("10000");
    // A hundred numbers at rest, a few to each width of place, each shown and gone.
    for (int points = 10001; points < 10300; points += 3)
        rest(std::to_string(points * 7));

    // Still the one shelf: without reuse these would fill the page.
    EXPECT_EQ(renderer.textureBytes() - withoutTexts, 4L * 1024 * 64);
    // Long forgotten, it comes back in a place that others have had: with their pixels cleared around it.
    // Where on the page a text lies may round its smooth sampling otherwise, by 1 at most; what was beside it before
    // would show by much more.
    EXPECT_EQ(pixelsApart(rest("10000"), first), 0);
    EXPECT_EQ(pixelsIn(runtime(), label), labelBefore);
}

TEST_F(TextDrawing, ACountingNumberLooksAsItDoesAtRestAndNeedsNoNewPages) {
    TextField* score = stage.add<TextField>(600, 200, "", style.withSize(150));
    stage.add<TextField>(100, 50, "Score", style)->at(700, 0);
    for (int points = 10000; points <= 10120; ++points) {
        score->setText(std::to_string(points));
        runtime().redrawWhole();
        ASSERT_EQ(runtime().draw(), 1);
    }
    const Rect counting = redArea(runtime().screenshot(), score->bounds());
    for (int i = 0; i < 10; ++i)
        runtime().draw();
    const Rect resting = redArea(runtime().screenshot(), score->bounds());
    EXPECT_GT(resting.width, 300);
    EXPECT_NEAR(counting.x, resting.x, 1);
    EXPECT_NEAR(counting.width, resting.width, 1);
    EXPECT_EQ(counting.y, resting.y);
}

TEST_F(TextDrawing, AMagnifiedTextIsSharpOnceItRests) {
    TextField* field = stage.add<TextField>("H", style);
    field->setScale(2.5);
    const auto blurredPixels = [&] {
        const platform::Bitmap shot = runtime().screenshot();
        int count = 0;
        for (int y = 0; y < field->height(); ++y)
            for (int x = 0; x < field->width(); ++x)
                count += colorAt(shot, x, y) > 0x200000 && colorAt(shot, x, y) < 0xE00000;
        return count;
    };
    const int whileMoving = blurredPixels();
    for (int i = 0; i < 10; ++i)
        runtime().draw();
    EXPECT_LT(blurredPixels(), whileMoving * 2 / 3);
}

TEST(TextAtlas, LetsGoOfOldPagesThatNothingShows) {
    TextAtlas atlas;
    const auto run = [](int i) { return GlyphRun{{{'W', {}}}, {.size = 300, .color = static_cast<Color>(i)}}; };
    const std::weak_ptr<TexturePage> first = atlas.pictureOf(run(0)).page();
    EXPECT_EQ(atlas.pictureOf(run(0)).pageCoordinates({}), atlas.pictureOf(run(0)).pageCoordinates({}));
    EXPECT_FALSE(first.expired());
    for (int i = 1; i < 200; ++i)
        atlas.pictureOf(run(i));
    EXPECT_TRUE(first.expired());
}

TEST(TextAtlas, ARecordingKeepsThePlacesOfAllThePicturesThatItDraws) {
    TextAtlas atlas;
    const auto run = [](int i) { return GlyphRun{{{'W', {}}}, {.size = 40, .color = static_cast<Color>(i)}}; };
    std::vector<RecordedBatch> recording;
    Point second;
    {
        Painter painter(recording);
        painter.drawTexture({}, atlas.pictureOf(run(1)));
        const Texture picture = atlas.pictureOf(run(2));
        second = picture.pageCoordinates({});
        painter.drawTexture({Matrix::translation(100, 0)}, picture);
    }
    ASSERT_EQ(recording.size(), 1U);
    // Enough others, each let go at once, to take every place that nothing holds many times over.
    for (int i = 3; i < 300; ++i)
        atlas.pictureOf(run(i));
    EXPECT_EQ(atlas.pictureOf(run(2)).pageCoordinates({}), second);
}

TEST_F(TextDrawing, AnInputFieldTakesTypingUpToItsLimit) {
    TextInput* input = stage.add<TextInput>(240, 26, style, 4);
    std::vector<std::string> changes;
    input->changed.connect(&owner, [&](const std::string& text) { changes.push_back(text); });

    runtime().keyPressed.emit(Key::BACKSPACE);
    for (const char* typed : {"Z", "\n", "oëé and more", "!"})
        runtime().textTyped.emit(typed);
    runtime().keyPressed.emit(Key::BACKSPACE);
    EXPECT_THAT(changes, testing::ElementsAre("Z", "Zoëé", "Zoë"));
}
