/*
 * Draws a turning leaf from one stored point, drag: the setters turn shares of the book into
 * pixels there, and draw hands it to curlPage for a soft leaf, or makes a lean of it for hardPage.
 * The polygons that come back are painted with the front's or the back's picture.
 */
#include "book/flip/image_page.h"

namespace {

void drawPolygon(Painter& painter, const DrawState& state, const Texture& texture,
                 const std::vector<PageCurl::Vertex>& vertices) {
    if (!texture)
        return;
    const auto corner = [&](size_t index) {
        const auto& [position, onTexture] = vertices[index];
        return Corner{position,
                      texture.pageCoordinates({onTexture.x * texture.width(), onTexture.y * texture.height()})};
    };
    // A fan of triangles, each a quad with two corners in one place.
    for (size_t i = 2; i < vertices.size(); ++i)
        painter.drawQuad(state, texture.page(), {corner(0), corner(i - 1), corner(i), corner(i)});
}

} // namespace

ImagePage::ImagePage(Point bookSize, PageSide side, Texture front, Texture back, bool soft)
    : softMode(soft), anotherTexture(std::move(back)), m_bookSize(bookSize), m_side(side), m_front(std::move(front)) {
    drag = restingPlace(side);
    touchable = false;
}

std::optional<ImagePage::PageVerticeType> ImagePage::getBegainPointType(double bx, double by) {
    if (bx == 0 || by == 0)
        return std::nullopt;
    if (by < 0)
        return bx < 0 ? PageVerticeType::TOP_LEFT : PageVerticeType::TOP_RIGHT;
    return bx < 0 ? PageVerticeType::BOTTOM_LEFT : PageVerticeType::BOTTOM_RIGHT;
}

void ImagePage::setLocation(double x) {
    drag.x = m_bookSize.x / 2 * (1 + x);
}

void ImagePage::setLocationSoft(double bx, double by, double fx, double fy) {
    if (!validateBegainPoint(bx, by)) {
        // A begin point on or above the middle line lays the leaf flat on that point's side,
        // dropping any pull; one on the spine lays it on the right.
        drag = restingPlace(bx >= 0 ? PageSide::RIGHT : PageSide::LEFT);
        return;
    }
    drag = {m_bookSize.x / 2 * (1 + fx), m_bookSize.y / 2 * (1 + fy)};
}

Rect ImagePage::boundsUnder(const Matrix& matrix) const {
    if (!softMode) {
        // In a book 600 high the outer edge may reach 75 beyond top and bottom, so the bounds are
        // 750 high whatever the lean.
        const double rise = m_bookSize.y * HARD_LEAF_RISE;
        return matrix.apply(Rect(0, -rise, m_bookSize.x, m_bookSize.y + 2 * rise));
    }
    return matrix.apply(Rect(0, 0, m_bookSize.x, m_bookSize.y));
}

void ImagePage::draw(Painter& painter, const DrawState& state) {
    if (!softMode) {
        const double spine = m_bookSize.x / 2;
        const double lean = (drag.x - spine) / spine;
        // In a book 800 wide, a drag.x of 600 is a lean of 0.5: a right leaf shows its front, a
        // left one its back.
        const bool showsFront = (lean >= 0) == (m_side == PageSide::RIGHT);
        drawPolygon(painter, state, showsFront ? m_front : anotherTexture, hardPage(m_bookSize, lean).flat);
        return;
    }
    // Laid out afresh from the book's size at every draw, so there is no quad to reset between the faces
    // (`readjustSize`).
    const PageCurl curl = curlPage(m_bookSize, m_side, drag);
    // The flat part is painted first, as the turned part lies over it.
    drawPolygon(painter, state, m_front, curl.flat);
    drawPolygon(painter, state, anotherTexture, curl.turned);
}
