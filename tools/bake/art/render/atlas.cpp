#include "bake/art/render/atlas.h"

#include <algorithm>
#include <fmt/core.h>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace bake {
namespace {

constexpr int PAGE_SIDE = 4096;
/// What the game's graphics cards take, which pages laid one below another in one texture must keep to.
constexpr int TALLEST_TEXTURE = 8192;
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

/// Fills a page from the top, knowing only how far down each stretch of its width is taken.
class Skyline {
public:
    explicit Skyline(int width) : m_width(width) {}

    /// Gives the region the highest place that it fits. False if the page has none.
    bool place(Region& region) {
        region.y = PAGE_SIDE;
        for (auto step = m_steps.begin(); step != m_steps.end() && step->first + region.width() <= m_width; ++step) {
            const int right = step->first + region.width();
            int depth = 0;
            for (auto under = step; under != m_steps.end() && under->first < right; ++under)
                depth = std::max(depth, under->second);
            if (depth < region.y) {
                region.x = step->first;
                region.y = depth;
            }
        }
        if (region.y + region.height() > PAGE_SIDE)
            return false;

        const int right = region.x + region.width();
        m_steps.try_emplace(right, std::prev(m_steps.upper_bound(right))->second);
        m_steps.erase(m_steps.upper_bound(region.x), m_steps.find(right));
        m_steps[region.x] = region.y + region.height();
        return true;
    }

private:
    int m_width;
    /// From where a stretch begins to its depth.
    std::map<int, int> m_steps{{0, 0}};
};

/// Fills one page with as many of the regions as it holds, and takes them from the list.
Page fillPage(std::vector<Region>& regions, int width) {
    Page page;
    Skyline skyline(width);
    for (Region& region : std::exchange(regions, {})) {
        const bool fits = skyline.place(region);
        if (fits)
            page.used = page.used.united({region.x, region.y, region.width(), region.height()});
        (fits ? page.regions : regions).push_back(std::move(region));
    }
    return page;
}

/// Orders to try the regions in, each largest first by one measure; ties keep the sprites' order.
int (*const SIZES[])(const Region&) = {
    [](const Region& region) { return region.height(); },
    [](const Region& region) { return region.width() * region.height(); },
    [](const Region& region) { return region.width(); },
};

void tallestFirst(std::vector<Region>& regions) {
    std::ranges::stable_sort(regions, std::greater{}, SIZES[0]);
}

/// How much room is lost depends on the page's width and on the order of the regions in no simple way, so every width
/// from the narrowest that could hold them all is tried in each order, and the page that holds them all in the fewest
/// texels is kept. Should no page hold them all, one as wide as can be is filled tallest first.
Page fillBestPage(std::vector<Region>& regions) {
    constexpr int STEP = 16;
    double area = 0;
    int widest = 0;
    for (const Region& region : regions) {
        area += static_cast<double>(region.width()) * region.height();
        widest = std::max(widest, region.width());
    }

    std::optional<Page> best;
    long leastTexels = std::numeric_limits<long>::max();
    for (const auto size : SIZES) {
        std::vector<Region> ordered = regions;
        std::ranges::stable_sort(ordered, std::greater{}, size);
        for (int width = std::max(widest, static_cast<int>(area / PAGE_SIDE)); width <= PAGE_SIDE; width += STEP) {
            std::vector<Region> rest = ordered;
            Page page = fillPage(rest, width);
            if (rest.empty() && long{page.used.width} * page.used.height < leastTexels) {
                leastTexels = long{page.used.width} * page.used.height;
                best = std::move(page);
            }
        }
    }
    if (best) {
        regions.clear();
        return *best;
    }
    tallestFirst(regions);
    return fillPage(regions, PAGE_SIDE);
}

std::vector<Page> layOut(std::vector<Region> regions) {
    std::vector<Page> pages;
    while (!regions.empty())
        pages.push_back(fillBestPage(regions));
    return pages;
}

/// Pages that are all as wide as asked, however much of the width their regions take. Each region must fit across.
std::vector<Page> layOutAt(std::vector<Region> regions, int width) {
    tallestFirst(regions);
    std::vector<Page> pages;
    while (!regions.empty()) {
        pages.push_back(fillPage(regions, width));
        pages.back().used.width = width;
    }
    return pages;
}

/// Of the widths that every region fits across, the one that needs the fewest pages and then the fewest texels, and
/// whose largest pages, one below another, a texture still holds.
int sharedWidthFor(const std::vector<std::vector<Region>>& atlases) {
    constexpr int STEP = 16;
    int narrowest = STEP;
    for (const std::vector<Region>& regions : atlases) {
        double area = 0;
        for (const Region& region : regions) {
            narrowest = std::max(narrowest, region.width());
            area += static_cast<double>(region.width()) * region.height();
        }
        // No narrower width holds the atlas on one page.
        narrowest = std::max(narrowest, static_cast<int>(area / PAGE_SIDE));
    }
    int best = PAGE_SIDE;
    std::pair least{std::numeric_limits<size_t>::max(), std::numeric_limits<long>::max()};
    for (int width = std::min(narrowest, PAGE_SIDE); width <= PAGE_SIDE; width += STEP) {
        size_t pages = 0;
        long texels = 0;
        int stacked = 0;
        for (const std::vector<Region>& regions : atlases) {
            int tallest = 0;
            for (const Page& page : layOutAt(regions, width)) {
                ++pages;
                texels += long{width} * page.used.height;
                tallest = std::max(tallest, page.used.height);
            }
            stacked += tallest;
        }
        if (stacked <= TALLEST_TEXTURE && std::pair{pages, texels} < least) {
            least = {pages, texels};
            best = width;
        }
    }
    return best;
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

std::string describe(const Sprite& sprite, const Region& region, int texelsPerPixel) {
    const Area shown = sprite.shownArea();
    const Area& frame = sprite.frame;
    const double density = sprite.density;
    std::string xml = fmt::format(R"(  <SubTexture name="{}" x="{}" y="{}" width="{}" height="{}")", sprite.name,
                                  region.x + PADDING, region.y + PADDING, shown.width, shown.height);
    if (density != 1)
        xml += fmt::format(R"( scale="{}")", texelsPerPixel * density);
    if (density != 1 || shown.x != frame.x || shown.y != frame.y || shown.width != frame.width ||
        shown.height != frame.height)
        xml += fmt::format(R"( frameX="{}" frameY="{}" frameWidth="{}" frameHeight="{}")", shown.x - frame.x * density,
                           shown.y - frame.y * density, frame.width * density, frame.height * density);
    return xml + (sprite.mirrored ? " flipX=\"true\"/>\n" : "/>\n");
}

void addPages(Outputs& outputs, const std::vector<Page>& pages, const std::string& stem, int texelsPerPixel,
              const std::string& suffix) {
    const size_t first = outputs.size();
    for (const Page& page : pages) {
        const std::string path = fmt::format("{}_{}{}", stem, (outputs.size() - first) / 2, suffix);
        std::string xml =
            fmt::format("<TextureAtlas imagePath=\"{}.png\" width=\"{}\" height=\"{}\" scale=\"{}\">\n",
                        path.substr(path.rfind('/') + 1), page.used.width, page.used.height, texelsPerPixel);
        for (const Region& region : page.regions)
            for (const Sprite* sprite : region.sprites)
                xml += describe(*sprite, region, texelsPerPixel);
        outputs.push_back({path + ".xml", xml + "</TextureAtlas>\n"});
        outputs.push_back({path + ".png", paint(page).png()});
    }
}

} // namespace

Outputs packAtlas(const std::vector<Sprite>& sprites, const std::string& stem, int texelsPerPixel,
                  const std::string& suffix) {
    Outputs outputs;
    addPages(outputs, layOut(distinctRegions(sprites)), stem, texelsPerPixel, suffix);
    return outputs;
}

Outputs packAtlasesToOneWidth(const std::vector<AtlasSprites>& atlases, int texelsPerPixel) {
    std::vector<std::vector<Region>> regions;
    for (const AtlasSprites& atlas : atlases)
        regions.push_back(distinctRegions(atlas.sprites));
    const int width = sharedWidthFor(regions);
    Outputs outputs;
    for (size_t i = 0; i < atlases.size(); ++i)
        addPages(outputs, layOutAt(std::move(regions[i]), width), atlases[i].stem, texelsPerPixel, atlases[i].suffix);
    return outputs;
}

} // namespace bake
