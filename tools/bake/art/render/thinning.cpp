#include "bake/art/render/thinning.h"

#include <cmath>
#include <optional>

namespace bake {
namespace {

/// The frames of a run with more texels than this are as fine as a full-HD desktop shows them.
constexpr size_t LARGE_RUN = 600'000;
constexpr double RUN_TEXELS_PER_PIXEL = 1.25;
/// Any other large picture is as fine as the largest window that the game opens by itself. Smaller ones save little.
constexpr size_t LARGE_PICTURE = 160 * 160;
constexpr double PICTURE_TEXELS_PER_PIXEL = 1.5;
/// A picture is soft if halving and enlarging it again changes no channel of any texel by more than this.
constexpr int UNSEEN_CHANGE = 16;

Bitmap scaled(const Bitmap& bitmap, double factor, const Area& area) {
    Bitmap result(area);
    Canvas(result).draw(bitmap, Affine::scaling(factor, factor));
    return result;
}

bool hasClearEdge(const Bitmap& bitmap) {
    const Area& area = bitmap.area;
    uint32_t ink = 0;
    for (int column = 0; column < area.width; ++column)
        ink |= bitmap.at(column, 0) | bitmap.at(column, area.height - 1);
    for (int row = 0; row < area.height; ++row)
        ink |= bitmap.at(0, row) | bitmap.at(area.width - 1, row);
    return ink == 0;
}

/// None for a cropped picture whose edge would fall inside a texel, and so fade.
std::optional<Bitmap> shrunk(const Bitmap& bitmap, double factor) {
    const Area& area = bitmap.area;
    if (hasClearEdge(bitmap))
        return scaled(bitmap, factor, area.transformed(Affine::scaling(factor, factor))).trimmed();
    for (const int edge : {area.x, area.y, area.width, area.height})
        if (edge * factor != std::floor(edge * factor))
            return std::nullopt;
    const auto times = [factor](int texels) { return static_cast<int>(texels * factor); };
    return scaled(bitmap, factor, {times(area.x), times(area.y), times(area.width), times(area.height)});
}

/// Leaves out the outermost texels, for which the page repeats the edge.
bool lookAlike(const Bitmap& a, const Bitmap& b) {
    for (int row = 1; row < a.area.height - 1; ++row)
        for (int column = 1; column < a.area.width - 1; ++column)
            for (const int shift : {0, 8, 16, 24})
                if (std::abs(int(a.at(column, row) >> shift & 0xff) - int(b.at(column, row) >> shift & 0xff)) >
                    UNSEEN_CHANGE)
                    return false;
    return true;
}

bool halveIfSoft(Sprite& sprite) {
    std::optional<Bitmap> half =
        sprite.bitmap.texels.size() >= LARGE_PICTURE ? shrunk(sprite.bitmap, 0.5) : std::nullopt;
    if (!half || !lookAlike(sprite.bitmap, scaled(*half, 2, sprite.bitmap.area)))
        return false;
    sprite.bitmap = std::move(*half);
    sprite.density = 0.5;
    return true;
}

} // namespace

void thinOut(std::vector<Sprite>& sprites, int texelsPerPixel) {
    size_t texels = 0;
    for (const Sprite& sprite : sprites)
        texels += sprite.bitmap.texels.size();
    const bool largeRun = sprites.size() > 1 && texels > LARGE_RUN;
    const double density = (largeRun ? RUN_TEXELS_PER_PIXEL : PICTURE_TEXELS_PER_PIXEL) / texelsPerPixel;

    for (Sprite& sprite : sprites) {
        const bool large = largeRun ? !sprite.bitmap.area.empty() : sprite.bitmap.texels.size() >= LARGE_PICTURE;
        if (halveIfSoft(sprite) || !large || density >= 1)
            continue;
        if (std::optional<Bitmap> smaller = shrunk(sprite.bitmap, density)) {
            sprite.bitmap = std::move(*smaller);
            sprite.density = density;
        }
    }
}

} // namespace bake
