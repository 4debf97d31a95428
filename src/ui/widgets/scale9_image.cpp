/*
 * Draws one texture as a panel of nine pieces. The constructor cuts the pieces at the natural
 * columns and rows, which never change afterwards. Setting a size only computes new cuts from
 * those, one direction at a time, and draw stretches each piece into its cell between the cuts.
 */
#include "ui/widgets/scale9_image.h"

#include "platform/log.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <utility>

namespace {

Scale9Image::Cuts resized(const Scale9Image::Cuts& natural, double length, double scale, bool scaleIfSmaller) {
    // The cuts are in local units: a width of 200 at scale 2 is laid out as 100. A mirrored scale
    // counts by its size, a scale of 0 is left out of the division, and a negative length becomes
    // 0.
    length = std::max(0.0, scale == 0 ? length : length / std::abs(scale));
    const double first = natural[1];
    const double last = natural[3] - natural[2];
    if (length >= first + last)
        return {0, first, length - last, length};
    // Too small for its corners: the middle goes, and the corners either share what there is or keep their size.
    if (!scaleIfSmaller)
        return {0, first, first, first + last};
    // With corners of 30 and 10 and a length of 20, the squeeze is 0.5 and the cuts are 0, 15, 15
    // and 20.
    const double squeeze = length / (first + last);
    return {0, first * squeeze, length - last * squeeze, length};
}

} // namespace

Scale9Image::Scale9Image(const Texture& texture, const Rect& grid)
    : m_grid(grid), m_tW(texture.width()),
      m_tH(texture.height()), m_naturalColumns{0, m_grid.x, m_grid.right(), std::max(m_tW, m_grid.right())},
      m_naturalRows{0, m_grid.y, m_grid.bottom(), std::max(m_tH, m_grid.bottom())}, m_columns(m_naturalColumns),
      m_rows(m_naturalRows), m_width(m_naturalColumns.back()), m_height(m_naturalRows.back()) {
    touchable = false;
    // Else the corners on the right or at the foot are empty, and the panel shows without its edge.
    if (texture && (m_tW <= m_grid.right() || m_tH <= m_grid.bottom()))
        platform::logErrorOnce(
            fmt::format("a nine-slice picture of {}x{} does not reach past its centre ({}, {}, {}, {})", m_tW, m_tH,
                        m_grid.x, m_grid.y, m_grid.width, m_grid.height));
    // The current cuts still equal the natural ones here, as the other constructor sets its size
    // only after this body. Piece 5 is column 2 of row 1.
    for (size_t i = 0; Texture * piece : pieces()) {
        const size_t column = i % 3, row = i++ / 3;
        *piece = texture.subTexture(
            {m_columns[column], m_rows[row], m_columns[column + 1] - m_columns[column], m_rows[row + 1] - m_rows[row]});
    }
}

Scale9Image::Scale9Image(const Texture& texture, const Rect& grid, double width, double height)
    : Scale9Image(texture, grid) {
    setSize(width, height);
}

void Scale9Image::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void Scale9Image::setWidth(double value) {
    // Stores the new size and compares it with the old one in a single step.
    if (value == std::exchange(m_width, value))
        return;
    m_columns = resized(m_naturalColumns, value, scaleX, m_scaleIfSmaller);
}

void Scale9Image::setHeight(double value) {
    if (value == std::exchange(m_height, value))
        return;
    m_rows = resized(m_naturalRows, value, scaleY, m_scaleIfSmaller);
}

Rect Scale9Image::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect{0, 0, m_columns.back(), m_rows.back()});
}

void Scale9Image::draw(Painter& painter, const DrawState& state) {
    for (size_t i = 0; const Texture* next : pieces()) {
        const Texture& piece = *next;
        const size_t column = i % 3, row = i++ / 3;
        const Rect place{m_columns[column], m_rows[row], m_columns[column + 1] - m_columns[column],
                         m_rows[row + 1] - m_rows[row]};
        // Skips a middle that was squeezed away, and keeps the divisions below from dividing by
        // zero.
        if (place.empty() || piece.width() <= 0 || piece.height() <= 0)
            continue;
        DrawState stretched = state;
        // The piece is first scaled to its cell, then moved there, then put under the panel's own
        // transform. A piece 20 wide in a cell of 80 is scaled by 4.
        stretched.transform = state.transform * Matrix::translation(place.x, place.y) *
                              Matrix::scaling(place.width / piece.width(), place.height / piece.height());
        painter.drawTexture(stretched, piece);
    }
}
