/*
 * Paints shadows, glows and bevels into a bitmap, and works out how far they spread. ToEffect
 * reduces each kind of filter to an Effect, which both entry points share, so bounds and painting
 * follow the same offset, blur and passes. To paint one, ratiosOf blurs and moves the bitmap's
 * alpha and turns it into a ratio per pixel, gradientOf gives each ratio a colour, and paint mixes
 * that colour with the object. Filters run in order, each on the result of the last.
 */
#include "engine/text/filters.h"

#include <algorithm>
#include <cmath>

namespace {

// What an effect makes of the blurred outline at a pixel.
enum class Relief {
    // How solid the moved outline is: an outer shadow or a glow.
    PRESENCE,
    // How much of it is missing: an inner one.
    ABSENCE,
    // How it changes towards the light: a bevel, with the flat in the middle of the gradient.
    SLOPE,
};

// All five kinds of filter come down to this: blur the outline, move it, and colour the result through a gradient.
struct Effect {
    Relief relief;
    // In ascending order of ratio, which gradientOf relies on.
    std::vector<GradientStop> stops;
    Point offset;
    Point blur;
    double strength;
    int passes;
    FilterType type;
    bool knockout;
    bool hideObject = false;
};

constexpr double FLAT = 128;
constexpr double FULL = 255;

template <class Filter>
Effect effectOf(const Filter& filter, Relief relief, FilterType type, const std::vector<GradientStop>& stops) {
    // At least one pass, since blurred counts down to 1 and would never meet it from 0.
    Effect effect{.relief = relief,
                  .stops = stops,
                  .blur = {filter.blurX, filter.blurY},
                  .strength = filter.strength,
                  .passes = std::max(filter.quality, 1),
                  .type = type,
                  .knockout = filter.knockout};
    // A glow has no distance, and its offset stays zero. For the others, a distance of 4 at 45
    // degrees moves the outline by about 2.83 both right and down.
    if constexpr (requires { filter.distance; }) {
        const double radians = filter.angle * PI / 180;
        effect.offset = Point{std::cos(radians), std::sin(radians)} * filter.distance;
    }
    return effect;
}

// One colour throughout, whose alpha climbs from 0 to the filter's own as the ratio goes from 0 to
// 255.
template <class Filter>
Effect plainEffectOf(const Filter& filter) {
    return effectOf(filter, filter.inner ? Relief::ABSENCE : Relief::PRESENCE,
                    filter.inner ? FilterType::INNER : FilterType::OUTER,
                    {{filter.color, 0, 0}, {filter.color, filter.alpha, FULL}});
}

struct ToEffect {
    Effect operator()(const DropShadowFilter& filter) const {
        Effect effect = plainEffectOf(filter);
        effect.hideObject = filter.hideObject;
        return effect;
    }
    Effect operator()(const GlowFilter& filter) const { return plainEffectOf(filter); }
    Effect operator()(const BevelFilter& filter) const {
        // Two stops share the flat ratio, so the shadow fades out completely before the highlight
        // begins and their colours never mix.
        return effectOf(filter, Relief::SLOPE, filter.type,
                        {{filter.shadowColor, filter.shadowAlpha, 0},
                         {filter.shadowColor, 0, FLAT},
                         {filter.highlightColor, 0, FLAT},
                         {filter.highlightColor, filter.highlightAlpha, FULL}});
    }
    Effect operator()(const GradientGlowFilter& filter) const {
        return effectOf(filter, Relief::PRESENCE, filter.type, filter.stops);
    }
    Effect operator()(const GradientBevelFilter& filter) const {
        return effectOf(filter, Relief::SLOPE, filter.type, filter.stops);
    }
};

// Premultiplied, from 0 to 255.
using Rgba = std::array<uint8_t, 4>;
using Gradient = std::array<Rgba, 256>;

Gradient gradientOf(const std::vector<GradientStop>& stops) {
    Gradient gradient{};
    size_t next = 0;
    for (int ratio = 0; ratio < 256 && !stops.empty(); ++ratio) {
        // Afterwards `next` is the first stop beyond this ratio. Before the first stop and after
        // the last, both neighbours are the same stop and its colour holds. Where two stops share
        // a ratio, the later one takes over from there.
        while (next < stops.size() && stops[next].ratio <= ratio)
            ++next;
        const GradientStop& from = stops[next > 0 ? next - 1 : 0];
        const GradientStop& to = stops[std::min(next, stops.size() - 1)];
        const double share = to.ratio > from.ratio ? (ratio - from.ratio) / (to.ratio - from.ratio) : 0;
        const double alpha = std::clamp(std::lerp(from.alpha, to.alpha, share), 0.0, 1.0);
        const auto channel = [&](int shift) {
            const double value = std::lerp(from.color >> shift & 0xFF, to.color >> shift & 0xFF, share);
            return static_cast<uint8_t>(value * alpha + 0.5);
        };
        gradient[ratio] = {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha * FULL + 0.5)};
    }
    return gradient;
}

// One number a pixel, from 0 to 1, and 0 everywhere outside.
struct Plane {
    int width;
    int height;
    std::vector<float> values;
};

// Blurs each row with a box, moves it, and gives the rows back as columns, so that two calls do both directions.
// Running sums make the cost independent of the box, and let box and move be fractions of a pixel.
Plane blurRowsIntoColumns(const Plane& plane, double box, double move) {
    // A box below one pixel would make the weight exceed 1; a box of exactly 1 without a move
    // leaves the row as it was.
    box = std::max(box, 1.0);
    struct Edge {
        int pixel;
        float fraction;
    };
    const auto edgeAt = [&](double place) {
        // What a window covers beyond the row counts as 0, since the weight stays 1 / box. The
        // right end becomes the last pixel with a fraction of 1, which keeps row[pixel] within the
        // row.
        place = std::clamp(place, 0.0, static_cast<double>(plane.width));
        const int pixel = std::min(static_cast<int>(place), plane.width - 1);
        return Edge{pixel, static_cast<float>(place - pixel)};
    };
    std::vector<std::pair<Edge, Edge>> windows;
    windows.reserve(plane.width);
    for (int x = 0; x < plane.width; ++x)
        windows.emplace_back(edgeAt(x + 0.5 - move - box / 2), edgeAt(x + 0.5 - move + box / 2));

    Plane result{plane.height, plane.width, std::vector<float>(plane.values.size())};
    std::vector<float> sumStorage(plane.width + 1);
    float* sums = sumStorage.data();
    const auto weight = static_cast<float>(1 / box);
    for (int y = 0; y < plane.height; ++y) {
        const float* row = &plane.values[static_cast<size_t>(y) * plane.width];
        // sums[x] is the total of the pixels before x, so a window's whole pixels cost one
        // subtraction.
        for (int x = 0; x < plane.width; ++x)
            sums[x + 1] = sums[x] + row[x];
        float* out = &result.values[y];
        for (const auto& [from, to] : windows) {
            const float whole = sums[to.pixel] - sums[from.pixel];
            *out = (whole + row[to.pixel] * to.fraction - row[from.pixel] * from.fraction) * weight;
            // The next value of this row goes one row down in the result, whose rows are as long
            // as the plane is high.
            out += plane.height;
        }
    }
    return result;
}

// The second call works on columns and turns the plane upright again. Only the last pass moves the
// outline; a move in each would add up.
Plane blurred(const Plane& plane, Point box, Point move, int passes) {
    const Plane once = blurRowsIntoColumns(plane, box.x, passes == 1 ? move.x : 0);
    Plane result = blurRowsIntoColumns(once, box.y, passes == 1 ? move.y : 0);
    return passes == 1 ? result : blurred(result, box, move, passes - 1);
}

// Each pixel's place in the effect's gradient.
std::vector<uint8_t> ratiosOf(const platform::Bitmap& bitmap, const Effect& effect, double scale) {
    Plane outline{bitmap.width, bitmap.height, std::vector<float>(bitmap.pixels.size() / 4)};
    for (size_t i = 0; i < outline.values.size(); ++i)
        outline.values[i] = bitmap.pixels[4 * i + 3] / 255.0f;

    const Point box = effect.blur * scale;
    const Plane moved = blurred(outline, box, effect.offset * scale, effect.passes);
    // A bevel compares the outline moved both ways. With an offset to the lower right, an upper
    // left edge is solid in `opposite` but thin in `moved`, and so comes out lit.
    const Plane opposite =
        effect.relief == Relief::SLOPE ? blurred(outline, box, effect.offset * -scale, effect.passes) : Plane{};

    // Strengths beyond this only magnify rounding errors.
    const auto strength = static_cast<float>(std::min(effect.strength, FULL));
    std::vector<uint8_t> ratios(outline.values.size());
    for (size_t i = 0; i < ratios.size(); ++i) {
        float share = moved.values[i] * strength;
        if (effect.relief == Relief::ABSENCE)
            share = strength - share;
        else if (effect.relief == Relief::SLOPE)
            share = (opposite.values[i] * strength - share) / 2 + static_cast<float>(FLAT / FULL);
        // At strength 1, a bevel pixel with 0.75 in `opposite` and 0.25 in `moved` gets 0.25 above
        // the flat, a ratio of 192; equal values give 128.
        ratios[i] = static_cast<uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
    }
    return ratios;
}

void paint(platform::Bitmap& bitmap, const Effect& effect, double scale) {
    const Gradient gradient = gradientOf(effect.stops);
    const bool keepObject = !effect.knockout && !effect.hideObject;
    const bool behind = effect.type == FilterType::OUTER;
    // A hidden object leaves no hole in its shadow, unlike one that is knocked out.
    const bool everywhere = effect.type == FilterType::FULL || (behind && effect.hideObject && !effect.knockout);

    uint8_t* pixel = bitmap.pixels.data();
    // All ratios are worked out before the first pixel changes, so the blur reads the untouched
    // object.
    for (const uint8_t ratio : ratiosOf(bitmap, effect, scale)) {
        const Rgba& color = gradient[ratio];
        // An outer effect fills what the object leaves uncovered, an inner one only what it
        // covers. Under an outer shadow of alpha 255, an object pixel of alpha 128 keeps its 128
        // and takes 127 from the shadow. Unless the effect is outer, it lies over the object,
        // which shows through by 255 - color[3].
        const int colorShare = everywhere ? 255 : behind ? 255 - pixel[3] : pixel[3];
        const int objectShare = !keepObject ? 0 : behind ? 255 : 255 - color[3];
        for (int channel = 0; channel < 4; ++channel)
            pixel[channel] =
                static_cast<uint8_t>((color[channel] * colorShare + pixel[channel] * objectShare + 127) / 255);
        pixel += 4;
    }
}

} // namespace

Rect filteredBounds(const Rect& bounds, const Filters& filters) {
    Rect result = bounds;
    for (const BitmapFilter& filter : filters) {
        const Effect effect = std::visit(ToEffect{}, filter);
        // An inner effect is weighted by the object's own alpha, so it adds no area.
        if (effect.type == FilterType::INNER)
            continue;
        // Each pass spreads by half its box to either side.
        const Point reach = effect.blur * (effect.passes / 2.0);
        // `before` is a copy, so the moves of one filter do not add up, while the next filter
        // starts from the grown area. A default drop shadow adds 2 on the left and about 4.83 on
        // the right.
        const auto spreadBy = [&, before = result](Point move) {
            result = result.united({before.x + move.x - reach.x, before.y + move.y - reach.y,
                                    before.width + 2 * reach.x, before.height + 2 * reach.y});
        };
        spreadBy({});
        spreadBy(effect.offset);
        if (effect.relief == Relief::SLOPE)
            spreadBy(effect.offset * -1);
    }
    return result;
}

void applyFilters(platform::Bitmap& bitmap, const Filters& filters, double scale) {
    if (bitmap.pixels.empty())
        return;
    for (const BitmapFilter& filter : filters)
        paint(bitmap, std::visit(ToEffect{}, filter), scale);
}
