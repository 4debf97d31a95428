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
    : m_bookSize(bookSize), m_side(side), m_front(std::move(front)), m_back(std::move(back)), m_soft(soft) {
    drag = restingPlace(side);
    touchable = false;
}

Rect ImagePage::boundsUnder(const Matrix& matrix) const {
    if (!m_soft) {
        const double rise = m_bookSize.y * HARD_LEAF_RISE;
        return matrix.apply(Rect(0, -rise, m_bookSize.x, m_bookSize.y + 2 * rise));
    }
    return matrix.apply(Rect(0, 0, m_bookSize.x, m_bookSize.y));
}

void ImagePage::draw(Painter& painter, const DrawState& state) {
    if (!m_soft) {
        const double spine = m_bookSize.x / 2;
        const double lean = (drag.x - spine) / spine;
        const bool showsFront = (lean >= 0) == (m_side == PageSide::RIGHT);
        drawPolygon(painter, state, showsFront ? m_front : m_back, hardPage(m_bookSize, lean).flat);
        return;
    }
    const PageCurl curl = curlPage(m_bookSize, m_side, drag);
    drawPolygon(painter, state, m_front, curl.flat);
    drawPolygon(painter, state, m_back, curl.turned);
}
