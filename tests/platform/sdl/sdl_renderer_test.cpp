#include "platform/options.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "platform/window.h"

#include <gmock/gmock.h>

#include <optional>

namespace platform {
namespace {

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
