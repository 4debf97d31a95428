#include "ui/widgets/sliders/vertical_objects_slider.h"

#include "engine/display/image.h"
#include "events/objects_sliders.h"
#include "ui/widgets/sliders/generic_scroll.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SCROLL_BAR_GAP = 5;
// Of the view's height.
constexpr double CULL_MARGIN = 0.25;

} // namespace

VerticalObjectsSlider::VerticalObjectsSlider(const std::vector<DisplayObject*>& rows, const Rect& area, int space,
                                             [[maybe_unused]] std::string_view type)
    : SwipeView(area, VERTICAL), m_space(space), m_viewHeight(area.height),
      m_updateHeight(std::trunc(area.height * CULL_MARGIN)) {
    newValues(rows);
}

void VerticalObjectsSlider::setupScroll(const Texture& thumb) {
    m_scroll = add<GenericScroll>(thumb, area().height);
    m_scroll->x = area().width + SCROLL_BAR_GAP;
    m_scroll->dragged.connect(this, [this](double position) { updateContainerY(position); });
    clipRect->width += SCROLL_BAR_GAP + thumb.width();
    m_scroll->visible = m_overflow > 0;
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
    // Nothing to lay out: the bar stays as it was.
    if (rows.empty())
        return;
    // Halves are whole pixels, rounded down.
    Point center{std::floor(area().width / 2), 0};
    for (DisplayObject* object : rows) {
        const double band = std::trunc(object->height() + m_space);
        center.y += m_rows.empty() ? band - std::floor(band / 2) : band;
        auto* hitArea = strip().add<Quad>(area().width, band);
        hitArea->alpha = 0;
        hitArea->centerPivot();
        hitArea->setPosition(center);

        if (object->pivotX == 0 || object->pivotY == 0)
            object->setPivot(std::floor(object->width() / 2), std::floor(object->height() / 2));
        object->setPosition(center);
        strip().addChild(object);
        m_rows.push_back({object, hitArea});
    }
    m_height = strip().height();
    m_overflow = std::max(0.0, m_height - area().height);
    cull();
    if (m_scroll)
        m_scroll->visible = m_overflow > 0;
    updateScrollBar();
}

void VerticalObjectsSlider::updateContainerY(double position) {
    jumpTo(-m_overflow * position);
}

void VerticalObjectsSlider::onRelease(double distance) {
    if (isDrag(distance))
        appBroadcast(events::VerticalObjectsSlider::FOCUS_CHANGED);
    const double target = thrownOffset(distance);
    // The bar shows where the finger left the column, and waits there for the glide.
    updateScrollBar();
    glideTo(restingPlace(target));
}

void VerticalObjectsSlider::onGrabbed() {
    updateScrollBar();
}

double VerticalObjectsSlider::restingPlace(double wanted) const {
    if (m_rows.empty())
        return 0;
    // A column whose first rows all fit in the view, the space between them counted, stays at the top.
    const double rows = static_cast<double>(m_rows.size());
    if (rows * m_rows.front().hitArea->height() + m_space * rows - 1 < area().height)
        return 0;
    // Rather than show half of the last row, the column goes on to its end.
    const double end = m_height - area().height;
    if (wanted <= -(end - m_rows.back().hitArea->height() / 2))
        return -std::trunc(end);
    return wanted > 0 ? 0 : wanted;
}

void VerticalObjectsSlider::onScrolled() {
    if (std::abs(offset() - m_lastUpdateY) > m_updateHeight)
        cull();
    if (!gliding())
        updateScrollBar();
}

void VerticalObjectsSlider::cull() {
    m_lastUpdateY = offset();
    // Each row and each hit area goes by its own middle.
    const auto inReach = [&](const DisplayObject& part) {
        return part.y > -offset() - m_updateHeight && part.y < -offset() + m_viewHeight + m_updateHeight;
    };
    for (const Row& row : m_rows) {
        row.hitArea->visible = inReach(*row.hitArea);
        if (row.object)
            row.object->visible = inReach(*row.object);
    }
    culled.emit();
}

void VerticalObjectsSlider::updateScrollBar() {
    if (!m_scroll)
        return;
    if (m_overflow > 0 && offset() >= -m_height && offset() <= 0)
        m_scroll->updatePos(-offset() / m_overflow);
}
