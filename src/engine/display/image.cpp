/*
 * Turns rectangles and pictures into the four corners that a painter takes. A quad mixes its
 * corner colours by position, an image uses the same mixing for the part of itself that its
 * picture's placement covers and adds page coordinates, and a free image passes on corners that
 * are set one by one.
 */
#include "engine/display/image.h"

#include <algorithm>

namespace {

// The mean of the four corners' values under weights that add up to 1.
template <class Value>
double blend(const std::array<double, 4>& weights, Value value) {
    return weights[0] * value(0) + weights[1] * value(1) + weights[2] * value(2) + weights[3] * value(3);
}

template <class T>
bool allEqual(const std::array<T, 4>& values) {
    return values[0] == values[1] && values[0] == values[2] && values[0] == values[3];
}

} // namespace

Quad::Quad(double width, double height, Color color) : m_size(width, height) {
    setColor(color);
}

Rect Quad::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, m_size.x, m_size.y});
}

void Quad::draw(Painter& painter, const DrawState& state) {
    // An empty quad stops here, which also keeps cornersOf from dividing by a zero size.
    if (m_size.x > 0 && m_size.y > 0)
        painter.drawQuad(state, nullptr, cornersOf({0, 0, m_size.x, m_size.y}));
}

std::array<Corner, 4> Quad::cornersOf(const Rect& part) const {
    const bool plain = allEqual(m_colors) && allEqual(m_alphas);
    std::array<Corner, 4> corners;
    for (int i = 0; i < 4; ++i) {
        Corner& corner = corners[i];
        // The index's low bit picks right over left and its next bit bottom over top, so 2 is
        // bottom left. Colour and alpha of corner 0 are already final when all four agree.
        corner = {{i % 2 ? part.right() : part.x, i / 2 ? part.bottom() : part.y}, {}, m_colors[0], m_alphas[0]};
        if (plain)
            continue;

        // A part may end short of the quad's own corners, so its colours are worked out from where
        // it lies: a point on the top edge, a quarter across, takes 0.75 of corner 0 and 0.25 of
        // corner 1.
        const double across = corner.position.x / m_size.x;
        const double down = corner.position.y / m_size.y;
        const std::array weights{(1 - across) * (1 - down), across * (1 - down), (1 - across) * down, across * down};
        corner.alpha = blend(weights, [&](int k) { return m_alphas[k]; });
        corner.color = 0;
        // Each channel is mixed by itself so that none spills into its neighbour. Adding 0.5
        // rounds: midway between 0 and 255 is 127.5, stored as 128.
        for (const int shift : {16, 8, 0})
            corner.color |= static_cast<Color>(blend(weights, [&](int k) { return m_colors[k] >> shift & 0xFF; }) + 0.5)
                            << shift;
    }
    return corners;
}

// The base is built before the member, so the size is read before the texture is moved away.
Image::Image(Texture texture) : Quad(texture.width(), texture.height()), m_texture(std::move(texture)) {}

void Image::draw(Painter& painter, const DrawState& state) {
    const Rect& placement = m_texture.placement();
    if (!m_texture || placement.empty() || m_size.x <= 0 || m_size.y <= 0)
        return;

    // The placement is in the picture's own units, while m_size may be left from an earlier
    // picture: at size 200, a picture 100 wide with its placement at 10 is drawn from 20.
    const Point stretch{m_size.x / m_texture.width(), m_size.y / m_texture.height()};
    std::array<Corner, 4> corners = cornersOf(Matrix::scaling(stretch.x, stretch.y).apply(placement));
    // Looked up from the unstretched placement, since stretching alters where the picture shows
    // and not what is read from the page.
    const Point first = m_texture.pageCoordinates({placement.x, placement.y});
    const Point last = m_texture.pageCoordinates({placement.right(), placement.bottom()});
    for (int i = 0; i < 4; ++i)
        corners[i].pageCoordinates = {i % 2 ? last.x : first.x, i / 2 ? last.y : first.y};
    painter.drawQuad(state, m_texture.page(), corners);
}

FreeImage::FreeImage(Texture picture) : texture(std::move(picture)) {
    positions = {{{0, 0}, {texture.width(), 0}, {0, texture.height()}, {texture.width(), texture.height()}}};
}

Rect FreeImage::boundsUnder(const Matrix& matrix) const {
    // Each corner becomes a rectangle of no size, so the union spans all four in whatever order
    // they lie.
    const auto dot = [&](Point point) { return matrix.apply(Rect{point.x, point.y, 0, 0}); };
    return dot(positions[0]).united(dot(positions[1])).united(dot(positions[2])).united(dot(positions[3]));
}

void FreeImage::draw(Painter& painter, const DrawState& state) {
    if (!texture || texture.placement().empty())
        return;
    std::array<Corner, 4> corners;
    for (int i = 0; i < 4; ++i) {
        const Point point{textureCoordinates[i].x * texture.width(), textureCoordinates[i].y * texture.height()};
        corners[i] = {positions[i], texture.pageCoordinates(point), color};
    }
    painter.drawQuad(state, texture.page(), corners);
}
