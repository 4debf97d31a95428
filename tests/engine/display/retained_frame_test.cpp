#include "engine/display/image.h"
#include "support/engine_test.h"
#include "support/pixels.h"

#include <utility>

namespace {

using platform::PixelRect;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr Color RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;
// What a window that does not keep its pixels holds after a present.
constexpr Color LOST = 0xFF00FF;

// The offscreen window, which keeps its pixels, or the same window as one that does not: it says so, and loses them at
// each present. An expose changes what it says of its pixels.
class TestWindow : public platform::Renderer {
public:
    TestWindow(platform::Renderer& real, bool keeps) : keeps(keeps), m_real(real) {}

    std::unique_ptr<platform::GpuTexture> createTexture(const platform::Bitmap& bitmap) override {
        return m_real.createTexture(bitmap);
    }
    std::unique_ptr<platform::GpuTexture> createClear(int w, int h) override { return m_real.createClear(w, h); }
    std::unique_ptr<platform::GpuTexture> createTarget(int w, int h) override { return m_real.createTarget(w, h); }
    std::unique_ptr<platform::GpuTexture> createCanvas(int w, int h) override { return m_real.createCanvas(w, h); }
    void setTarget(platform::GpuTexture* target) override { m_real.setTarget(target); }
    void setClip(const std::optional<PixelRect>& clip) override { m_real.setClip(clip); }
    void clear(uint32_t rgb, double alpha) override { m_real.clear(rgb, alpha); }
    void draw(platform::GpuTexture* texture, BlendMode blend, std::span<const platform::Vertex> vertices,
              std::span<const int> indices, platform::Sampling sampling = platform::Sampling::SMOOTH) override {
        m_real.draw(texture, blend, vertices, indices, sampling);
    }
    platform::Bitmap readPixels() override { return m_real.readPixels(); }
    void finish() override { m_real.finish(); }
    long textureBytes() const override { return m_real.textureBytes(); }

    void present() override {
        m_real.present();
        if (keeps)
            return;
        m_real.setTarget(nullptr);
        m_real.clear(LOST, 1);
    }
    std::optional<platform::KeptWindow> keptWindow() override {
        if (!keeps)
            return std::nullopt;
        return platform::KeptWindow{m_real.keptWindow()->pixels + m_exposes, std::exchange(behind, {})};
    }

    void expose() { ++m_exposes; }
    // Draws straight into the window, behind the picture's back.
    void scribble(const PixelRect& area, Color color) {
        const auto corner = [&](int x, int y) {
            return platform::Vertex{static_cast<float>(x),
                                    static_cast<float>(y),
                                    uint8_t(color >> 16),
                                    uint8_t(color >> 8),
                                    uint8_t(color),
                                    255,
                                    0,
                                    0};
        };
        const int right = area.x + area.width;
        const int bottom = area.y + area.height;
        const platform::Vertex corners[] = {corner(area.x, area.y), corner(right, area.y), corner(area.x, bottom),
                                            corner(right, bottom)};
        constexpr int QUAD[] = {0, 1, 2, 1, 3, 2};
        m_real.setTarget(nullptr);
        m_real.draw(nullptr, BlendMode::NONE, corners, QUAD);
    }

    bool keeps;
    // Said at the next frame of a window that keeps its pixels, as a window whose buffers take turns says it.
    std::vector<PixelRect> behind;

private:
    platform::Renderer& m_real;
    uint64_t m_exposes = 0;
};

// Each case in a window that keeps its pixels, where changes are drawn straight into it, and in one that does not,
// where they are drawn into a kept picture that is then shown whole.
class RetainedFrameTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    RetainedFrameTest() : window(machine.window().renderer(), GetParam()) {}

    // The draw calls of one frame: those of what changed, and in a window that does not keep its pixels, the one that
    // shows the kept picture.
    int calls(int changed) const { return changed + (GetParam() ? 0 : 1); }

    // Draws a frame and says how many draw calls that took; the window shows it from then on.
    int draw() {
        const int drawCalls = runtime().draw(window);
        window.setTarget(nullptr);
        m_shown = window.readPixels();
        if (runtime().picture().drewAnything())
            window.present();
        return drawCalls;
    }
    std::vector<Color> shownAt(const std::vector<Point>& points) const {
        std::vector<Color> colors;
        for (const Point point : points)
            colors.push_back(colorAt(m_shown, static_cast<int>(point.x), static_cast<int>(point.y)));
        return colors;
    }
    std::vector<Color> drawnAt(const std::vector<Point>& points) {
        draw();
        return shownAt(points);
    }
    const std::vector<PixelRect>& redrawn() const { return runtime().picture().redrawn(); }

    TestWindow window;

private:
    platform::Bitmap m_shown;
};

INSTANTIATE_TEST_SUITE_P(Windows, RetainedFrameTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "KeepingPixels" : "LosingPixels"; });

TEST_P(RetainedFrameTest, DrawsAgainOnlyWhereThePictureHasChanged) {
    stage.add<Quad>(100, 100, RED)->setPosition(50, 50);
    Quad* moving = stage.add<Quad>(100, 100, GREEN);
    moving->setPosition(600, 400);
    EXPECT_THAT(drawnAt({{100, 100}, {650, 450}}), ElementsAre(RED, GREEN));
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{0, 0, 1024, 768}));
    // Nothing has changed: a window that keeps its pixels needs no present.
    EXPECT_EQ(draw(), calls(0));
    EXPECT_THAT(redrawn(), testing::IsEmpty());
    EXPECT_EQ(runtime().picture().drewAnything(), !GetParam());
    EXPECT_THAT(shownAt({{100, 100}, {650, 450}, {900, 700}}), ElementsAre(RED, GREEN, BLACK));

    // Its old place and its new one, in whole squares of 16 pixels.
    moving->setPosition(620, 400);
    EXPECT_THAT(drawnAt({{100, 100}, {610, 450}, {715, 450}}), ElementsAre(RED, BLACK, GREEN));
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{592, 400, 128, 112}));

    moving->alpha = 0.5;
    EXPECT_THAT(drawnAt({{650, 450}, {100, 100}}), ElementsAre(0x008000, RED));
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{608, 400, 112, 112}));

    // Far apart, changes stay apart, until there are too many of them; over more than three quarters of the window, the
    // picture is drawn whole.
    for (const Point corner : {Point{0, 0}, Point{1000, 0}, Point{0, 740}, Point{1000, 740}})
        stage.add<Quad>(8, 8, BLUE)->setPosition(corner.x, corner.y);
    // A black fill, and each area on its own.
    EXPECT_EQ(draw(), calls(5));
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{0, 0, 16, 16}, PixelRect{992, 0, 16, 16}, PixelRect{0, 736, 16, 16},
                                       PixelRect{992, 736, 16, 16}));
    // Nine places: the two that grow least together become one.
    for (const Point place : {Point{4, 4}, Point{1000, 4}, Point{4, 744}, Point{1000, 744}, Point{500, 292},
                              Point{244, 100}, Point{740, 100}, Point{244, 600}, Point{4, 292}})
        stage.add<Quad>(8, 8, GREEN)->setPosition(place.x, place.y);
    draw();
    EXPECT_THAT(redrawn(), UnorderedElementsAre(PixelRect{0, 0, 16, 304}, PixelRect{992, 0, 16, 16},
                                                PixelRect{240, 96, 16, 16}, PixelRect{736, 96, 16, 16},
                                                PixelRect{496, 288, 16, 16}, PixelRect{240, 592, 16, 16},
                                                PixelRect{0, 736, 16, 16}, PixelRect{992, 736, 16, 16}));
    EXPECT_THAT(shownAt({{2, 2}, {6, 6}, {2, 150}, {6, 296}, {504, 296}, {650, 450}}),
                ElementsAre(BLUE, GREEN, BLACK, GREEN, GREEN, 0x008000));
    stage.add<Quad>(1024, 600, BLUE);
    draw();
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{0, 0, 1024, 768}));
}

// Curtains down both sides and three bands across between them, all changing: in rectangles of rows they would be
// eleven, more than a frame draws apart, and the fewer would lie over the wall between them; in columns they are five.
TEST_P(RetainedFrameTest, StripsDownTheSidesAndBandsAcrossStayApart) {
    stage.add<Quad>(1024, 768, BLUE);
    Quad* left = stage.add<Quad>(100, 768, RED);
    Quad* right = stage.add<Quad>(100, 768, RED);
    right->setPosition(924, 0);
    std::vector<Quad*> changing{left, right};
    for (const double y : {178.0, 370.0, 562.0}) {
        changing.push_back(stage.add<Quad>(1024, 30, GREEN));
        changing.back()->setPosition(0, y);
    }
    draw();
    for (Quad* quad : changing)
        quad->alpha = 0.5;
    draw();
    EXPECT_THAT(redrawn(),
                ElementsAre(PixelRect{0, 0, 112, 768}, PixelRect{112, 176, 800, 32}, PixelRect{112, 368, 800, 32},
                            PixelRect{112, 560, 800, 32}, PixelRect{912, 0, 112, 768}));
    EXPECT_THAT(shownAt({{50, 10}, {50, 380}, {500, 380}, {500, 10}, {970, 700}}),
                ElementsAre(0x80007F, 0x40803F, 0x00807F, BLUE, 0x80007F));
}

// Of nine areas, one must merge: the box around the two squares that grow least alone would lie over the band between
// them, take it in and with it a strip across the window. The two a little farther apart on the left grow more alone,
// and nothing more.
TEST_P(RetainedFrameTest, AMergeCountsTheAreasItsBoxTakesIn) {
    Quad* band = stage.add<Quad>(1024, 32, GREEN);
    band->setPosition(0, 368);
    std::vector<Quad*> changing{band};
    for (const Point place : {Point{496, 320}, Point{496, 416}, Point{96, 96}, Point{96, 208}, Point{800, 96},
                              Point{800, 608}, Point{304, 608}, Point{96, 608}}) {
        changing.push_back(stage.add<Quad>(32, 32, BLUE));
        changing.back()->setPosition(place.x, place.y);
    }
    draw();
    for (Quad* quad : changing)
        quad->alpha = 0.5;
    draw();
    EXPECT_THAT(redrawn(), UnorderedElementsAre(PixelRect{96, 96, 32, 144}, PixelRect{0, 368, 1024, 32},
                                                PixelRect{496, 320, 32, 32}, PixelRect{496, 416, 32, 32},
                                                PixelRect{800, 96, 32, 32}, PixelRect{800, 608, 32, 32},
                                                PixelRect{304, 608, 32, 32}, PixelRect{96, 608, 32, 32}));
    EXPECT_THAT(shownAt({{50, 380}, {500, 330}, {110, 160}, {110, 220}, {600, 600}}),
                ElementsAre(0x008000, 0x000080, BLACK, 0x000080, BLACK));
}

TEST_P(RetainedFrameTest, QuadsThatChangePlacesInTheOrderAreDrawnAgain) {
    Quad* red = stage.add<Quad>(100, 100, RED);
    stage.add<Quad>(100, 100, GREEN)->setPosition(50, 50);
    stage.add<Quad>(100, 100, BLUE)->setPosition(800, 600);
    EXPECT_THAT(drawnAt({{75, 75}, {850, 650}}), ElementsAre(GREEN, BLUE));
    stage.addChild(red);
    EXPECT_THAT(drawnAt({{75, 75}, {125, 125}, {850, 650}}), ElementsAre(RED, GREEN, BLUE));
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{0, 0, 112, 112}));
}

// A quad faded so far that its corners are clear changes no pixel, by any blend but the one that replaces what lies
// beneath: wherever it moves, nothing is drawn again.
TEST_P(RetainedFrameTest, AQuadFadedToNothingIsDrawnOnlyWhereItReplacesWhatLiesBeneath) {
    stage.add<Quad>(1024, 768, RED);
    Quad* spark = stage.add<Quad>(40, 40, GREEN);
    spark->alpha = 0.001;
    draw();
    for (const BlendMode mode : {BlendMode::NORMAL, BlendMode::ADD, BlendMode::MULTIPLY, BlendMode::ERASE}) {
        spark->blendMode = mode;
        spark->x += 100;
        EXPECT_EQ(draw(), calls(0)) << static_cast<int>(mode);
        EXPECT_THAT(redrawn(), testing::IsEmpty()) << static_cast<int>(mode);
    }
    spark->blendMode = BlendMode::NONE;
    EXPECT_THAT(drawnAt({{420, 20}, {460, 20}}), ElementsAre(BLACK, RED));
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{400, 0, 48, 48}));
}

// An opaque picture over all of an area hides what lies under it there: the area is drawn again from that picture on,
// not from black. Where the area reaches past the picture, all of it is drawn again.
TEST_P(RetainedFrameTest, AnAreaWithinAnOpaquePictureIsDrawnFromIt) {
    stage.add<Quad>(1024, 768, RED);
    Quad* wall = stage.add<Quad>(400, 300, BLUE);
    wall->blendMode = BlendMode::NONE;
    wall->setPosition(100, 100);
    Quad* moving = stage.add<Quad>(20, 20, GREEN);
    moving->setPosition(200, 200);
    draw();
    moving->x = 204;
    // The wall and the square, not the black and the red beneath.
    EXPECT_EQ(draw(), calls(2));
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{192, 192, 32, 32}));
    EXPECT_THAT(shownAt({{202, 210}, {222, 210}, {150, 150}}), ElementsAre(BLUE, GREEN, BLUE));

    moving->x = 490;
    moving->y = 380;
    // The wall alone in the one, and the black, the red, the wall and the square in the other.
    EXPECT_EQ(draw(), calls(5));
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{192, 192, 32, 32}, PixelRect{480, 368, 32, 32}));
    EXPECT_THAT(shownAt({{210, 210}, {495, 390}, {505, 390}, {485, 390}, {505, 372}}),
                ElementsAre(BLUE, GREEN, GREEN, BLUE, RED));
}

// A pixel put into the window behind the picture's back shows where the frame leaves the window alone: everywhere but
// what changed, in a window that keeps its pixels; nowhere in one that does not, which is shown the kept picture whole.
TEST_P(RetainedFrameTest, WhatDidNotChangeIsLeftAloneUntilTheWindowIsExposed) {
    Quad* moving = stage.add<Quad>(100, 100, GREEN);
    moving->setPosition(600, 400);
    draw();
    window.scribble({300, 300, 4, 4}, BLUE);
    window.scribble({640, 440, 4, 4}, BLUE);
    moving->alpha = 0.5;
    EXPECT_EQ(draw(), calls(2));
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{592, 400, 112, 112}));
    const Color leftAlone = GetParam() ? BLUE : BLACK;
    EXPECT_THAT(shownAt({{301, 301}, {641, 441}, {650, 450}, {900, 700}}),
                ElementsAre(leftAlone, 0x008000, 0x008000, BLACK));

    // The kept picture is still whole.
    window.expose();
    EXPECT_THAT(drawnAt({{301, 301}, {650, 450}}), ElementsAre(BLACK, 0x008000));
    const std::vector<PixelRect> whole{{0, 0, 1024, 768}};
    EXPECT_EQ(redrawn(), GetParam() ? whole : std::vector<PixelRect>{});
}

// Where a window whose buffers take turns shows an older picture, that is drawn again with what changed, and nothing
// else: a pixel put there behind the picture's back is drawn over, one put elsewhere stays.
// Only a window that keeps its pixels can show an older picture: one that loses them is shown the kept picture whole.
class KeptFrameTest : public RetainedFrameTest {};
INSTANTIATE_TEST_SUITE_P(Windows, KeptFrameTest, testing::Values(true), [](const auto&) { return "KeepingPixels"; });

TEST_P(KeptFrameTest, WhereTheWindowShowsAnOlderPictureItIsDrawnAgain) {
    stage.add<Quad>(1024, 768, RED)->blendMode = BlendMode::NONE;
    Quad* moving = stage.add<Quad>(100, 100, GREEN);
    moving->setPosition(600, 400);
    draw();
    window.scribble({100, 100, 4, 4}, BLUE);
    window.scribble({300, 300, 4, 4}, BLUE);
    window.behind = {{90, 90, 20, 20}, {1000, 700, 100, 100}};
    // Each from the opaque wall.
    EXPECT_EQ(draw(), 2);
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{80, 80, 32, 32}, PixelRect{992, 688, 32, 80}));
    EXPECT_THAT(shownAt({{101, 101}, {301, 301}, {1010, 750}}), ElementsAre(RED, BLUE, RED));
    moving->x = 620;
    window.behind = {{0, 0, 8, 8}};
    draw();
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{0, 0, 16, 16}, PixelRect{592, 400, 128, 112}));
    EXPECT_THAT(shownAt({{610, 450}, {715, 450}, {301, 301}}), ElementsAre(RED, GREEN, BLUE));
}

// A window that starts or stops keeping its pixels is drawn whole, and from then on as such a window is.
TEST_P(RetainedFrameTest, AWindowThatChangesWhetherItKeepsItsPixelsIsDrawnWhole) {
    Quad* moving = stage.add<Quad>(100, 100, GREEN);
    moving->setPosition(600, 400);
    draw();
    window.keeps = !window.keeps;
    moving->x = 620;
    EXPECT_EQ(draw(), window.keeps ? 1 : 2);
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{0, 0, 1024, 768}));
    moving->x = 600;
    EXPECT_EQ(draw(), window.keeps ? 2 : 3);
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{592, 400, 128, 112}));
    EXPECT_THAT(shownAt({{610, 450}, {715, 450}, {900, 700}}), ElementsAre(GREEN, BLACK, BLACK));
}

// 50 by 50, of one colour.
Texture plain(Color color) {
    return Texture(std::make_shared<TexturePage>(50, 50, [color] {
        platform::Bitmap bitmap = platform::blankBitmap(50, 50);
        for (size_t texel = 0; texel < bitmap.pixels.size(); texel += 4) {
            bitmap.pixels[texel] = uint8_t(color >> 16);
            bitmap.pixels[texel + 1] = uint8_t(color >> 8);
            bitmap.pixels[texel + 2] = uint8_t(color);
            bitmap.pixels[texel + 3] = 255;
        }
        return bitmap;
    }));
}

// Two places show the same thirteen pages, each on the one before: apart, each would draw all of them, one call a
// page, which is too many; together they draw each page once.
TEST_P(RetainedFrameTest, AreasThatShowTheSamePagesAreDrawnTogether) {
    std::vector<Texture> pages;
    for (Color color = 1; color <= 13; ++color)
        pages.push_back(plain(color * 0x0F0F0F));
    std::vector<Image*> tops;
    for (const double x : {100.0, 300.0})
        for (const Texture& page : pages) {
            Image* image = stage.add<Image>(page);
            image->setPosition(x, 100);
            tops.push_back(image);
        }
    draw();
    for (Image* image : {tops[12], tops[25]})
        image->alpha = 0.5;
    // A black fill and the thirteen pages.
    EXPECT_EQ(draw(), calls(14));
    EXPECT_THAT(redrawn(), ElementsAre(PixelRect{96, 96, 256, 64}));
    EXPECT_THAT(shownAt({{125, 125}, {325, 125}, {200, 125}}), ElementsAre(0xBCBCBC, 0xBCBCBC, BLACK));
}

// Two places show some of the same pages, each on the one before: apart they take a black fill and one call a page of
// each, and they stay apart until that is more than a whole frame of a rich screen takes. On an opaque wall each starts
// from the wall, one call of its own, in place of the shared black fill.
TEST_P(RetainedFrameTest, AreasStayApartWhileTheirDrawCallsAreFewEnough) {
    struct Case {
        bool onWall;
        int leftPages;
        int rightPages;
        int drawCalls;
        std::vector<PixelRect> areas;
    };
    const PixelRect left{96, 96, 64, 64}, right{288, 96, 64, 64}, both{96, 96, 256, 64};
    for (const auto& [onWall, leftPages, rightPages, drawCalls, areas] :
         {Case{false, 12, 11, 24, {left, right}}, Case{false, 11, 12, 24, {left, right}},
          Case{false, 12, 12, 13, {both}}, Case{true, 11, 11, 24, {left, right}}, Case{true, 12, 11, 13, {both}}}) {
        SCOPED_TRACE(testing::Message() << leftPages << " and " << rightPages << " pages"
                                        << (onWall ? " on a wall" : ""));
        stage.destroyChildren();
        if (onWall)
            stage.add<Quad>(1024, 768, BLUE)->blendMode = BlendMode::NONE;
        std::vector<Texture> pages;
        for (Color color = 1; color <= 12; ++color)
            pages.push_back(plain(color * 0x0F0F0F));
        std::vector<Image*> tops;
        for (const auto& [x, count] : {std::pair{100.0, leftPages}, std::pair{300.0, rightPages}}) {
            for (int page = 0; page < count; ++page) {
                Image* image = stage.add<Image>(pages[page]);
                image->setPosition(x, 100);
            }
            tops.push_back(static_cast<Image*>(stage.getChildAt(stage.numChildren() - 1)));
        }
        draw();
        for (Image* image : tops)
            image->alpha = 0.5;
        EXPECT_EQ(draw(), calls(drawCalls));
        EXPECT_EQ(redrawn(), areas);
    }
}

// What the window last showed is all that is kept of the frames drawn: a page that is no longer shown is let go.
TEST_P(RetainedFrameTest, APageThatIsNoLongerShownIsLetGo) {
    Image* image = stage.add<Image>(plain(RED));
    const std::weak_ptr<TexturePage> page = image->texture().page();
    stage.add<Quad>(100, 100, GREEN)->setPosition(600, 400);
    draw();
    draw();
    image->destroy();
    Object::collectDestroyed();
    EXPECT_FALSE(page.expired());
    draw();
    EXPECT_TRUE(page.expired());
}

} // namespace
