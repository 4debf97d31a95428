/*
 * Checks what reaches the window by reading its pixels back, how many draw calls a frame takes,
 * and that pictures survive being written as PNG and decoded. The stage cases set up objects, then
 * sample a fresh screenshot at points chosen just inside or outside an edge. Most use one picture
 * with a different colour in each quarter, so that a turn, a mirroring or a wrong part shows as a
 * wrong colour. The codec cases use no stage: they write a bitmap to a temporary folder and
 * compare the decoded bytes with it, from memory and from a file.
 */
#include "engine/display/image.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "support/engine_test.h"
#include "support/pixels.h"

#include <fstream>

namespace {

constexpr Color RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;

class DrawingTest : public EngineTest {
protected:
    // Draws the stage and reads the window's pixels at these points.
    std::vector<Color> colorsAt(const std::vector<Point>& points) {
        const platform::Bitmap picture = runtime().screenshot();
        std::vector<Color> colors;
        colors.reserve(points.size());
        for (const Point point : points)
            colors.push_back(colorAt(picture, static_cast<int>(point.x), static_cast<int>(point.y)));
        return colors;
    }

    // 100 by 100: red and green above, blue and clear below.
    static Texture quarters() {
        return Texture(std::make_shared<TexturePage>(100, 100, [] {
            platform::Bitmap bitmap{100, 100, std::vector<uint8_t>(40000)};
            // The quarter is also the index of the colour byte to fill: texel 75 is in row 0,
            // column 75, quarter 1, green. Texel 5075 is in quarter 3, which is skipped and stays
            // all zero, so clear.
            for (int i = 0; i < 10000; ++i)
                if (const int quarter = i / 5000 * 2 + i % 100 / 50; quarter < 3)
                    bitmap.pixels[4 * i + quarter] = bitmap.pixels[4 * i + 3] = 255;
            return bitmap;
        }));
    }
};

using testing::ElementsAre;

TEST_F(DrawingTest, TurnsMirrorsAndScalesAboutThePivotAndSkews) {
    Image* image = stage.add<Image>(quarters());
    image->setPivot(50, 50);
    image->setPosition(300, 300);
    // The picture covers 250 to 350 both ways, so the last point lies outside it until the scale
    // of 2 stretches it to 200 to 400.
    const std::vector<Point> corners{{280, 280}, {320, 280}, {280, 320}, {320, 320}, {220, 220}};
    EXPECT_THAT(colorsAt(corners), ElementsAre(RED, GREEN, BLUE, BLACK, BLACK));
    image->rotation = PI / 2;
    EXPECT_THAT(colorsAt(corners), ElementsAre(BLUE, RED, BLACK, GREEN, BLACK));
    image->rotation = 0;
    image->scaleX = -2;
    image->scaleY = 2;
    EXPECT_THAT(colorsAt(corners), ElementsAre(GREEN, RED, BLACK, BLUE, GREEN));

    // A skew leans the columns: the blue quarter leaves the picture's upright box, and what stood at (30, 60) goes.
    image->setPivot(0, 0);
    image->setScale(1);
    // The point (272, 353) is 28 left of the pivot and 53 below. At 45 degrees that is 75 down the
    // column, which has leaned 53 to the left, so it shows texel (25, 75), blue.
    image->skewX = PI / 4;
    EXPECT_THAT(colorsAt({{307, 318}, {357, 318}, {272, 353}, {330, 360}}), ElementsAre(RED, GREEN, BLUE, BLACK));
}

TEST_F(DrawingTest, AFreeImageStretchesAnyPartOfItsPictureOverItsFourCorners) {
    auto* image = stage.add<FreeImage>(quarters());
    // Upper left, upper right, lower left, lower right. At a height of 110 the sides are at 595
    // and 705, so (560, 110) and (740, 110) are within the bounds but outside the shape.
    image->positions = {{{600, 100}, {700, 100}, {500, 300}, {800, 300}}};
    image->textureCoordinates = {{{0, 0}, {0.5, 0}, {0, 0.5}, {0.5, 0.5}}};
    EXPECT_EQ(image->bounds(), Rect(500, 100, 300, 200));
    EXPECT_THAT(colorsAt({{650, 200}, {520, 290}, {780, 290}, {560, 110}, {740, 110}}),
                ElementsAre(RED, RED, RED, BLACK, BLACK));

    // At a height of 200 it now spans 550 to 700, which leaves out (720, 200).
    image->positions[1] = image->positions[0]; // A triangle.
    EXPECT_THAT(colorsAt({{610, 200}, {720, 200}, {780, 290}}), ElementsAre(RED, BLACK, RED));
}

TEST_F(DrawingTest, ClipsScaleWithTheirParentsAndNest) {
    Sprite* parent = stage.add<Sprite>();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Sprite* clipped = parent->add<Sprite>();
    // On the window this is 120 to 160 across and 70 to 110 down, the far edges not included: 159
    // is drawn, 160 is not.
    clipped->clipRect = Rect{10, 10, 20, 20};
    clipped->add<Quad>(500, 500, RED);
    Sprite* apart = clipped->add<Sprite>();
    // From (300, 250) on the window, wholly outside the clip around it, so nothing is left to
    // draw. The blue quad added after it shows that neither clip outlasts its sprite.
    apart->clipRect = Rect{100, 100, 20, 20};
    apart->add<Quad>(500, 500, GREEN);
    stage.add<Quad>(10, 10, BLUE);

    EXPECT_THAT(colorsAt({{119, 70}, {120, 69}, {120, 70}, {159, 109}, {160, 109}, {159, 110}, {310, 260}, {5, 5}}),
                ElementsAre(BLACK, BLACK, RED, RED, BLACK, BLACK, BLACK, BLUE));
}

TEST_F(DrawingTest, BlendsHalfClearRedOverGrey) {
    stage.add<Quad>(10, 10, 0x808080);
    Quad* above = stage.add<Quad>(10, 10, RED);
    above->alpha = 0.5;
    // Colours are premultiplied, so the half clear red is 0x800000 at an alpha of a half. NORMAL
    // adds it to half the grey, 0x80 + 0x40 = 0xC0 in red; ADD keeps all the grey and stops at
    // 0xFF; ERASE leaves only the halved grey.
    const std::pair<BlendMode, Color> cases[] = {{BlendMode::NORMAL, 0xC04040},
                                                 {BlendMode::NONE, 0x800000},
                                                 {BlendMode::ADD, 0xFF8080},
                                                 {BlendMode::MULTIPLY, 0x804040},
                                                 {BlendMode::ERASE, 0x404040}};
    for (const auto& [mode, expected] : cases) {
        above->blendMode = mode;
        const Color color = colorsAt({{5, 5}})[0];
        // Channel by channel, each may be off by one, since half of 255 is not whole.
        for (const int shift : {0, 8, 16})
            EXPECT_NEAR(color >> shift & 0xFF, expected >> shift & 0xFF, 1) << static_cast<int>(mode);
    }
}

TEST_F(DrawingTest, ThreeHundredSpritesOfOnePageAreOneDrawCall) {
    const Texture page = quarters();
    for (int i = 0; i < 300; ++i) {
        // Red for even numbers and green for odd. The last, 299, is in column 19 of row 14, where
        // the second point is read.
        Image* image = stage.add<Sprite>()->add<Image>(page.subTexture({i % 2 * 50, 0, 50, 50}));
        const int row = i / 20;
        image->setPosition(i % 20 * 50, row * 50);
    }
    EXPECT_EQ(runtime().draw(), 1);
    EXPECT_THAT(colorsAt({{25, 25}, {975, 725}}), ElementsAre(RED, GREEN));
}

TEST_F(DrawingTest, PagesThatTakeTurnsShareDrawCallsUnlessTheyOverlap) {
    const Texture red = quarters().subTexture({0, 0, 50, 50});
    for (int i = 0; i < 10; ++i) {
        stage.add<Image>(red)->setPosition(i * 100, 0);
        // Each quad overlaps the image just before it but none that follows, so all the images can
        // be drawn first and all the quads after them.
        stage.add<Quad>(30, 30, GREEN)->setPosition(i * 100 + 20, 20);
    }
    EXPECT_EQ(runtime().draw(), 2);

    // This one covers part of the first green quad and must come after it, so it cannot join the
    // other images: a third call.
    stage.add<Image>(red)->setPosition(40, 40);
    // Otherwise the next draw would count only the calls for the area that changed.
    runtime().redrawWhole();
    EXPECT_EQ(runtime().draw(), 3);
    EXPECT_THAT(colorsAt({{10, 10}, {30, 30}, {45, 45}, {945, 45}}), ElementsAre(RED, GREEN, RED, GREEN));
}

TEST_F(DrawingTest, AWideWindowGetsBlackMargins) {
    stage.add<Quad>(3000, 3000, RED)->setPosition(-1000, -1000);
    machine.window().resize(1000, 384);
    // The height allows a scale of 384 / 768 = 0.5, so the stage is 512 wide and (1000 - 512) / 2
    // = 244 is left on each side. The quad reaches past the stage both ways, yet the margins stay
    // black.
    EXPECT_THAT(colorsAt({{243, 0}, {244, 0}, {755, 383}, {756, 383}}), ElementsAre(BLACK, RED, RED, BLACK));
    EXPECT_EQ(contentScale(), 0.5);
}

TEST(ImageCodec, KeepsPremultipliedPixelsAndRefusesATruncatedFile) {
    const platform::TemporaryFolder folder;
    // The second texel has an alpha of 51, a fifth of 255. PNG holds colours that are not
    // premultiplied, here 255, 0, 85, so the way there and back is exact.
    const platform::Bitmap bitmap{2, 1, {255, 10, 20, 255, 51, 0, 17, 51}};
    ASSERT_TRUE(platform::writePng(folder.name() + "/a.png", bitmap));
    const std::string bytes = *platform::readNativeFile(folder.name() + "/a.png");
    EXPECT_EQ(platform::decodeImage(bytes).bitmap.pixels, bitmap.pixels);

    // Nothing at all, less than the signature of 8 bytes, and a file without its closing chunk of
    // 12 bytes and the 12 before that.
    for (const size_t length : {size_t{0}, size_t{6}, bytes.size() - 24}) {
        const platform::DecodedImage cut = platform::decodeImage(bytes.substr(0, length));
        EXPECT_EQ(cut.bitmap.width, 0) << length;
        EXPECT_NE(cut.error, "") << length;
    }
}

TEST(ImageCodec, BandsOfRowsMakeUpTheWholePictureUntilAFaultFromMemoryOrAFile) {
    const platform::TemporaryFolder folder;
    platform::Bitmap bitmap{3, 5, {}};
    // Every texel has its own red, so a row that is lost, repeated or out of place shows.
    for (int texel = 0; texel < 15; ++texel)
        bitmap.pixels.insert(bitmap.pixels.end(), {static_cast<uint8_t>(texel * 17), 0, 0, 255});
    ASSERT_TRUE(platform::writePng(folder.name() + "/a.png", bitmap));
    const std::string bytes = *platform::readNativeFile(folder.name() + "/a.png");

    const auto decodeInBands = [&](std::string_view file, bool fromFile, std::vector<int>& tops) {
        std::vector<uint8_t> pixels;
        const platform::BandSink sink = [&](platform::Bitmap band, int top) {
            EXPECT_EQ(band.pixels.size(), size_t{4} * band.width * band.height);
            pixels.insert(pixels.end(), band.pixels.begin(), band.pixels.end());
            tops.push_back(top);
            return true;
        };
        const std::string copy = folder.name() + "/copy.png";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before it is decoded.
        std::ofstream(copy, std::ios::binary) << file;
        const std::string error =
            fromFile ? platform::decodeImageFileInBands(copy, 6, sink) : platform::decodeImageInBands(file, 6, sink);
        return std::pair(pixels, error);
    };
    for (const bool fromFile : {false, true}) {
        std::vector<int> tops;
        EXPECT_EQ(decodeInBands(bytes, fromFile, tops), std::pair(bitmap.pixels, std::string())) << fromFile;
        // Six texels hold two rows of three; the fifth row makes a shorter last band.
        EXPECT_THAT(tops, ElementsAre(0, 2, 4));

        for (const size_t length : {size_t{6}, bytes.size() - 24}) {
            tops.clear();
            // Only the error is checked, as bands may have reached the sink before the fault.
            EXPECT_NE(decodeInBands(bytes.substr(0, length), fromFile, tops).second, "") << length << fromFile;
        }
    }
    EXPECT_EQ(
        platform::decodeImageFileInBands(folder.name() + "/none.png", 6, [](platform::Bitmap, int) { return true; }),
        "No such file or directory");
}

// A file of many blocks: a picture that does not compress.
TEST(ImageCodec, AFileReadAsItIsDecodedGivesThePictureThatItsBytesDo) {
    const platform::TemporaryFolder folder;
    platform::Bitmap bitmap{256, 256, std::vector<uint8_t>(size_t{4} * 256 * 256)};
    uint32_t noise = 1;
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        // A fixed start gives the same noise in every run. The product wraps at 32 bits, and the
        // lowest byte is not used, as the low bits of such a sequence repeat soonest.
        noise = noise * 1664525 + 1013904223;
        bitmap.pixels[i] = static_cast<uint8_t>(noise >> 24);
        bitmap.pixels[i + 1] = static_cast<uint8_t>(noise >> 16);
        bitmap.pixels[i + 2] = static_cast<uint8_t>(noise >> 8);
        bitmap.pixels[i + 3] = 255;
    }
    const std::string name = folder.name() + "/noise.png";
    ASSERT_TRUE(platform::writePng(name, bitmap));
    // As many bytes as the colours take uncompressed, 256 * 256 * 3. A smaller file would not test
    // reading in many pieces.
    ASSERT_GT(platform::readNativeFile(name)->size(), size_t{3} << 16);

    std::vector<uint8_t> pixels;
    EXPECT_EQ(platform::decodeImageFileInBands(name, 1000,
                                               [&](platform::Bitmap band, int) {
                                                   // The sink only appends, so the comparison below
                                                   // also fails if bands come out of order.
                                                   pixels.insert(pixels.end(), band.pixels.begin(), band.pixels.end());
                                                   return true;
                                               }),
              "");
    EXPECT_EQ(pixels, bitmap.pixels);
}

} // namespace
