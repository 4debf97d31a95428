#include "bake/art/render/atlas.h"
#include "bake/kitchen.h"

#include <gmock/gmock.h>
#include <regex>

namespace {

using testing::ElementsAre;
using testing::Pair;

// A square's side of texels, each square of its own colour so that no two share their texels.
bake::Sprite block(const std::string& name, int width, int height, uint32_t colour) {
    bake::Sprite sprite;
    sprite.name = name;
    sprite.bitmap = bake::Bitmap({0, 0, width, height});
    std::ranges::fill(sprite.bitmap.texels, colour);
    sprite.frame = sprite.bitmap.area;
    return sprite;
}

std::pair<int, int> atlasSize(const std::string& xml) {
    std::smatch size;
    if (!std::regex_search(xml, size, std::regex(R"re(<TextureAtlas [^>]*width="(\d+)" height="(\d+)")re")))
        return {0, 0};
    return {std::stoi(size[1]), std::stoi(size[2])};
}

std::pair<int, int> pngSize(const std::string& png) {
    const auto word = [&](size_t at) {
        int value = 0;
        for (size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<unsigned char>(png.at(i));
        return value;
    };
    return {word(16), word(20)};
}

// Each region takes its texels and one around them, so these are the regions' sizes. A page is as small as the
// regions allow at some width, whether near a square or not, large or small, and in whichever order of theirs leaves
// the least room between them.
TEST(Atlases, AreAsNarrowOrAsWideAndInTheOrderThatTakesTheFewestTexels) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> regions;
        std::pair<int, int> page;
    };
    const Case cases[] = {
        {"on one row, far from a square", {{16, 80}, {80, 80}, {16, 80}}, {112, 80}},
        // Taken tallest first, the wide one would close the room under itself beside the tall one, and the small one
        // would go below it all.
        {"the widest first, with the rest under it", {{70, 50}, {20, 60}, {20, 20}, {50, 80}}, {70, 130}},
        {"large, two a row", {{1000, 1000}, {1000, 1000}, {1000, 1000}, {1000, 1000}, {1000, 1000}}, {2000, 3000}},
    };
    for (const Case& test : cases) {
        std::vector<bake::Sprite> sprites;
        for (const auto& [width, height] : test.regions)
            sprites.push_back(block("region" + std::to_string(sprites.size()), width - 2, height - 2,
                                    0xff000000u + static_cast<uint32_t>(sprites.size())));
        const bake::Outputs pages = bake::packAtlas(sprites, "atlas", 1);
        ASSERT_EQ(pages.size(), 2) << test.what;
        EXPECT_EQ(atlasSize(pages[0].bytes), test.page) << test.what;
        EXPECT_EQ(pngSize(pages[1].bytes), test.page) << test.what;
    }
}

// A bar of 304 by 10 beside squares of 50: the bar alone would make
// a page 304 wide, the squares alone one about as wide as tall; together they take the width that holds the most
// squares on a row for the fewest texels, and every page is as wide as it, whatever its regions take.
TEST(StackedAtlases, ArePackedToTheOneWidthThatGivesTheirPagesTheFewestTexels) {
    struct Case {
        int squares;
        int width;
        int squaresHeight;
    };
    for (const auto& [squares, width, squaresHeight] : {Case{6, 304, 50}, Case{7, 352, 50}, Case{13, 352, 100}}) {
        std::vector<bake::AtlasSprites> atlases{{{block("bar", 302, 8, 0xff0000ffu)}, "a/atlas_bar", ".lean"},
                                                {{}, "b/atlas_squares", ".lean"}};
        for (int i = 0; i < squares; ++i)
            atlases[1].sprites.push_back(block("square" + std::to_string(i), 48, 48, 0xff000000u + i));

        std::vector<std::pair<std::string, std::pair<int, int>>> pages;
        for (const bake::Output& page : bake::packAtlasesToOneWidth(atlases, 1))
            pages.emplace_back(page.path, page.path.ends_with(".xml") ? atlasSize(page.bytes) : pngSize(page.bytes));
        EXPECT_THAT(pages, ElementsAre(Pair("a/atlas_bar_0.lean.xml", Pair(width, 10)),
                                       Pair("a/atlas_bar_0.lean.png", Pair(width, 10)),
                                       Pair("b/atlas_squares_0.lean.xml", Pair(width, squaresHeight)),
                                       Pair("b/atlas_squares_0.lean.png", Pair(width, squaresHeight))))
            << squares << " squares";
    }
}

// The folders that the game stacks share one width at each density, the phone's one-texel pictures with the lean set;
// any other folder keeps a width of its own, here that of a square, for the seven in one column.
TEST(StackedAtlases, TheBakeGivesTheStackedFoldersOfEachDensityOneWidth) {
    const Kitchen kitchen;
    std::string drawings = R"(<svg><g id="bar"><box d="0 0 300 10" fill="#f00"/></g>)";
    std::string squares;
    for (int i = 0; i < 7; ++i) {
        drawings += "<g id=\"square" + std::to_string(i) + "\"><box d=\"0 0 50 50\" fill=\"#00" + std::to_string(i) +
                    "\"/></g>";
        squares += "picture square" + std::to_string(i) + " square" + std::to_string(i) + " size=50x50\n";
    }
    kitchen.write("shapes.svg", drawings + "</svg>");
    kitchen.write("a.art", "folder package_common/textures/common\npicture bar bar size=300x10\n"
                           "folder package_common_ingame/textures/*\n" +
                               squares + "folder package_menu/textures/common\n" + squares);
    kitchen.bake();

    std::vector<std::pair<std::string, std::pair<int, int>>> sizes;
    for (const auto& [path, bytes] : kitchen.baked())
        if (path.ends_with(".xml") && path.find("/atlas_") != std::string::npos)
            sizes.emplace_back(path.substr(path.rfind('/') + 1), atlasSize(bytes));
    // Lean: a bar of 302 by 12 and seven squares of 52 on one row, 366 wide. Sharp: 602 by 22, and 102 a square.
    EXPECT_THAT(sizes, ElementsAre(Pair("atlas_common_textures_common_0.lean.xml", Pair(366, 12)),
                                   Pair("atlas_common_textures_common_0.xml", Pair(714, 22)),
                                   Pair("atlas_common_ingame_textures_1x_0.lean.xml", Pair(366, 52)),
                                   Pair("atlas_common_ingame_textures_1x_0.xml", Pair(714, 102)),
                                   Pair("atlas_common_ingame_textures_2x_0.xml", Pair(366, 52)),
                                   Pair("atlas_menu_textures_common_0.lean.xml", Pair(52, 364)),
                                   Pair("atlas_menu_textures_common_0.xml", Pair(102, 714))));
}

} // namespace
