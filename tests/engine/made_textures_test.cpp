#include "engine/textures/filtered_image.h"
#include "engine/textures/render_texture.h"
#include "engine/textures/shapes.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace {

constexpr Color RED = 0xFF0000;
constexpr Color GREEN = 0x00FF00;
constexpr Color BLUE = 0x0000FF;

class MadeTexturesTest : public EngineTest {
protected:
    MadeTexturesTest() { stage.add<Quad>(1024, 768, BLUE); }
};

TEST_F(MadeTexturesTest, ARenderTextureKeepsHowObjectsLookedWithTheirClipsAndErasures) {
    auto* group = owner.make<Sprite>();
    group->add<Quad>(100, 100, RED);
    group->add<Quad>(20, 20)->blendMode = BlendMode::ERASE;
    group->clipRect = Rect(0, 0, 60, 100);
    group->setPosition(10, 0);
    group->visible = false;
    RenderTexture picture(100, 50);
    picture.draw(*group);
    group->destroy();
    step();
    stage.add<Image>(picture.texture())->setPosition(200, 200);

    const platform::Bitmap screen = runtime().screenshot();
    EXPECT_EQ(colorAt(screen, 240, 210), RED);
    EXPECT_EQ(colorAt(screen, 220, 240), RED);
    EXPECT_EQ(colorAt(screen, 205, 240), BLUE) << "before the group";
    EXPECT_EQ(colorAt(screen, 220, 210), BLUE) << "erased";
    EXPECT_EQ(colorAt(screen, 275, 210), BLUE) << "clipped";
    EXPECT_EQ(colorAt(screen, 240, 255), BLUE) << "beyond the picture";
}

TEST_F(MadeTexturesTest, RenderTexturesNestFollowRedrawsAndMakeNoPixelsUntilSeen) {
    int decodes = 0;
    const Texture green(std::make_shared<TexturePage>(1, 1, [&] {
        ++decodes;
        return platform::Bitmap{1, 1, {0, 255, 0, 255}};
    }));
    RenderTexture page(10, 10), book(20, 10);
    page.draw(green, {Matrix::scaling(10, 10)});
    book.draw(page.texture());
    stage.add<Image>(book.texture());
    step();
    EXPECT_EQ(decodes, 0);
    EXPECT_EQ(colorAt(runtime().screenshot(), 5, 5), GREEN);

    book.clear();
    book.draw(page.texture(), {Matrix::translation(10, 0)});
    const platform::Bitmap screen = runtime().screenshot();
    EXPECT_EQ(colorAt(screen, 5, 5), BLUE);
    EXPECT_EQ(colorAt(screen, 15, 5), GREEN);
}

TEST_F(MadeTexturesTest, ARenderTextureStaysSharpWhenTheWindowGrows) {
    RenderTexture picture(20, 20);
    picture.draw(*owner.make<Quad>(10.5, 20, RED));
    stage.add<Image>(picture.texture());
    runtime().screenshot();

    machine.window().resize(2048, 1536);
    const platform::Bitmap screen = runtime().screenshot();
    EXPECT_EQ(colorAt(screen, 20, 10), RED);
    EXPECT_EQ(colorAt(screen, 21, 10), BLUE);
}

// Made in a window whose scale leaves the picture's last row of texels partly outside it, as 201 stage pixels are 196.3
// window pixels here, a picture shown at its own size is still the layers' own pixels, each texel on a pixel, so that
// it can be read from the nearest texel.
TEST_F(MadeTexturesTest, ARenderTextureShowsItsLayersTexelPerPixelInAWindowOfAnyScale) {
    machine.window().resize(1000, 750);
    const Texture noise(std::make_shared<TexturePage>(240, 170, [] {
        platform::Bitmap bitmap = platform::blankBitmap(240, 170);
        for (size_t texel = 0; texel < bitmap.pixels.size(); texel += 4) {
            const auto alpha = static_cast<uint8_t>(texel * 7919 % 256);
            bitmap.pixels[texel] = static_cast<uint8_t>(texel * 31 % (alpha + 1));
            bitmap.pixels[texel + 1] = alpha;
            bitmap.pixels[texel + 3] = alpha;
        }
        return bitmap;
    }));
    Sprite* layers = stage.add<Sprite>();
    layers->add<Quad>(100, 100, RED)->setPosition(150, 80);
    layers->add<Image>(noise)->setPosition(3.5, 29);
    const platform::Bitmap drawn = runtime().screenshot();

    RenderTexture picture(300, 201);
    picture.draw(*layers);
    layers->visible = false;
    const Image* shown = stage.add<Image>(picture.texture());
    // The rasteriser may round a texel's place on the picture apart from the same place in the window, by 1/255.
    const platform::Bitmap flattened = runtime().screenshot();
    long apart = 0;
    for (size_t i = 0; i < drawn.pixels.size(); ++i)
        apart += std::abs(flattened.pixels[i] - drawn.pixels[i]) > 1;
    EXPECT_EQ(apart, 0);
    const std::vector<PaintedQuad> quads = runtime().picture().quads();
    const auto quad = std::ranges::find(quads, shown->texture().page(), &PaintedQuad::page);
    ASSERT_NE(quad, quads.end());
    EXPECT_TRUE(platform::showsTexelPerPixel(quad->corners, quad->gpu->width(), quad->gpu->height()));
    EXPECT_EQ(quad->gpu->height(), 197);
}

// A page of one colour with a clear hole, which says how often its texels were let go.
class WallPage : public TexturePage {
public:
    static constexpr Rect HOLE{10, 20, 30, 50};

    WallPage()
        : TexturePage(100, 80, [] {
              platform::Bitmap bitmap = platform::blankBitmap(100, 80);
              for (int y = 0; y < 80; ++y)
                  for (int x = 0; x < 100; ++x)
                      if (!HOLE.contains({x + 0.5, y + 0.5})) {
                          bitmap.pixels[4 * (y * 100 + x)] = 255;
                          bitmap.pixels[4 * (y * 100 + x) + 3] = 255;
                      }
              return bitmap;
          }) {}

    void release() override { ++releases; }

    int releases = 0;
};

// A door in the wall's hole beneath it and a sign in a group of its own above it, all placed away from their parents'
// origins, look as they did once the wall shows them as one picture; only a page that nothing else shows is let go.
TEST_F(MadeTexturesTest, LayersShownAsOnePictureLookAsTheyDid) {
    for (const BasePage page : {BasePage::KEPT, BasePage::RELEASED}) {
        SCOPED_TRACE(static_cast<int>(page));
        auto* scene = stage.add<Sprite>();
        scene->setPosition(40, 30);
        auto* door = scene->add<Quad>(WallPage::HOLE.width, WallPage::HOLE.height, GREEN);
        const auto wallPage = std::make_shared<WallPage>();
        auto* wall = scene->add<Image>(Texture(wallPage));
        wall->setPosition(60, 20);
        door->setPosition(wall->x + WallPage::HOLE.x, wall->y + WallPage::HOLE.y);
        auto* signs = scene->add<Sprite>();
        signs->setPosition(50, 10);
        auto* sign = signs->add<Quad>(20, 10, WHITE);
        sign->setPosition(30, 20);
        const platform::Bitmap layered = runtime().screenshot();

        ASSERT_TRUE(showAsOnePicture(*wall, {door, wall, sign}, page));
        EXPECT_FALSE(door->visible);
        EXPECT_FALSE(sign->visible);
        EXPECT_EQ(wall->blendMode, BlendMode::NONE);
        const platform::Bitmap flattened = runtime().screenshot();
        EXPECT_EQ(colorAt(flattened, 100 + 25, 50 + 45), GREEN);
        EXPECT_EQ(colorAt(flattened, 120 + 5, 60 + 5), WHITE);
        EXPECT_TRUE(flattened.pixels == layered.pixels);
        EXPECT_EQ(wallPage->releases, page == BasePage::RELEASED ? 1 : 0);
        scene->destroy();
    }

    // A wall with nothing to show, or one in a group of its own, with whatever may lie between it and the door, leaves
    // the door as it was.
    auto* door = stage.add<Quad>(10, 10, GREEN);
    auto* missing = stage.add<Image>(Texture{});
    auto* walled = stage.add<Sprite>()->add<Image>(Texture(std::make_shared<WallPage>()));
    for (Image* wall : {missing, walled}) {
        EXPECT_FALSE(showAsOnePicture(*wall, {door, wall}));
        EXPECT_TRUE(door->visible);
        EXPECT_FALSE(wall->blendMode);
    }
}

TEST_F(MadeTexturesTest, AShapeHasRoundCornersAndItsBorderAcrossItsEdge) {
    const auto* shape =
        stage.add<Image>(roundedRectTexture(100, 60, 20, {.fill = RED, .borderThickness = 4, .border = GREEN}));
    EXPECT_EQ(shape->bounds(), Rect(0, 0, 108, 68));

    const platform::Bitmap screen = runtime().screenshot();
    EXPECT_EQ(colorAt(screen, 54, 1), BLUE);
    EXPECT_EQ(colorAt(screen, 54, 2), GREEN);
    EXPECT_EQ(colorAt(screen, 54, 5), GREEN);
    EXPECT_EQ(colorAt(screen, 54, 6), RED);
    EXPECT_EQ(colorAt(screen, 5, 5), BLUE);
}

TEST_F(MadeTexturesTest, FiltersReachBeyondAnImagesBounds) {
    const Texture square = roundedRectTexture(40, 40, 0, {.fill = RED});
    auto* shadowed = stage.add<FilteredImage>(square, Filters{DropShadowFilter{.distance = 10, .angle = 90}});
    shadowed->setPosition(100, 100);
    stage.add<FilteredImage>(square, Filters{GlowFilter{.color = GREEN, .strength = 1000, .knockout = true}})
        ->setPosition(200, 100);
    EXPECT_EQ(shadowed->bounds(), Rect(100, 100, 40, 40));

    const platform::Bitmap screen = runtime().screenshot();
    EXPECT_EQ(colorAt(screen, 120, 101), RED);
    EXPECT_EQ(colorAt(screen, 120, 145), BLACK);
    EXPECT_EQ(colorAt(screen, 120, 97), BLUE);
    EXPECT_EQ(colorAt(screen, 198, 120), GREEN);
    EXPECT_EQ(colorAt(screen, 220, 120), BLUE);
}

// The filtered picture's texels a side, for each stage pixel: one while the window is within the lean set's reach,
// like the pictures themselves; more for a larger window, so that it stays sharp.
TEST_F(MadeTexturesTest, AFilterIsMadeAtTheDensityOfTheWindow) {
    const struct {
        int width;
        int height;
        long texelsPerPixel;
    } windows[] = {{1024, 768, 1}, {1080, 810, 1}, {1536, 1152, 2}};
    long stageTexels = 0;
    for (const auto& window : windows) {
        SCOPED_TRACE(window.width);
        machine.window().resize(window.width, window.height);
        auto* square = stage.add<Image>(roundedRectTexture(40, 40, 0, {.fill = RED}));
        runtime().screenshot();
        const long before = machine.window().renderer().textureBytes();
        auto* glowing = stage.add<FilteredImage>(square->texture(), Filters{GlowFilter{.color = GREEN}});
        runtime().screenshot();
        const long texels = (machine.window().renderer().textureBytes() - before) / 4;
        if (!stageTexels)
            stageTexels = texels;
        EXPECT_EQ(texels, stageTexels * window.texelsPerPixel * window.texelsPerPixel);
        square->destroy();
        glowing->destroy();
    }
    EXPECT_GT(stageTexels, 40 * 40);
}

} // namespace
