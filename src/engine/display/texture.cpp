/*
 * Cuts pictures out of shared pages and maps their points to texels. A page holds its pixel source
 * until prepare() first runs it and uploads the result. A picture holds a region, its place within
 * the logical size, and a flip; subTexture() and pageCoordinates() both go through texelAt(), so
 * scale and mirroring are settled in one place.
 */
#include "engine/display/texture.h"

#include <cmath>
#include <utility>

TexturePage::TexturePage(int width, int height, PixelSource source)
    : m_width(width), m_height(height), m_source(std::move(source)) {}

platform::GpuTexture* TexturePage::prepare(platform::Renderer& renderer) {
    if (m_source) {
        // The source is emptied before it runs, so an empty bitmap is not asked for again, and
        // what the source captured goes with this statement.
        const platform::Bitmap bitmap = std::exchange(m_source, nullptr)();
        if (!bitmap.pixels.empty())
            m_gpu = renderer.createTexture(bitmap);
    }
    return m_gpu.get();
}

Texture::Texture(std::shared_ptr<TexturePage> page, double scale)
    : m_page(std::move(page)), m_region(0, 0, m_page->width(), m_page->height()),
      m_placement(0, 0, m_page->width() / scale, m_page->height() / scale),
      m_size(m_placement.width, m_placement.height) {}

Texture::Texture(std::shared_ptr<TexturePage> page, const Rect& region, const Rect& placement, Point size, bool flipX)
    : m_page(std::move(page)), m_region(region), m_placement(placement), m_size(size), m_flipX(flipX) {}

Texture Texture::subTexture(const Rect& area) const {
    const Point size{area.width, area.height};
    const Rect shown = m_placement.intersected(area);
    // The part lies wholly in the clear margin: it keeps its size but has no texels.
    if (shown.empty())
        return {m_page, {}, {}, size};

    // A flip swaps the ends. If texels 100 to 150 are shown flipped at 0 to 50, the part from 10
    // to 30 maps to 140 and 120, so the region starts at 120 and is 20 wide.
    const Point first = texelAt({shown.x, shown.y});
    const Point last = texelAt({shown.right(), shown.bottom()});
    return {m_page,
            {std::fmin(first.x, last.x), first.y, std::abs(last.x - first.x), last.y - first.y},
            {shown.x - area.x, shown.y - area.y, shown.width, shown.height},
            size,
            m_flipX};
}

Point Texture::pageCoordinates(Point point) const {
    return m_page->onTexture(texelAt(point));
}

Point Texture::texelAt(Point point) const {
    const double across = (point.x - m_placement.x) / m_placement.width;
    const double down = (point.y - m_placement.y) / m_placement.height;
    return {m_region.x + (m_flipX ? 1 - across : across) * m_region.width, m_region.y + down * m_region.height};
}
