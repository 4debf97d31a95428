/*
 * Supplies the 2D vectors and affine maps that place drawings; maps are built from moves, turns
 * and scalings and joined by multiplication.
 */
#pragma once

#include <cmath>
#include <numbers>

namespace bake {

struct Vec {
    double x = 0;
    double y = 0;

    Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
    Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
    Vec operator*(double factor) const { return {x * factor, y * factor}; }
};

/// An affine map, in the order of SVG's matrix(). In `a * b`, b acts first.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Affine moving(Vec by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Affine scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    // With y pointing down, a positive angle turns clockwise: 90 degrees takes (1, 0) to (0, 1).
    static Affine turning(double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        return {std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0};
    }

    /// A negative scale mirrors left and right.
    static Affine placing(Vec at, double scale, double degrees = 0) {
        // Scales first, then turns, then moves, so `at` is itself neither scaled nor turned. A
        // scale of -2 takes (1, 1) to (-2, 2) before the turn.
        return moving(at) * turning(degrees) * scaling(scale, std::abs(scale));
    }

    Vec operator*(Vec p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

    Affine operator*(const Affine& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
    }

    // Compares exactly, so maps that differ by rounding alone are unequal.
    bool operator==(const Affine&) const = default;
};

} // namespace bake
