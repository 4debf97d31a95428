#include "engine/text/glyph_run.h"

#include "engine/text/typeface.h"

#include <algorithm>
#include <cmath>

namespace {

// Glyphs are rasterised at a whole size and stamped at a whole pixel. Doing that on a finer grid keeps small print
// evenly spaced.
int oversamplingFor(double pixelSize) {
    return pixelSize <= 24 ? 4 : pixelSize <= 64 ? 2 : 1;
}

// Adds a mask to the sums of the pixels that it falls on. The pen is on the finer grid.
void stamp(const platform::GlyphMask& mask, Point pen, int oversampling, const platform::PixelRect& area,
           std::vector<uint16_t>& sums) {
    const int width = area.width;
    const int height = area.height;
    const int left = static_cast<int>(std::lround(pen.x)) + mask.left;
    const int top = static_cast<int>(std::lround(pen.y)) + mask.top;
    for (int y = std::max(0, -top); y < std::min(mask.height, height * oversampling - top); ++y) {
        uint16_t* row = &sums[static_cast<size_t>((top + y) / oversampling) * width];
        for (int x = std::max(0, -left); x < std::min(mask.width, width * oversampling - left); ++x)
            row[(left + x) / oversampling] += mask.coverage[static_cast<size_t>(y) * mask.width + x];
    }
}

} // namespace

platform::PixelRect GlyphRun::area() const {
    Typeface& face = Typeface::named(style.fontName);
    std::optional<Rect> ink;
    for (const PlacedGlyph& glyph : glyphs) {
        const platform::GlyphMetrics edges = face.ink(glyph.character);
        const Rect box{glyph.pen.x + edges.left * style.size, glyph.pen.y + edges.top * style.size,
                       (edges.right - edges.left) * style.size, (edges.bottom - edges.top) * style.size};
        ink = ink ? ink->united(box) : box;
    }
    if (!ink)
        return {};

    // For the rounding of sizes and pens, and a clear rim to sample from.
    constexpr int MARGIN = 2;
    const Rect bounds = filteredBounds(*ink, style.nativeFilters);
    const int left = static_cast<int>(std::floor(bounds.x * scale)) - MARGIN;
    const int top = static_cast<int>(std::floor(bounds.y * scale)) - MARGIN;
    return {left, top, static_cast<int>(std::ceil(bounds.right() * scale)) + MARGIN - left,
            static_cast<int>(std::ceil(bounds.bottom() * scale)) + MARGIN - top};
}

platform::Bitmap GlyphRun::rasterize() const {
    const platform::PixelRect pixels = area();
    const int oversampling = oversamplingFor(style.size * scale);
    Typeface& face = Typeface::named(style.fontName);

    std::vector<uint16_t> sums(static_cast<size_t>(pixels.width) * pixels.height);
    for (const PlacedGlyph& glyph : glyphs) {
        // A baseline on the edge of a pixel keeps the feet of the letters sharp.
        const Point pen{glyph.pen.x * scale - pixels.x, std::round(glyph.pen.y * scale) - pixels.y};
        stamp(face.mask(glyph.character, style.size * scale * oversampling), pen * oversampling, oversampling, pixels,
              sums);
    }

    platform::Bitmap bitmap = platform::blankBitmap(pixels.width, pixels.height);
    uint8_t* out = bitmap.pixels.data();
    for (const uint16_t sum : sums) {
        const unsigned alpha = std::min(sum / (oversampling * oversampling), 255);
        for (const int shift : {16, 8, 0})
            *out++ = static_cast<uint8_t>((style.color >> shift & 0xFF) * alpha / 255);
        *out++ = static_cast<uint8_t>(alpha);
    }
    applyFilters(bitmap, style.nativeFilters, scale);
    return bitmap;
}
