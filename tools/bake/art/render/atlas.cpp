#include "bake/art/render/atlas.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>

namespace bake {
namespace {

constexpr int PAGE_SIDE = 4096;
/// Each region's edge is repeated once around it, so that filtering never reaches a neighbour.
constexpr int PADDING = 1;

struct Region {
    const Bitmap* bitmap;
    std::vector<const Sprite*> sprites;
    int x = 0;
    int y = 0;

    int width() const { return bitmap->area.width + 2 * PADDING; }
    int height() const { return bitmap->area.height + 2 * PADDING; }
};

struct Page {
    std::vector<Region> regions;
    Area used;
};

std::vector<Region> distinctRegions(const std::vector<Sprite>& sprites) {
    std::vector<Region> regions;
    std::map<std::pair<int, std::string_view>, size_t> known;
    for (const Sprite& sprite : sprites) {
        const std::vector<uint32_t>& texels = sprite.bitmap.texels;
        const std::string_view bytes(reinterpret_cast<const char*>(texels.data()), texels.size() * sizeof(uint32_t));
        const auto [entry, isNew] = known.try_emplace({sprite.bitmap.area.width, bytes}, regions.size());
        if (isNew)
            regions.push_back({&sprite.bitmap});
        regions[entry->second].sprites.push_back(&sprite);
        if (std::max(regions.back().width(), regions.back().height()) > PAGE_SIDE)
            throw std::runtime_error(fmt::format("'{}' is larger than {} texels", sprite.name, PAGE_SIDE));
    }
    return regions;
}

int pageWidthFor(const std::vector<Region>& regions) {
    constexpr double SLACK = 1.2;
    double area = 0;
    int widest = 0;
    for (const Region& region : regions) {
        area += static_cast<double>(region.width()) * region.height();
        widest = std::max(widest, region.width());
    }
    return std::clamp(static_cast<int>(std::sqrt(area * SLACK)), widest, PAGE_SIDE);
}

/// Tallest first, each region goes to the first shelf with room for it.
std::vector<Page> layOut(std::vector<Region> regions) {
    struct Shelf {
        size_t page;
        int x, y;
    };
    std::stable_sort(regions.begin(), regions.end(),
                     [](const auto& a, const auto& b) { return a.height() > b.height(); });
    const int width = pageWidthFor(regions);
    std::vector<Page> pages;
    std::vector<Shelf> shelves;
    for (Region& region : regions) {
        auto shelf =
            std::find_if(shelves.begin(), shelves.end(), [&](const Shelf& s) { return s.x + region.width() <= width; });
        if (shelf == shelves.end()) {
            if (pages.empty() || pages.back().used.height + region.height() > PAGE_SIDE)
                pages.emplace_back();
            shelf = shelves.insert(shelves.end(), {pages.size() - 1, 0, pages.back().used.height});
        }
        region.x = shelf->x;
        region.y = shelf->y;
        shelf->x += region.width();
        Page& page = pages[shelf->page];
        page.used = page.used.united({region.x, region.y, region.width(), region.height()});
        page.regions.push_back(std::move(region));
    }
    return pages;
}

Bitmap paint(const Page& page) {
    Bitmap sheet(page.used);
    for (const Region& region : page.regions) {
        const Area& size = region.bitmap->area;
        for (int row = 0; row < region.height() && !size.empty(); ++row) {
            const auto from =
                region.bitmap->texels.begin() + std::clamp(row - PADDING, 0, size.height - 1) * size.width;
            uint32_t* to = std::fill_n(&sheet.at(region.x, region.y + row), PADDING, from[0]);
            std::fill_n(std::copy_n(from, size.width, to), PADDING, from[size.width - 1]);
        }
    }
    return sheet;
}

std::string describe(const Sprite& sprite, const Region& region) {
    const Area shown = sprite.shownArea();
    const Area& frame = sprite.frame;
    std::string xml = fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}")", sprite.name,
                                  region.x + PADDING, region.y + PADDING, shown.width, shown.height);
    if (shown.x != frame.x || shown.y != frame.y || shown.width != frame.width || shown.height != frame.height)
        xml += fmt::format(R"( frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}")", shown.x - frame.x,
                           shown.y - frame.y, frame.width, frame.height);
    return xml + (sprite.mirrored ? " flipX=\"true\"/>\n" : "/>\n");
}

} // namespace

Outputs packAtlas(const std::vector<Sprite>& sprites, const std::string& stem, int texelsPerPixel) {
    Outputs outputs;
    for (const Page& page : layOut(distinctRegions(sprites))) {
        const std::string path = fmt::format("{}_{}", stem, outputs.size() / 2);
        std::string xml =
            fmt::format("<TextureAtlas imagePath=\"{}.png\" width=\"{}\" height=\"{}\" scale=\"{}\">\n",
                        path.substr(path.rfind('/') + 1), page.used.width, page.used.height, texelsPerPixel);
        for (const Region& region : page.regions)
            for (const Sprite* sprite : region.sprites)
                xml += describe(*sprite, region);
        outputs.push_back({path + ".xml", xml + "</TextureAtlas>\n"});
        outputs.push_back({path + ".png", paint(page).png()});
    }
    return outputs;
}

} // namespace bake
