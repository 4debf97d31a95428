#include "ui/widgets/sliders/vertical_objects_slider.h"

#include "engine/display/image.h"
#include "events/objects_sliders.h"
#include "ui/widgets/sliders/generic_scroll.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SCROLL_BAR_GAP = 5;
// Of the view's height: how far the column moves between culls, and so how much is kept shown beyond the view.
constexpr double CULL_MARGIN = 0.25;

} // namespace

VerticalObjectsSlider::VerticalObjectsSlider(const std::vector<DisplayObject*>& rows, const Rect& area, int space)
    : SwipeView(area, VERTICAL), m_space(space) {
    newValues(rows);
}

void VerticalObjectsSlider::setupScroll(const Texture& thumb) {
    m_scroll = add<GenericScroll>(thumb, area().height);
    m_scroll->x = area().width + SCROLL_BAR_GAP;
    m_scroll->dragged.connect(this, [this](double position) { jumpTo(-m_overflow * position); });
    clipRect->width += SCROLL_BAR_GAP + thumb.width();
    updateScrollBar();
}

void VerticalObjectsSlider::cleanUp() {
    for (const Row& row : std::exchange(m_rows, {})) {
        strip().removeChild(row.object);
        row.hitArea->destroy();
    }
    m_overflow = 0;
    jumpTo(0);
}

void VerticalObjectsSlider::newValues(const std::vector<DisplayObject*>& rows) {
    cleanUp();
    Point center{area().width / 2, 0};
    for (DisplayObject* object : rows) {
        const double band = std::trunc(object->height() + m_space);
        center.y += m_rows.empty() ? band / 2 : band;
        auto* hitArea = strip().add<Quad>(area().width, band);
        hitArea->alpha = 0;
        hitArea->centerPivot();
        hitArea->setPosition(center);

        if (object->pivotX == 0 || object->pivotY == 0)
            object->setPivot(object->width() / 2, object->height() / 2);
        object->setPosition(center);
        strip().addChild(object);
        m_rows.push_back({object, hitArea});
    }
    m_overflow = std::max(0.0, strip().height() - area().height);
    cull();
    updateScrollBar();
}

void VerticalObjectsSlider::onRelease(double distance) {
    if (isDrag(distance))
        appBroadcast(events::VerticalObjectsSlider::FOCUS_CHANGED);
    glideTo(restingPlace(thrownOffset(distance)));
}

double VerticalObjectsSlider::restingPlace(double wanted) const {
    if (m_rows.empty() || wanted >= 0)
        return 0;
    // Rather than show half of the last row, the column goes on to its end.
    return wanted <= -m_overflow + m_rows.back().hitArea->height() / 2 ? -m_overflow : wanted;
}

void VerticalObjectsSlider::onScrolled() {
    if (std::abs(offset() - m_culledAt) > area().height * CULL_MARGIN)
        cull();
    updateScrollBar();
}

void VerticalObjectsSlider::cull() {
    m_culledAt = offset();
    const double margin = area().height * CULL_MARGIN;
    for (const Row& row : m_rows) {
        const Rect band = row.hitArea->bounds();
        row.hitArea->visible = band.bottom() + offset() > -margin && band.y + offset() < area().height + margin;
        if (row.object)
            row.object->visible = row.hitArea->visible;
    }
    culled.emit();
}

void VerticalObjectsSlider::updateScrollBar() {
    if (!m_scroll)
        return;
    m_scroll->visible = m_overflow > 0;
    m_scroll->updatePos(m_overflow > 0 ? -offset() / m_overflow : 0);
}
