/*
 * Does the arithmetic on points, rectangles and affine maps. The functions keep no state and
 * return new values, so calls may come in any order. Only inverted() can come back without a
 * result.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

Point truncated(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

// An empty rectangle still counts by its corner: a default one united with (10, 10, 5, 5) gives
// (0, 0, 15, 15).
Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point origin = apply(Point{rect.x, rect.y});
    // The edges are mapped as vectors, and their negative parts move the corner back. Scaling by
    // (-2, 1) takes (1, 0, 3, 1) to an origin of -2 and an edge of -6, hence (-8, 0, 6, 1).
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0)
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}
