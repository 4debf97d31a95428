#include "book/flip/page_curl.h"

#include <algorithm>
#include <cmath>

namespace {

// Keeps the corner off its own row and column, where the fold's slope would be 0 or endless.
constexpr double EDGE_GAP = 0.1;

// The paper does not stretch, so the corner stays within a page's width of the spine's foot.
Point reachableCorner(Point book, Point drag) {
    const double spine = book.x / 2;
    const double x = std::clamp(drag.x, EDGE_GAP, book.x - EDGE_GAP);
    const double highest = book.y - std::sqrt(spine * spine - (x - spine) * (x - spine));
    return {x, std::max(std::min(drag.y, book.y - EDGE_GAP), highest)};
}

// The line that mirrors one point onto another.
class Fold {
public:
    Fold(Point from, Point to) : m_middle((from + to) * 0.5), m_normal((to - from) * (1 / distance(from, to))) {}

    Point atX(double x) const { return {x, m_middle.y - (x - m_middle.x) * m_normal.x / m_normal.y}; }
    Point atY(double y) const { return {m_middle.x - (y - m_middle.y) * m_normal.y / m_normal.x, y}; }

    Point mirror(Point point) const {
        const Point offset = point - m_middle;
        return point - m_normal * (2 * (offset.x * m_normal.x + offset.y * m_normal.y));
    }

private:
    Point m_middle;
    Point m_normal;
};

PageCurl curlRightPage(Point book, Point drag) {
    const double spine = book.x / 2;
    const Point topCorner(book.x, 0);
    const Point bottomCorner = book;
    const Fold fold(bottomCorner, reachableCorner(book, drag));

    const auto front = [&](Point point) {
        return PageCurl::Vertex{point, {(point.x - spine) / spine, point.y / book.y}};
    };
    const auto back = [&](Point point) {
        return PageCurl::Vertex{fold.mirror(point), {(book.x - point.x) / spine, point.y / book.y}};
    };

    const Point foot = fold.atY(book.y);
    if (const Point edge = fold.atX(book.x); edge.y >= 0)
        return {{front({spine, 0}), front(topCorner), front(edge), front(foot), front({spine, book.y})},
                {back(edge), back(foot), back(bottomCorner)}};

    const Point head = fold.atY(0);
    return {{front({spine, 0}), front(head), front(foot), front({spine, book.y})},
            {back(topCorner), back(head), back(foot), back(bottomCorner)}};
}

} // namespace

PageCurl curlPage(Point bookSize, PageSide side, Point drag) {
    if (side == PageSide::RIGHT)
        return curlRightPage(bookSize, drag);

    PageCurl curl = curlRightPage(bookSize, {bookSize.x - drag.x, drag.y});
    for (auto* part : {&curl.flat, &curl.turned}) {
        for (PageCurl::Vertex& vertex : *part) {
            vertex.position.x = bookSize.x - vertex.position.x;
            vertex.textureCoordinates.x = 1 - vertex.textureCoordinates.x;
        }
    }
    return curl;
}

PageCurl hardPage(Point bookSize, double lean) {
    const double spine = bookSize.x / 2;
    const double reach = std::min(std::abs(lean), 1.0);
    const double rise = bookSize.y * HARD_LEAF_RISE * (1 - reach);
    const double outer = lean >= 0 ? spine + spine * reach : spine - spine * reach;
    const Point top[2] = {{spine, 0}, {outer, -rise}};
    const Point bottom[2] = {{spine, bookSize.y}, {outer, bookSize.y + rise}};
    // The picture's left edge lies on the spine for a leaf on the right, and on the outer edge for one on the left.
    const int left = lean >= 0 ? 0 : 1;
    const int right = 1 - left;
    return {{{top[left], {0, 0}}, {top[right], {1, 0}}, {bottom[right], {1, 1}}, {bottom[left], {0, 1}}}, {}};
}
