/*
 * Decides whether quads put each texel squarely on one pixel, and copies a whole texture in just
 * that way. The test takes the quads four corners at a time, first for being upright, then along
 * each axis; one failing quad refuses them all.
 */
#include "platform/renderer.h"

#include <cmath>

namespace platform {

namespace {

// Far less than a rasteriser's weights between texels can tell, far more than a float's rounding of a texel's place.
constexpr double SLACK = 1.0 / 1024;

bool whole(double value) {
    return std::abs(value - std::round(value)) <= SLACK;
}

bool alike(double a, double b) {
    return std::abs(a - b) <= SLACK;
}

// Along one axis: the quad runs from `first` to `last` pixels, and from `firstTexel` to `lastTexel`.
bool texelPerPixel(double first, double last, double firstTexel, double lastTexel) {
    // Pixels 10 to 74 showing texels 0 to 64 pass: both spans are 64 and the offset is 10.
    // Starting at 10.5 fails on the offset, and a flipped or empty quad on its direction or
    // length.
    return last > first && alike(last - first, lastTexel - firstTexel) && whole(first - firstTexel);
}

} // namespace

bool showsTexelPerPixel(std::span<const Vertex> quads, int width, int height) {
    if (quads.empty() || quads.size() % 4 != 0 || width <= 0 || height <= 0)
        return false;
    for (size_t i = 0; i < quads.size(); i += 4) {
        const Vertex& topLeft = quads[i];
        const Vertex& topRight = quads[i + 1];
        const Vertex& bottomLeft = quads[i + 2];
        const Vertex& bottomRight = quads[i + 3];
        // Compared exactly, without SLACK, so even a slightly turned quad is refused.
        const bool upright = topLeft.y == topRight.y && bottomLeft.y == bottomRight.y && topLeft.x == bottomLeft.x &&
                             topRight.x == bottomRight.x && topLeft.v == topRight.v && bottomLeft.v == bottomRight.v &&
                             topLeft.u == bottomLeft.u && topRight.u == bottomRight.u;
        // Widened to double before multiplying, so the product adds no float rounding: u 0.25 of
        // 256 texels is texel 64.
        if (!upright || !texelPerPixel(topLeft.x, topRight.x, double{topLeft.u} * width, double{topRight.u} * width) ||
            !texelPerPixel(topLeft.y, bottomLeft.y, double{topLeft.v} * height, double{bottomLeft.v} * height))
            return false;
    }
    return true;
}

void copyWhole(Renderer& renderer, GpuTexture& texture) {
    const auto corner = [](float x, float y, float u, float v) { return Vertex{x, y, 255, 255, 255, 255, u, v}; };
    const auto width = static_cast<float>(texture.width());
    const auto height = static_cast<float>(texture.height());
    const Vertex corners[] = {corner(0, 0, 0, 0), corner(width, 0, 1, 0), corner(0, height, 0, 1),
                              corner(width, height, 1, 1)};
    // The two triangles share the edge from top right to bottom left.
    constexpr int QUAD[] = {0, 1, 2, 1, 3, 2};
    renderer.draw(&texture, BlendMode::NONE, corners, QUAD, Sampling::NEAREST);
}

} // namespace platform
