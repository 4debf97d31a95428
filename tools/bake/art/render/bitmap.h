#pragma once

#include "bake/art/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Cairo's own name for its context, declared here to keep its header out of ours.
typedef struct _cairo cairo_t; // NOLINT(bugprone-reserved-identifier)

namespace bake {

/// A rectangle of whole texels.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    int right() const { return x + width; }
    int bottom() const { return y + height; }

    Area united(const Area& other) const;
    Area grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Area mirrored() const { return {-right(), y, width, height}; }
    /// The smallest area that holds this one after a transform.
    Area transformed(const Affine& transform) const;
};

/// Premultiplied ARGB texels that cover an area around a drawing's origin.
struct Bitmap {
    Area area;
    std::vector<uint32_t> texels;

    Bitmap() = default;
    explicit Bitmap(const Area& area);

    uint32_t& at(int column, int row) { return texels[static_cast<size_t>(row) * area.width + column]; }
    uint32_t at(int column, int row) const { return texels[static_cast<size_t>(row) * area.width + column]; }

    /// Without its empty margins but for one texel, which keeps the edges smooth when the picture is turned.
    Bitmap trimmed() const;
    Bitmap whitened() const;
    void fade(double alpha);

    /// With straight alpha.
    std::string png() const;
};

/// Draws on a bitmap, in the coordinates that its area is given in.
class Canvas {
public:
    explicit Canvas(Bitmap& target);

    cairo_t* cairo() const { return m_cairo.get(); }
    void draw(const Bitmap& bitmap, const Affine& transform, double alpha = 1);

private:
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_cairo;
};

} // namespace bake
