/*
 * Writes small atlases, documents and sounds into storage, loads them through an AssetManager and
 * checks what it serves, draws and logs. AssetManagerTest loads at once or over a few steps;
 * WatchedLoadTest opens a window and steps frames until the progress reaches 1. Solid colours in
 * the pages let a screenshot tell whether a picture came from the right place, and the renderer's
 * byte count tells which pages are held in textures. PageStack is told its folders by static calls
 * before they are loaded.
 */
#include "engine/assets/asset_manager.h"
#include "engine/assets/page_stack.h"
#include "engine/display/image.h"
#include "engine/particles/particle_config.h"
#include "engine/textures/render_texture.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "support/engine_test.h"
#include "support/pixels.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class AssetManagerTest : public EngineTest {
protected:
    explicit AssetManagerTest(const platform::Options& options = {}) : EngineTest(options) {}

    void write(std::string_view path, std::string_view bytes) {
        ASSERT_TRUE(machine.files().write(platform::inStorage(path), bytes));
    }
    // A page of 32 by 16 texels at scale 2, red on the left and blue on the right.
    void writeAtlas(const std::string& path, const std::string& pictures) {
        // Scale 2 halves sizes on the screen: a SubTexture 8 texels wide shows 4 wide, and the
        // whole page would be 16 by 8. One without x and y lies at the left, in the red.
        write(path + ".xml", R"(<TextureAtlas width="32" height="16" scale="2">)" + pictures + "</TextureAtlas>");
        write(path + ".png", "");
        platform::Bitmap page{32, 16, {}};
        for (int texel = 0; texel < 32 * 16; ++texel) {
            const uint8_t red = texel % 32 < 16 ? 255 : 0;
            page.pixels.insert(page.pixels.end(), {red, 0, static_cast<uint8_t>(255 - red), 255});
        }
        ASSERT_TRUE(platform::writePng(machine.files().locate(platform::inStorage(path + ".png")), page));
    }
    void load(std::string_view folder) {
        store.enqueue(platform::inStorage(folder));
        store.loadQueueNow();
    }

    AssetManager& store = *owner.make<AssetManager>();
};

TEST_F(AssetManagerTest, ServesNestedFilesByNameAndRunsInNameOrder) {
    writeAtlas("pack/a",
               R"(<SubTexture name="run_02" width="4" height="2"/><SubTexture name="runt" width="8" height="2"/>)");
    writeAtlas("pack/deep/er/b", R"(<SubTexture name="run_01" width="2" height="2"/>)");
    write("pack/deep/level.xml", "<Level/>");
    write("pack/pop.ogg", "");
    store.enqueue(platform::inStorage("no/such/folder"));
    load("pack/");

    // Ordered by name across atlases, not by file: run_01 comes from the deeper folder and is 2
    // texels wide, so 1 at scale 2. The underscore in the prefix keeps runt out.
    const Textures run = store.getTextures("run_");
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[0].width(), 1);
    EXPECT_EQ(run[1].width(), 2);
    EXPECT_EQ(store.getXml("level")->root().name(), "Level");
    EXPECT_NE(store.getSound("pop"), nullptr);
    EXPECT_FALSE(store.hasXml("a")) << "an atlas is no document";
}

TEST_F(AssetManagerTest, TrimmedAndMirroredPicturesShowInPlaceEvenAfterAPurge) {
    writeAtlas("pack/a", R"(<SubTexture name="p" width="32" height="16" frameX="20" frameY="8" frameWidth="64"
                                        frameHeight="32" flipX="true"/>)");
    load("pack");
    // In points the frame is 32 by 16 and the picture 16 by 8 at (10, 4). Mirroring swaps the
    // colours but not the offset: blue from 10 to 18, red from 18 to 26, and black at 8, where a
    // mirrored offset of 6 would show blue.
    EXPECT_EQ(stage.add<Image>(store.getTexture("p"))->bounds(), Rect(0, 0, 32, 16));
    store.purge();

    const platform::Bitmap screen = runtime().screenshot();
    EXPECT_EQ(colorAt(screen, 8, 8), 0x000000u);
    EXPECT_EQ(colorAt(screen, 12, 8), 0x0000FFu);
    EXPECT_EQ(colorAt(screen, 23, 8), 0xFF0000u);
    EXPECT_FALSE(store.hasTexture("p"));
}

TEST_F(AssetManagerTest, ProgressEndsWithOneReportOfOneUnlessItsOwnerOrTheStoreLetsGo) {
    std::vector<double> reports;
    const auto note = [&](double ratio) { reports.push_back(ratio); };
    store.loadQueue(&owner, note);
    // Even with nothing to load, the report comes in a later step and not from inside loadQueue.
    EXPECT_TRUE(reports.empty());
    step(3);
    EXPECT_THAT(reports, ElementsAre(1.0)) << "an empty queue";

    write("pack/level.xml", "<Level/>");
    store.enqueue(platform::inStorage("pack"));
    store.loadQueue(&owner, note);
    // A purge drops the running load together with its report: the count is still one at the end
    // of the test.
    store.purge();
    step(3);
    EXPECT_FALSE(store.hasXml("level"));

    auto* screen = owner.make<Object>();
    store.enqueue(platform::inStorage("pack"));
    store.loadQueue(screen, note);
    // The owner's end silences the reports but not the load, which still brings in the level.
    screen->destroy();
    step(3);
    EXPECT_TRUE(store.hasXml("level"));
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(AssetManagerTest, WhatIsMissingIsHarmlessAndLoggedOnce) {
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_FALSE(store.getTexture("ghost"));
        // The list has one entry even when nothing matches, so a caller can take the first without
        // asking.
        EXPECT_EQ(store.getTextures("ghost_").size(), 1u);
        EXPECT_EQ(store.getParticleConfig("fx_ghost").maxParticles, 0);
    }
    // Three errors for two rounds: each name is complained of the first time.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("ghost"), HasSubstr("ghost_"), HasSubstr("fx_ghost")));
}

TEST_F(AssetManagerTest, BadFilesAreNamedButOnlyOnceTheyAreWanted) {
    writeAtlas("pack/torn", R"(<SubTexture name="p" width="8" height="8"/>)");
    write("pack/torn.png", "\x89PNG\r\n");
    write("pack/level.xml", "<Level>\n<open></Level>");
    load("pack");
    stage.add<Image>(store.getTexture("p"));
    // Neither the load nor this step reports anything. Asking for the document and then drawing
    // the picture bring out one error each, in that order.
    step();
    EXPECT_TRUE(platform::loggedErrors().empty());

    EXPECT_EQ(store.getXml("level"), nullptr);
    runtime().screenshot();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("pack/level.xml:2"), HasSubstr("pack/torn.png")));
}

// With a window, so that a load is decoded by workers, a band at a time, and uploaded over several frames.
class WatchedLoadTest : public AssetManagerTest {
protected:
    WatchedLoadTest() : AssetManagerTest({.watched = true}) {}

    // Taller than two bands: red, then green from row 512, then blue from row 1024. Pictures of each at its middle.
    void writeStripes(const std::string& path) {
        write(path + ".xml", R"(<TextureAtlas width="1024" height="1100"><SubTexture name="red" x="0" y="250"
            width="8" height="8"/><SubTexture name="green" x="0" y="760" width="8" height="8"/><SubTexture
            name="blue" x="1000" y="1090" width="8" height="8"/></TextureAtlas>)");
        write(path + ".png", "");
        platform::Bitmap page{1024, 1100, {}};
        // The last band is short, rows 1024 to 1099, so 76 of them. The blue picture lies near its
        // far corner, at (1000, 1090), where a wrong row or column offset would show.
        for (int row = 0; row < page.height; ++row)
            for (int column = 0; column < page.width; ++column)
                page.pixels.insert(page.pixels.end(), {static_cast<uint8_t>(row < 512 ? 255 : 0),
                                                       static_cast<uint8_t>(row >= 512 && row < 1024 ? 255 : 0),
                                                       static_cast<uint8_t>(row >= 1024 ? 255 : 0), 255});
        ASSERT_TRUE(platform::writePng(machine.files().locate(platform::inStorage(path + ".png")), page));
    }
    void loadOverFrames() { loadOverFrames(store); }
    void loadOverFrames(AssetManager& into) {
        bool loaded = false;
        into.loadQueue(&owner, [&](double ratio) { loaded = ratio == 1; });
        // Thirty frames are the limit, so a load that never ends fails the test instead of
        // blocking it.
        for (int frame = 0; frame < 30 && !loaded; ++frame)
            step();
        ASSERT_TRUE(loaded);
    }
    // Shows the pictures side by side in a row of their own.
    std::vector<Color> colorsOf(const std::vector<std::string>& names) {
        // A fresh row each time, because the pictures of earlier calls stay on the stage and are
        // drawn again. The sample at 2 is inside both an 8 wide stripe picture and a 4 wide one
        // from writeAtlas.
        m_row += 20;
        for (size_t i = 0; i < names.size(); ++i)
            stage.add<Image>(store.getTexture(names[i]))->setPosition(20.0 * i, m_row);
        const platform::Bitmap screen = runtime().screenshot();
        std::vector<Color> colors;
        for (size_t i = 0; i < names.size(); ++i)
            colors.push_back(colorAt(screen, static_cast<int>(20 * i + 2), m_row + 2));
        return colors;
    }

private:
    int m_row = 0;
};

TEST_F(WatchedLoadTest, EveryBandLandsInItsPlaceOnAPageOfItsOwnAndInTheCommonStack) {
    writeStripes("alone/stripes");
    writeStripes("stack/stripes");
    writeAtlas("under/a", R"(<SubTexture name="p" width="8" height="8"/>)");
    // The folders of the stack are named before they are enqueued; "alone" is left out, so its
    // page gets a texture of its own.
    PageStack::gather({platform::inStorage("stack"), platform::inStorage("under")});
    store.enqueue(platform::inStorage("alone"));
    loadOverFrames();
    EXPECT_THAT(colorsOf({"red", "green", "blue"}), ElementsAre(0xFF0000u, 0x00FF00u, 0x0000FFu));

    store.purge();
    store.enqueue(platform::inStorage("stack"));
    store.enqueue(platform::inStorage("under"));
    loadOverFrames();
    EXPECT_THAT(colorsOf({"red", "green", "blue", "p"}), ElementsAre(0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFF0000u));
}

// As the common store's layer, which the menu draws, over the level's, which only a level draws.
TEST_F(WatchedLoadTest, TheCommonStackHoldsOnlyTheLayersThatTheStoresNameAndLetsTheOthersGo) {
    writeStripes("common/stripes");
    // Just below the green: read from where it would lie on a texture of all the rows, it would show green.
    write("common/stripes.xml", R"(<TextureAtlas width="1024" height="1100"><SubTexture name="red" x="0" y="250"
        width="8" height="8"/><SubTexture name="green" x="0" y="760" width="8" height="8"/><SubTexture
        name="blue" x="0" y="1026" width="8" height="8"/></TextureAtlas>)");
    writeAtlas("level/a", R"(<SubTexture name="p" width="8" height="8"/>)");
    PageStack::gather({platform::inStorage("common"), platform::inStorage("level")});
    const platform::Renderer& renderer = machine.window().renderer();
    const long before = renderer.textureBytes();
    const auto gained = [&] { return renderer.textureBytes() - before; };
    constexpr long COMMON = 1024 * 1100 * 4;
    // Rows in the stack are 1024 texels wide, so the level's 16 rows cost 1024 * 16 * 4 = 65536
    // bytes, although its page is just 32 wide.
    constexpr long BOTH = 1024 * (1100 + 16) * 4;
    AssetManager& level = *owner.make<AssetManager>();
    const auto shown = [&](const std::vector<Texture>& pictures) {
        std::vector<Image*> images;
        for (size_t i = 0; i < pictures.size(); ++i) {
            images.push_back(stage.add<Image>(pictures[i]));
            images.back()->setPosition(20.0 * i, 0);
        }
        const platform::Bitmap screen = runtime().screenshot();
        std::vector<Color> colors;
        for (size_t i = 0; i < images.size(); ++i) {
            colors.push_back(colorAt(screen, static_cast<int>(20 * i + 2), 2));
            // Taken off again, or a picture of the level would be drawn in the next screenshot too
            // and would need its layer there.
            images[i]->removeFromParent();
        }
        return colors;
    };
    const auto common = [&] {
        return std::vector{store.getTexture("red"), store.getTexture("green"), store.getTexture("blue")};
    };

    store.enqueue(platform::inStorage("common"));
    loadOverFrames();
    EXPECT_THAT(shown(common()), ElementsAre(0xFF0000u, 0x00FF00u, 0x0000FFu));
    EXPECT_EQ(gained(), COMMON);

    level.enqueue(platform::inStorage("level"));
    loadOverFrames(level);
    // Held by the test across the level's purge, so that it can be drawn later when no store has
    // its page.
    const Texture fromLevel = level.getTexture("p");
    std::vector<Texture> all = common();
    all.push_back(fromLevel);
    EXPECT_THAT(shown(all), ElementsAre(0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFF0000u));
    EXPECT_EQ(gained(), BOTH);

    level.purge();
    // The texture goes at once, the common rows included. The next drawing builds it again without
    // the level's rows, at 4505600 bytes.
    PageStack::keepOnly({platform::inStorage("common")});
    EXPECT_EQ(gained(), 0);
    EXPECT_THAT(shown(common()), ElementsAre(0xFF0000u, 0x00FF00u, 0x0000FFu));
    EXPECT_EQ(gained(), COMMON);
    EXPECT_TRUE(platform::loggedErrors().empty());

    // A picture of the level drawn after all: its screen did not load what it draws.
    shown({fromLevel});
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("level/a.png is drawn, but no store has it loaded")));
    EXPECT_THAT(shown(all), ElementsAre(0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFF0000u));
    // The texture that the first of those frames drew from lives until the next.
    step();
    shown(all);
    EXPECT_EQ(gained(), BOTH);
}

TEST_F(WatchedLoadTest, AHeldBackGroupWaitsUntilAskedForAndIsDrawnRightAfterItsRelease) {
    writeStripes("bonus/stripes");
    writeAtlas("level/a", R"(<SubTexture name="p" width="8" height="8"/>)");
    writeAtlas("won/a", R"(<SubTexture name="w" width="8" height="8"/>)");
    writeAtlas("lost/a", R"(<SubTexture name="l" width="8" height="8"/>)");
    const platform::Renderer& renderer = machine.window().renderer();
    const long before = renderer.textureBytes();
    const auto gained = [&] { return renderer.textureBytes() - before; };
    constexpr long LEVEL = 32 * 16 * 4;
    constexpr long BONUS = 1024 * 1100 * 4;
    constexpr long WON = 32 * 16 * 4;

    store.enqueue(platform::inStorage("level"));
    store.enqueue(platform::inStorage("bonus"), "bonus");
    store.enqueue(platform::inStorage("won"), "won");
    store.enqueue(platform::inStorage("lost"), "lost");
    // After the load the names of a held back group are served, but its page takes no texture
    // memory until it is asked for.
    loadOverFrames();
    EXPECT_TRUE(store.hasTexture("green"));
    EXPECT_TRUE(store.hasTexture("w"));
    EXPECT_TRUE(store.hasTexture("l"));
    EXPECT_EQ(gained(), LEVEL);

    // Each group alone, and only what it holds.
    store.loadHeldBack("bonus");
    step();
    EXPECT_EQ(gained(), LEVEL + BONUS);
    store.loadHeldBack("won");
    step();
    EXPECT_EQ(gained(), LEVEL + BONUS + WON);
    // A release gives the memory back at once, with no step between. Releasing a group that was
    // never enqueued, as below, does nothing.
    store.releaseHeldBack("bonus");
    EXPECT_EQ(gained(), LEVEL + WON);
    store.releaseHeldBack("won");
    store.releaseHeldBack("nobody's");
    EXPECT_EQ(gained(), LEVEL);

    // Asked for again, and drawn before it is in.
    store.loadHeldBack("bonus");
    // Drawing right after the request still gets the whole page: the colours are right and nothing
    // is logged.
    EXPECT_THAT(colorsOf({"red", "green", "blue", "p"}), ElementsAre(0xFF0000u, 0x00FF00u, 0x0000FFu, 0xFF0000u));
    EXPECT_EQ(gained(), LEVEL + BONUS);
    store.releaseHeldBack("bonus");
    EXPECT_TRUE(platform::loggedErrors().empty());
    // Drawn with nobody asking: late, but whole.
    EXPECT_THAT(colorsOf({"blue", "red"}), ElementsAre(0x0000FFu, 0xFF0000u));
    // The new pictures and the stripes of the earlier row come from one page, which is complained
    // of once.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("bonus/stripes.png is drawn before its page is asked for")));
}

// As the level's background, once the board's backdrop is painted into a picture of it.
TEST_F(WatchedLoadTest, APageUsedOnlyToMakeAPictureGoesOnceItIsMadeAndComesBackToMakeItAgain) {
    writeStripes("level/stripes");
    const platform::Renderer& renderer = machine.window().renderer();
    const long before = renderer.textureBytes();
    store.enqueue(platform::inStorage("level"));
    loadOverFrames();
    ASSERT_EQ(renderer.textureBytes() - before, 1024 * 1100 * 4);

    RenderTexture still(40, 20);
    const Texture red = store.getTexture("red");
    still.draw(red, {});
    still.draw(store.getTexture("blue"), {Matrix::translation(20, 0)});
    // Red and blue lie on the same page, so naming one of them is enough to let that page go once
    // the picture is made.
    still.releaseAfterUse(red);
    stage.add<Image>(still.texture());
    for (const int width : {1024, 2048}) {
        SCOPED_TRACE(width);
        // At 1024 wide the picture costs 40 * 20 * 4 = 3200 bytes. Doubling the window makes it 80
        // by 40 texels, 12800 bytes, so it has to be made anew: the page comes back for that and
        // is gone again when the bytes are counted.
        machine.window().resize(width, width * 3 / 4);
        const platform::Bitmap screen = runtime().screenshot();
        const int texels = width / 1024;
        EXPECT_EQ(colorAt(screen, 4 * texels, 4 * texels), 0xFF0000u);
        EXPECT_EQ(colorAt(screen, 24 * texels, 4 * texels), 0x0000FFu);
        // The window's own picture grows with it.
        const long window = 4L * width * (width * 3 / 4) - 4L * 1024 * 768;
        EXPECT_EQ(renderer.textureBytes() - before - window, 40 * 20 * 4 * texels * texels);
    }
}

TEST_F(WatchedLoadTest, AStorePurgedWhileWorkersWaitForTheirBandsToBeTakenLetsThemGo) {
    writeStripes("pack/stripes");
    writeAtlas("pack/a", R"(<SubTexture name="p" width="8" height="8"/>)");
    store.enqueue(platform::inStorage("pack"));
    store.loadQueue(&owner, [](double) {});
    // One frame lets the load begin, so that the purge meets it under way. The second load of the
    // same folder then has to finish within its own frames.
    step();
    store.purge();
    step(3);

    store.enqueue(platform::inStorage("pack"));
    loadOverFrames();
    EXPECT_THAT(colorsOf({"blue", "p"}), ElementsAre(0x0000FFu, 0xFF0000u));
}

} // namespace
