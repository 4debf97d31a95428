/*
 * Combines and transforms rectangles, trims, recolours and encodes bitmaps, and lets Cairo draw
 * into them. Texels stay premultiplied in memory, as Cairo wants them, and get straight alpha in
 * `png`. An `Area` is placed around the drawing's origin while `at` counts from the bitmap's own
 * corner, so the methods convert between the two. Cairo works directly on the texel vector, which
 * must therefore outlive its canvas and keep its size meanwhile.
 */
#include "bake/art/render/bitmap.h"

#include <algorithm>
#include <cairo.h>
#include <fmt/core.h>
#include <png.h>
#include <stdexcept>

namespace bake {
namespace {

constexpr int LARGEST_SIDE = 16384;

uint32_t alphaOf(uint32_t texel) {
    return texel >> 24;
}

/// The surface borrows the bitmap's texels.
cairo_surface_t* surfaceOf(const Bitmap& bitmap) {
    // Cairo takes a mutable pointer even for a surface that is just read, as the source in
    // `Canvas::draw` is.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.texels.data()));
    return cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.area.width, bitmap.area.height,
                                               bitmap.area.width * 4);
}

// Divides the alpha back out, rounding to nearest: a channel of 64 under alpha 128 becomes (64 *
// 255 + 64) / 128 = 128. Alpha 0 is set apart because it would divide by zero.
void straighten(const uint32_t* texels, std::vector<png_byte>& row) {
    for (png_byte* out = row.data(); out != row.data() + row.size(); out += 4) {
        const uint32_t texel = *texels++;
        const uint32_t alpha = alphaOf(texel);
        for (int channel = 0; channel < 3; ++channel) {
            const uint32_t value = texel >> (16 - 8 * channel) & 0xff;
            out[channel] = alpha == 0 || alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
        }
        out[3] = alpha;
    }
}

} // namespace

// An empty area adds nothing wherever it lies, so a default `Area` can start a running union
// without pulling it towards the origin.
Area Area::united(const Area& other) const {
    if (empty() || other.empty())
        return empty() ? other : *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Area Area::transformed(const Affine& transform) const {
    Area result;
    for (int cornerX : {x, right()}) {
        for (int cornerY : {y, bottom()}) {
            // Each corner claims the whole texel it falls in, so an edge from 0 to 10 that stays
            // in place gives a width of 11.
            const Vec corner = transform * Vec{double(cornerX), double(cornerY)};
            result = result.united({int(std::floor(corner.x)), int(std::floor(corner.y)), 1, 1});
        }
    }
    return result;
}

Bitmap::Bitmap(const Area& area) : area(area.empty() ? Area{} : area) {
    if (area.width > LARGEST_SIDE || area.height > LARGEST_SIDE)
        throw std::runtime_error(fmt::format("a picture of {} by {} texels is too large", area.width, area.height));
    // The parameter hides the member of the same name. The member has had negative sides replaced
    // by zero, which would otherwise turn into a huge size here.
    texels.resize(static_cast<size_t>(this->area.width) * this->area.height);
}

Bitmap Bitmap::trimmed() const {
    Area used;
    for (int row = 0; row < area.height; ++row) {
        int first = 0;
        int end = area.width;
        while (first < end && at(first, row) == 0)
            ++first;
        while (first < end && at(end - 1, row) == 0)
            --end;
        // A blank row ends with `first == end`, so its width is 0 and the union ignores it. `used`
        // counts from the bitmap's corner, not from the drawing's origin.
        used = used.united({first, row, end - first, 1});
    }
    if (used.empty())
        return {};
    Bitmap result(Area{area.x + used.x, area.y + used.y, used.width, used.height}.grown(1));
    for (int row = 0; row < used.height; ++row)
        std::copy_n(&texels[static_cast<size_t>(used.y + row) * area.width + used.x], used.width,
                    &result.at(1, row + 1));
    return result;
}

Bitmap Bitmap::whitened() const {
    Bitmap white = *this;
    // Premultiplied white has every channel equal to its alpha: 0x80 gives 0x80808080.
    for (uint32_t& texel : white.texels)
        texel = alphaOf(texel) * 0x01010101;
    return white;
}

void Bitmap::fade(double alpha) {
    // Counting to 256 lets the division be a shift and leaves the texels unchanged at alpha 1. Two
    // channels are scaled in one multiplication, with a free byte above each to take the product.
    // At 0.5 the factor is 128, and 255 becomes 127.
    const auto factor = static_cast<uint32_t>(std::clamp(alpha, 0.0, 1.0) * 256);
    for (uint32_t& texel : texels)
        texel = ((texel & 0x00ff00ff) * factor >> 8 & 0x00ff00ff) | ((texel >> 8 & 0x00ff00ff) * factor & 0xff00ff00);
}

std::string Bitmap::png() const {
    std::string bytes;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    const auto append = [](png_structp png, png_bytep data, size_t size) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), size);
    };
    png_set_write_fn(writer, &bytes, append, [](png_structp) {});
    // Flat art packs well at a quick setting, and the default takes several times as long.
    png_set_compression_level(writer, 2);
    png_set_filter(writer, 0, PNG_FILTER_SUB);
    png_set_IHDR(writer, info, area.width, area.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(writer, info);
    std::vector<png_byte> row(static_cast<size_t>(area.width) * 4);
    for (size_t start = 0; start < texels.size(); start += area.width) {
        straighten(&texels[start], row);
        png_write_row(writer, row.data());
    }
    png_write_end(writer, info);
    png_destroy_write_struct(&writer, &info);
    return bytes;
}

Canvas::Canvas(Bitmap& target) : m_cairo(nullptr, cairo_destroy) {
    cairo_surface_t* surface = surfaceOf(target);
    m_cairo.reset(cairo_create(surface));
    // The context holds its own reference to the surface, so this one can go.
    cairo_surface_destroy(surface);
    cairo_translate(cairo(), -target.area.x, -target.area.y);
}

void Canvas::draw(const Bitmap& bitmap, const Affine& m, double alpha) {
    // Cairo gives up for good on a matrix that it cannot invert.
    constexpr double VANISHING = 1e-4;
    if (bitmap.area.empty() || std::abs(m.a * m.d - m.b * m.c) < VANISHING)
        return;
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
    cairo_surface_t* surface = surfaceOf(bitmap);
    cairo_save(cairo());
    cairo_transform(cairo(), &matrix);
    cairo_set_source_surface(cairo(), surface, bitmap.area.x, bitmap.area.y);
    // The lengths of the transformed axes are the scales across and down. Bilinear filtering reads
    // the four nearest texels and would skip some in a strong reduction. A layer drawn at half its
    // size, 0.5, still counts as mild.
    const bool shrinksMuch = std::hypot(m.a, m.b) < 0.4 && std::hypot(m.c, m.d) < 0.4;
    cairo_pattern_set_filter(cairo_get_source(cairo()), shrinksMuch ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(cairo(), alpha);
    cairo_restore(cairo());
    cairo_surface_destroy(surface);
}

} // namespace bake
