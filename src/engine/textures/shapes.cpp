#include "engine/textures/shapes.h"

#include "engine/runtime.h"

#include <algorithm>
#include <cmath>

namespace {

// As fine as the baked pictures, so that a shape still looks right when the window grows.
constexpr double LEAST_SCALE = 2;
// A shape that covers the stage gains nothing from more.
constexpr double MOST_TEXELS_A_SIDE = 2048;

struct RoundedRect {
    Point size;
    double radius;

    // From the edge to a point that is given from the centre; negative inside.
    double distanceTo(Point point) const {
        const double x = std::abs(point.x) - size.x / 2 + radius;
        const double y = std::abs(point.y) - size.y / 2 + radius;
        return (x > 0 && y > 0 ? std::sqrt(x * x + y * y) : std::max(x, y)) - radius;
    }
};

// The share of a texel that lies inside an edge at this distance from its centre, in texels.
double coverage(double distance) {
    return std::clamp(0.5 - distance, 0.0, 1.0);
}

platform::Bitmap rasterise(const RoundedRect& shape, const ShapeStyle& style, int width, int height, double scale) {
    platform::Bitmap bitmap = platform::blankBitmap(width, height);
    const double halfBorder = style.borderThickness * scale / 2;
    uint8_t* pixel = bitmap.pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Point fromCentre(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0);
            const double distance = shape.distanceTo(fromCentre * (1 / scale)) * scale;
            const double border =
                (coverage(distance - halfBorder) - coverage(distance + halfBorder)) * style.borderAlpha;
            const double fill = coverage(distance) * style.fillAlpha * (1 - border);
            for (const int shift : {16, 8, 0})
                *pixel++ = static_cast<uint8_t>((style.fill >> shift & 0xFF) * fill +
                                                (style.border >> shift & 0xFF) * border + 0.5);
            *pixel++ = static_cast<uint8_t>(255 * (fill + border) + 0.5);
        }
    }
    return bitmap;
}

} // namespace

Texture roundedRectTexture(double width, double height, double cornerRadius, const ShapeStyle& style) {
    // The picture is whole pixels a side; a fraction of the outline is cut off.
    const Point size(std::trunc(width + 2 * style.borderThickness), std::trunc(height + 2 * style.borderThickness));
    if (width <= 0 || height <= 0)
        return {};

    const RoundedRect shape{{width, height}, std::clamp(cornerRadius, 0.0, std::min(width, height) / 2)};
    const double scale = std::min(std::max(contentScale(), LEAST_SCALE), MOST_TEXELS_A_SIDE / std::max(size.x, size.y));
    const int columns = static_cast<int>(std::ceil(size.x * scale));
    const int rows = static_cast<int>(std::ceil(size.y * scale));
    auto page =
        std::make_shared<TexturePage>(columns, rows, [=] { return rasterise(shape, style, columns, rows, scale); });
    return {std::move(page), {0, 0, columns, rows}, {0, 0, size.x, size.y}, size};
}

Texture circleTexture(double radius, const ShapeStyle& style) {
    return roundedRectTexture(2 * radius, 2 * radius, radius, style);
}
