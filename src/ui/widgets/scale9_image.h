#pragma once

#include "engine/display/display_object.h"

// A picture as a resizable panel: the corners keep their size, and what lies within `grid` stretches. A panel smaller
// than its corners squeezes them, unless `scaleIfSmaller` is off: then they keep their size and overlap its far edge.
// Its origin is its top left corner, and touches pass through it.
class Scale9Image : public DisplayObject {
public:
    Scale9Image(const Texture& texture, const Rect& grid);
    Scale9Image(const Texture& texture, const Rect& grid, double width, double height);

    // The size that it shows at its present scale. Unlike those of other display objects, these leave the scale alone,
    // and the size it was last given is laid out again only when it changes.
    void setSize(double width, double height);
    void setWidth(double value);
    void setHeight(double value);
    // The size it was last given, whatever its scale has done since.
    double width() const { return m_width; }
    double height() const { return m_height; }

    // Whether a size below the corners' own squeezes them; on by default. A change shows at the next change of size.
    bool scaleIfSmaller() const { return m_scaleIfSmaller; }
    void setScaleIfSmaller(bool value) { m_scaleIfSmaller = value; }

    // Where the cuts lie along one direction, both ends included.
    using Cuts = std::array<double, 4>;
    const Cuts& columns() const { return m_columns; }
    const Cuts& rows() const { return m_rows; }

    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    // In the order they are drawn.
    std::array<Texture*, 9> pieces() { return {&m_tl, &m_tc, &m_tr, &m_cl, &m_cc, &m_cr, &m_bl, &m_bc, &m_br}; }

    Rect m_grid;
    double m_tW;
    double m_tH;
    Cuts m_naturalColumns;
    Cuts m_naturalRows;
    Cuts m_columns;
    Cuts m_rows;
    double m_width;
    double m_height;
    bool m_scaleIfSmaller = true;
    Texture m_tl, m_tc, m_tr;
    Texture m_cl, m_cc, m_cr;
    Texture m_bl, m_bc, m_br;
};
