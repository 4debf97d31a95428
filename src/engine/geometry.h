#pragma once

#include <optional>

inline constexpr double PI = 3.14159265358979323846;

// A place or an offset in logical pixels; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    template <class X, class Y>
    constexpr Point(X x, Y y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr bool operator==(const Point&) const = default;
};

double distance(Point from, Point to);
// Each coordinate cut to a whole pixel, toward zero.
Point truncated(Point point);

// An upright rectangle. It holds its top and left edges, but not the other two.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height)
        : x(static_cast<double>(x)), y(static_cast<double>(y)), width(static_cast<double>(width)),
          height(static_cast<double>(height)) {}

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool operator==(const Rect&) const = default;

    Rect united(const Rect& other) const;
    Rect intersected(const Rect& other) const;
};

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static constexpr Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    // First `inner`, then this.
    constexpr Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // None for a map that flattens the plane, such as a scale of 0.
    std::optional<Matrix> inverted() const;
};
