#include "platform/options.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "platform/window.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <optional>

#if defined(__SANITIZE_ADDRESS__)
#define SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SANITIZED_HEAP 1
#endif
#endif
#ifdef SANITIZED_HEAP
// The sanitizer's own count; not every compiler ships its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace platform {
namespace {

// What the process holds from its heap, the driver's textures included.
long heldBytes() {
#ifdef SANITIZED_HEAP
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
#endif
}

TEST(SdlRenderer, APictureMadeAndLetGoLeavesItsPixelsBehindNowhere) {
    Platform machine(Platform::Kind::SIMULATED, {});
    Renderer& renderer = machine.window().renderer();
    // What stays once a target of a size not drawn into before has been made, drawn into and let go.
    const auto leftBehind = [&](int width, int height) {
        const long before = heldBytes();
        {
            const auto target = renderer.createTarget(width, height);
            renderer.setTarget(target.get());
            renderer.clear(0x2060A0, 1);
            renderer.setTarget(nullptr);
            renderer.finish();
        }
        renderer.finish();
        return heldBytes() - before;
    };
    // Whatever the driver makes for its first pictures.
    leftBehind(30, 20);
    // The driver keeps some state for each size it has drawn at, a few kilobytes, but never the picture.
    const struct {
        int width;
        int height;
    } sizes[] = {{1024, 768}, {700, 1000}, {1500, 900}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.width << " by " << size.height);
        const long picture = 4L * size.width * size.height;
        EXPECT_LT(leftBehind(size.width, size.height), picture / 100);
    }
}

// Letting a picture go changes targets behind the scenes, which must not lose the clip of the one being drawn.
TEST(SdlRenderer, APictureLetGoBetweenClippingAndDrawingKeepsTheClip) {
    Platform machine(Platform::Kind::SIMULATED, {});
    machine.window().resize(64, 48);
    Renderer& renderer = machine.window().renderer();
    auto picture = renderer.createTarget(32, 32);
    renderer.setTarget(picture.get());
    renderer.clear(0xFFFFFF, 1);
    renderer.setTarget(nullptr);
    renderer.clear(0, 1);
    renderer.setClip(PixelRect{10, 5, 20, 7});
    picture.reset();
    const auto corner = [](float x, float y) { return Vertex{x, y, 255, 255, 255, 255, 0, 0}; };
    const Vertex window[] = {corner(0, 0), corner(64, 0), corner(0, 48), corner(64, 48)};
    constexpr int QUAD[] = {0, 1, 2, 1, 3, 2};
    renderer.draw(nullptr, BlendMode::NONE, window, QUAD);
    const Bitmap drawn = renderer.readPixels();
    int white = 0;
    for (size_t red = 0; red < drawn.pixels.size(); red += 4)
        white += drawn.pixels[red] == 255;
    EXPECT_EQ(white, 20 * 7);
}

// The software driver keeps the last texture it drew with until it draws with another, so each texture let go is
// followed by a draw with the renderer's clear texel. One that outlives its renderer has nothing left to let go.
TEST(SdlRendererTest, EachDestroyedTextureIsLetGoByADrawOfItsOwn) {
    std::optional<Platform> machine(std::in_place, Platform::Kind::SIMULATED, Options{});
    Renderer& renderer = machine->window().renderer();
    const RendererTally before = renderer.tally();
    const long bytes = renderer.textureBytes();
    {
        const auto picture = renderer.createTexture(blankBitmap(4, 2));
        const auto target = renderer.createTarget(8, 8);
        EXPECT_EQ(renderer.tally().texturesMade - before.texturesMade, 2);
        EXPECT_EQ(renderer.textureBytes() - bytes, 4 * (4 * 2 + 8 * 8));
        EXPECT_EQ(renderer.tally().releases - before.releases, 0);
    }
    EXPECT_EQ(renderer.tally().texturesDestroyed - before.texturesDestroyed, 2);
    EXPECT_EQ(renderer.tally().releases - before.releases, 2);
    EXPECT_EQ(renderer.textureBytes(), bytes);

    // Under the sanitizers: it touches neither the renderer nor its driver.
    auto survivor = renderer.createClear(2, 2);
    machine.reset();
    survivor.reset();
}

} // namespace
} // namespace platform
