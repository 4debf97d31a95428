#pragma once

#include "engine/display/painter.h"

#include <variant>
#include <vector>

// Effects that are painted into a bitmap. Distances and blurs are logical pixels, angles are degrees (0 points right,
// 90 down), strength multiplies the effect, and quality is the number of blur passes. A knockout leaves the effect
// alone, with the object cut out of it.

struct DropShadowFilter {
    double distance = 4;
    double angle = 45;
    Color color = BLACK;
    double alpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;

    bool operator==(const DropShadowFilter&) const = default;
};

struct GlowFilter {
    Color color = 0xFF0000;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;

    bool operator==(const GlowFilter&) const = default;
};

// Where an effect shows: on the object, around it, or both.
enum class FilterType { INNER, OUTER, FULL };

struct BevelFilter {
    double distance = 4;
    double angle = 45;
    Color highlightColor = WHITE;
    double highlightAlpha = 1;
    Color shadowColor = BLACK;
    double shadowAlpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
    int quality = 1;
    FilterType type = FilterType::INNER;
    bool knockout = false;

    bool operator==(const BevelFilter&) const = default;
};

// One colour of a gradient, at a ratio from 0 to 255.
struct GradientStop {
    Color color;
    double alpha;
    double ratio;

    bool operator==(const GradientStop&) const = default;
};

// A gradient glow and a gradient bevel take the same fields, and differ in what the gradient runs over. In a glow it
// runs from where the moved, blurred object is absent (0) to where it is solid (255); in a bevel, from the shaded edge
// (0) over the flat (128) to the lit edge (255).
template <class Kind>
struct GradientFilter {
    double distance = 4;
    double angle = 45;
    std::vector<GradientStop> stops;
    double blurX = 4, blurY = 4;
    double strength = 1;
    int quality = 1;
    FilterType type = FilterType::INNER;
    bool knockout = false;

    bool operator==(const GradientFilter&) const = default;
};

using GradientGlowFilter = GradientFilter<struct GradientGlow>;
using GradientBevelFilter = GradientFilter<struct GradientBevel>;

using BitmapFilter = std::variant<DropShadowFilter, GlowFilter, BevelFilter, GradientGlowFilter, GradientBevelFilter>;
// Each works on what those before it have left.
using Filters = std::vector<BitmapFilter>;

// The area that an object covers once the filters have spread it.
Rect filteredBounds(const Rect& bounds, const Filters& filters);

// Paints the filters into a bitmap of `scale` pixels per logical pixel. It needs the clear margin of filteredBounds.
void applyFilters(platform::Bitmap& bitmap, const Filters& filters, double scale);
