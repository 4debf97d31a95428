/*
 * Checks when a textured quad counts as shown texel per pixel, and that such a quad gives the same
 * pixels with nearest as with smooth sampling. The first test hands vertices straight to
 * showsTexelPerPixel(). The fixture draws the same kind of quads into a simulated window and
 * compares what it reads back. Both parts rely on the corner order of quad(): top left, top right,
 * bottom left, bottom right.
 */
#include "platform/options.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/window.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

// A quad from (x, y), `across` by `down` pixels, showing texels from (u, v), `texelsAcross` by `texelsDown`, of a
// texture of `size` by `size`.
std::array<Vertex, 4> quad(double x, double y, double across, double down, double u, double v, double texelsAcross,
                           double texelsDown, int size) {
    // Positions stay in pixels, while texels are divided by the texture's size: texel 312 of 1013
    // becomes about 0.308.
    const auto corner = [&](double pixelX, double pixelY, double texelX, double texelY) {
        return Vertex{static_cast<float>(pixelX),        static_cast<float>(pixelY),       255, 255, 255, 255,
                      static_cast<float>(texelX / size), static_cast<float>(texelY / size)};
    };
    return {corner(x, y, u, v), corner(x + across, y, u + texelsAcross, v), corner(x, y + down, u, v + texelsDown),
            corner(x + across, y + down, u + texelsAcross, v + texelsDown)};
}

TEST(Sampling, OnlyATexelOnEachPixelEdgeToEdgeIsShownTexelPerPixel) {
    // Not a power of two, so most texel positions have no exact float once divided by it, and the
    // check has to bear the rounding.
    constexpr int SIZE = 1013;
    const std::array<Vertex, 4> whole = quad(0, 0, SIZE, SIZE, 0, 0, SIZE, SIZE, SIZE);
    std::array<Vertex, 4> turned = whole;
    // Whole vertices change places, so each position keeps its texel and just the order of the
    // corners differs. That is enough for a refusal.
    std::swap(turned[1], turned[2]);
    std::array<Vertex, 4> flipped = whole;
    // Here the positions stay and the left and right texels change places, which mirrors the
    // picture at its own size.
    std::swap(flipped[0].u, flipped[1].u);
    std::swap(flipped[2].u, flipped[3].u);
    std::array<Vertex, 4> skewed = whole;
    // Both lower corners move one pixel right with their texels unchanged, so the sides slant
    // while the width and height stay.
    skewed[2].x += 1;
    skewed[3].x += 1;
    // The scale must be one to one and the start must lie on whole pixels and texels, but the far
    // edge may fall on a half: 1012.5 texels over 1012.5 pixels pass, 1013 over 1012.5 do not.
    const struct {
        const char* name;
        std::array<Vertex, 4> quad;
        bool texelPerPixel;
    } cases[] = {
        {"the whole texture at its own size", whole, true},
        {"a part of it, at whole pixels elsewhere", quad(-7, 412, 312, 316, 623, 369, 312, 316, SIZE), true},
        // The last row of a window half covered by the stage.
        {"texels to a half pixel", quad(0, 0, 675, 1012.5, 0, 0, 675, 1012.5, SIZE), true},
        {"half a pixel off", quad(0.5, 0, 100, 100, 0, 0, 100, 100, SIZE), false},
        {"between texels", quad(10, 10, 100, 100, 0.25, 0, 100, 100, SIZE), false},
        {"stretched by one texel in a thousand", quad(0, 0, 675, 1012.5, 0, 0, 675, 1013, SIZE), false},
        {"twice as large", quad(0, 0, 200, 200, 0, 0, 100, 100, SIZE), false},
        {"half as large", quad(0, 0, 50, 50, 0, 0, 100, 100, SIZE), false},
        {"turned", turned, false},
        {"mirrored", flipped, false},
        {"skewed", skewed, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(showsTexelPerPixel(each.quad, SIZE, SIZE), each.texelPerPixel);
        // Of two quads, both must be.
        std::vector<Vertex> two(whole.begin(), whole.end());
        // The first quad passes by itself, so the answer for the pair is that of the second.
        two.insert(two.end(), each.quad.begin(), each.quad.end());
        EXPECT_EQ(showsTexelPerPixel(two, SIZE, SIZE), each.texelPerPixel);
    }
    // Three vertices make no full quad.
    EXPECT_FALSE(showsTexelPerPixel(std::span(whole).first(3), SIZE, SIZE));
    // Against a texture one texel taller, v = 1 stands for 1014 texels over 1013 pixels.
    EXPECT_FALSE(showsTexelPerPixel(whole, SIZE, SIZE + 1));
}

// The software renderer's own pixels in the window, over a background that the texture's half-clear texels blend with.
class SamplingTest : public testing::Test {
protected:
    // The renderer belongs to the machine's window, so machine must stay declared before it;
    // texture comes last and is let go while both still exist.
    SamplingTest() : machine(Platform::Kind::SIMULATED, {}), renderer(windowOf(machine)) {
        Bitmap noise = blankBitmap(TEXELS, TEXELS);
        // A fixed seed gives the same noise in each run, and noise makes neighbouring texels
        // differ, so that a wrong texel shows.
        Random random(7);
        for (size_t texel = 0; texel < noise.pixels.size(); texel += 4) {
            // Alpha is drawn first because it bounds the three colours, as premultiplied colour
            // requires: with alpha 100 no channel exceeds 100.
            const auto alpha = static_cast<uint8_t>(random.between(0, 255));
            for (int channel = 0; channel < 3; ++channel)
                noise.pixels[texel + channel] = static_cast<uint8_t>(random.between(0, alpha));
            noise.pixels[texel + 3] = alpha;
        }
        texture = renderer.createTexture(noise);
    }

    Bitmap drawn(const std::array<Vertex, 4>& corners, Sampling sampling) {
        renderer.setTarget(nullptr);
        // Cleared before each draw, or the picture before would show through the texels that are
        // partly clear.
        renderer.clear(0x3080C0, 1);
        // Two triangles that share the edge between corners 1 and 2, in the order in which quad()
        // lists them.
        constexpr int QUAD[] = {0, 1, 2, 1, 3, 2};
        renderer.draw(texture.get(), BlendMode::NORMAL, corners, QUAD, sampling);
        return renderer.readPixels();
    }

    static Renderer& windowOf(Platform& machine) {
        machine.window().resize(TARGET, TARGET);
        return machine.window().renderer();
    }

    // Larger than the window, so a quad can fill it or start well inside the texture without
    // running past the last texel: 166 + 133 is 299.
    static constexpr int TEXELS = 300;
    static constexpr int TARGET = 256;
    Platform machine;
    Renderer& renderer;
    std::unique_ptr<GpuTexture> texture;
};

TEST_F(SamplingTest, APictureShownTexelPerPixelLooksTheSameReadFromTheNearestTexel) {
    const std::array<Vertex, 4> shown[] = {
        quad(0, 0, TARGET, TARGET, 0, 0, TARGET, TARGET, TEXELS),
        quad(-3, 17, 251, 200.5, 41, 9, 251, 200.5, TEXELS),
        quad(100, 3, 120, 133, 177, 166, 120, 133, TEXELS),
    };
    for (const auto& corners : shown) {
        ASSERT_TRUE(showsTexelPerPixel(corners, TEXELS, TEXELS));
        const Bitmap smooth = drawn(corners, Sampling::SMOOTH);
        // Smooth is drawn on both sides of nearest, so a sampling mode that stuck to the texture
        // would show in the second comparison.
        EXPECT_EQ(drawn(corners, Sampling::NEAREST).pixels, smooth.pixels);
        EXPECT_EQ(drawn(corners, Sampling::SMOOTH).pixels, smooth.pixels) << "back to smooth";
    }
    // Otherwise the two differ, as the comparison can tell.
    const std::array<Vertex, 4> between = quad(0.5, 0, 200, 200, 0, 0, 200, 200, TEXELS);
    // Half a pixel to the right, the pixel centre at 1.5 reads texel position 1.0, the border of
    // two texels: smooth mixes them, nearest takes one.
    EXPECT_NE(drawn(between, Sampling::NEAREST).pixels, drawn(between, Sampling::SMOOTH).pixels);
}

} // namespace
} // namespace platform
