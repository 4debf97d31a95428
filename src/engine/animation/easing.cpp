#include "engine/animation/easing.h"

#include "engine/geometry.h"

#include <array>
#include <cmath>

namespace {

// Each family is given by its way in; the way out is that mirrored, and in-out is one after the other.
double linear(double t) {
    return t;
}

double cubic(double t) {
    return t * t * t;
}

double back(double t) {
    constexpr double OVERSHOOT = 1.70158;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double elastic(double t) {
    constexpr double PERIOD = 0.3;
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - PERIOD / 4) * 2 * PI / PERIOD);
}

double bounce(double t) {
    // A fall of length 1, then three hops, each half as long as the one before.
    const double time = (1 - t) * 2.75;
    const auto hop = [time](double top, double halfLength) {
        return halfLength * halfLength - (time - top) * (time - top);
    };
    return time < 1 ? hop(0, 1) : time < 2 ? hop(1.5, 0.5) : time < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

enum class Way { IN, OUT, IN_OUT };

struct Shape {
    std::string_view name;
    double (*wayIn)(double);
    Way way;
};

// In the order of Ease.
constexpr std::array<Shape, 13> SHAPES{{
    {"linear", linear, Way::IN},
    {"easeIn", cubic, Way::IN},
    {"easeOut", cubic, Way::OUT},
    {"easeInOut", cubic, Way::IN_OUT},
    {"easeInBack", back, Way::IN},
    {"easeOutBack", back, Way::OUT},
    {"easeInOutBack", back, Way::IN_OUT},
    {"easeInElastic", elastic, Way::IN},
    {"easeOutElastic", elastic, Way::OUT},
    {"easeInOutElastic", elastic, Way::IN_OUT},
    {"easeInBounce", bounce, Way::IN},
    {"easeOutBounce", bounce, Way::OUT},
    {"easeInOutBounce", bounce, Way::IN_OUT},
}};

} // namespace

double eased(Ease ease, double ratio) {
    if (ratio <= 0 || ratio >= 1)
        return ratio <= 0 ? 0 : 1;
    const Shape& shape = SHAPES[static_cast<size_t>(ease)];
    if (shape.way == Way::IN)
        return shape.wayIn(ratio);
    if (shape.way == Way::OUT)
        return 1 - shape.wayIn(1 - ratio);
    return ratio < 0.5 ? shape.wayIn(2 * ratio) / 2 : 1 - shape.wayIn(2 - 2 * ratio) / 2;
}

std::optional<Ease> easeNamed(std::string_view name) {
    for (size_t i = 0; i < SHAPES.size(); ++i)
        if (SHAPES[i].name == name)
            return static_cast<Ease>(i);
    return std::nullopt;
}
