#pragma once

#include "book/flip/page_curl.h"
#include "engine/display/display_object.h"
#include "engine/display/texture.h"

#include <cmath>
#include <optional>

// A leaf while it turns, in the space of its book. Its pictures must be untrimmed, as render textures are. A soft leaf
// curls from the corner that is pulled; a hard one stays stiff and turns on the spine. The front is the face that
// lies up on `side`.
class ImagePage : public DisplayObject {
public:
    // The corner that a begin point lies nearest, by the signs of its place from the book's middle.
    enum class PageVerticeType { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
    // A leaf is taken only below the book's middle, and never on the spine.
    static constexpr double VALIDATION_POINT = 0;

    ImagePage(Point bookSize, PageSide side, Texture front, Texture back, bool soft = true);

    // Points from -1 to 1 across the book, 0 in its middle.
    static bool validateBegainPoint(double bx, double by) {
        return std::abs(bx) > VALIDATION_POINT && by > VALIDATION_POINT;
    }
    // None on the middle lines.
    static std::optional<PageVerticeType> getBegainPointType(double bx, double by);

    // Stiff, leaning from -1 (flat on the left) to 1 (flat on the right).
    void setLocation(double x);
    // Curled, its corner pulled towards (fx, fy) from -1 to 1 across the book. Our leaf knows its side from the
    // start, so the begin point only has to be one that may take it.
    void setLocationSoft(double bx, double by, double fx, double fy);

    // Where the bottom corner is pulled to, in the book's own pixels.
    Point drag;
    // Whether it curls; a stiff leaf turns on the spine.
    bool softMode;
    // The face that the leaf turns up.
    Texture anotherTexture;

    PageSide side() const { return m_side; }
    // Where that corner is when the leaf lies flat on a side.
    Point restingPlace(PageSide on) const { return {on == PageSide::RIGHT ? m_bookSize.x : 0, m_bookSize.y}; }

    Rect boundsUnder(const Matrix& matrix) const override;

protected:
    void draw(Painter& painter, const DrawState& state) override;

private:
    Point m_bookSize;
    PageSide m_side;
    Texture m_front;
};
