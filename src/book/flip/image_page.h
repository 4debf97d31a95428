#pragma once

#include "book/flip/page_curl.h"
#include "engine/display/display_object.h"
#include "engine/display/texture.h"

// A leaf while it turns, in the space of its book. Its pictures must be untrimmed, as render textures are. A soft leaf
// curls from the corner that is pulled; a hard one stays stiff and turns on the spine. The front is the face that
// lies up on `side`.
class ImagePage : public DisplayObject {
public:
    ImagePage(Point bookSize, PageSide side, Texture front, Texture back, bool soft = true);

    // Where the bottom corner is pulled to.
    Point drag;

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
    Texture m_back;
    bool m_soft;
};
