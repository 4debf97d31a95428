/*
 * Turns markup into texels by wrapping it in an SVG document and letting librsvg draw that through
 * a `Canvas`. Given no area, it first measures the shapes, then draws with a growing margin until
 * the trimmed result lies clear of the edge.
 */
#include "bake/art/render/rasterise.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <stdexcept>

namespace bake {
namespace {

using Handle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

void throwIfFailed(GError* error) {
    if (!error)
        return;
    // The message is copied out first, because freeing the error frees its text too.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

/// A document of the area's size that shows the area.
Handle parse(const Markup& markup, double scale, const Area& area) {
    std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}"><defs>)",
                                  area.width, area.height);
    for (const auto& definition : markup.definitions)
        svg += definition.second;
    // The shift is applied after the scale, so it counts in texels: at scale 2 with `area.x` at
    // -5, a point at 10 lands in column 25.
    svg += fmt::format("</defs><g transform=\"translate({} {}) scale({})\">{}</g></svg>", -area.x, -area.y, scale,
                       markup.body);
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                  g_object_unref);
    throwIfFailed(error);
    return handle;
}

/// Filters are not measured.
Area inkOf(const Markup& markup, double scale) {
    constexpr int SIDE = 16;
    const RsvgRectangle viewport{0, 0, SIDE, SIDE};
    RsvgRectangle ink{};
    RsvgRectangle logical{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(parse(markup, scale, {0, 0, SIDE, SIDE}).get(), nullptr, &viewport, &ink,
                                       &logical, &error);
    throwIfFailed(error);
    // The two extra texels make up for rounding down both origin and size: ink from 0.6 that is
    // 10.7 wide ends at 11.3, and the area spans 0 to 12.
    return {int(std::floor(ink.x)), int(std::floor(ink.y)), int(ink.width) + 2, int(ink.height) + 2};
}

// `inner` comes from `trimmed`, which adds a texel around the ink. Ink in the outermost column
// therefore puts `inner` one texel outside `outer`, and ink one column further in does not.
bool touchesEdge(const Area& inner, const Area& outer) {
    return !inner.empty() &&
           (inner.x < outer.x || inner.y < outer.y || inner.right() > outer.right() || inner.bottom() > outer.bottom());
}

} // namespace

Bitmap rasterise(const Markup& markup, double scale, const Area& area) {
    Bitmap bitmap(area);
    if (area.empty())
        return bitmap;
    const Canvas canvas(bitmap);
    // `parse` has already moved the area to the document's corner, so the canvas's own shift must
    // be undone or it would apply twice.
    cairo_identity_matrix(canvas.cairo());
    const RsvgRectangle viewport{0, 0, double(area.width), double(area.height)};
    GError* error = nullptr;
    rsvg_handle_render_document(parse(markup, scale, area).get(), canvas.cairo(), &viewport, &error);
    throwIfFailed(error);
    return bitmap;
}

Bitmap rasterise(const Markup& markup, double scale) {
    const Area ink = inkOf(markup, scale);
    // A blur spreads beyond the shapes, so the margin grows until nothing is cut off.
    constexpr int WIDEST_MARGIN = 256;
    // Tries margins of 4, 16, 64 and 256, and accepts the last even if the picture still reaches
    // the edge.
    for (int margin = 4;; margin *= 4) {
        const Area area = ink.grown(margin);
        Bitmap bitmap = rasterise(markup, scale, area).trimmed();
        if (margin >= WIDEST_MARGIN || !touchesEdge(bitmap.area, area))
            return bitmap;
    }
}

} // namespace bake
