#include "ui/widgets/sliders/horizontal_objects_slider.h"

#include "core/pellar_utils.h"
#include "engine/display/image.h"
#include "events/game.h"
#include "events/objects_sliders.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SLIDE_IN_TIME = 0.7;
constexpr double SLIDE_IN_DISTANCE = 1000;
constexpr double SLIDE_IN_STAGGER = 50;

} // namespace

HorizontalObjectsSlider::HorizontalObjectsSlider(const std::vector<DisplayObject*>& objects, const Rect& area,
                                                 const Settings& settings)
    : SwipeView(area, HORIZONTAL), m_settings(settings) {
    jumpTo(middle());
    // Halves are whole pixels, rounded down.
    double left = objects.empty() ? 0 : -std::floor(objects.front()->width() / 2);
    for (DisplayObject* object : objects) {
        const double width = object->width();
        addItem(object, left);
        left += width + settings.space;
    }
    if (settings.zoom != 0)
        addAppListener(events::Game::UPDATE, &HorizontalObjectsSlider::applyZoom);
}

void HorizontalObjectsSlider::addItem(DisplayObject* object, double left) {
    // Lets the whole height of the object's band take touches.
    DisplayObject* hitArea = strip().add<Quad>(object->width() + m_settings.space, area().height);
    hitArea->alpha = 0;
    hitArea->centerPivot();
    if (object->pivotX == 0 || object->pivotY == 0)
        object->setPivot(std::floor(object->width() / 2), std::floor(object->height() / 2));

    const double place = left + std::floor(object->width() / 2);
    const double away = m_settings.slideIn ? SLIDE_IN_DISTANCE + SLIDE_IN_STAGGER * count() : 0;
    for (DisplayObject* part : {hitArea, object}) {
        part->setPosition(place + away, std::floor(area().height / 2));
        if (m_settings.slideIn)
            tween(defaultJuggler(), part, SLIDE_IN_TIME).xTo(place).ease(Ease::OUT);
    }
    strip().addChild(object);
    m_items.push_back({object, place});
}

DisplayObject* HorizontalObjectsSlider::getFocusedObject(int index) const {
    if (m_items.empty())
        return nullptr;
    return m_items[index >= 0 && index < count() ? index : m_focus].object;
}

void HorizontalObjectsSlider::setPosition(int index, bool animated) {
    if (m_items.empty())
        return;
    m_focus = std::clamp(index, 0, count() - 1);
    const double place = middle() - m_items[m_focus].x;
    if (animated)
        glideTo(place);
    else
        jumpTo(place);
    if (m_focus == index)
        appBroadcast(events::HorizontalObjectsSlider::FOCUS_CHANGED);
}

double HorizontalObjectsSlider::limitDrag(double wanted) const {
    const DisplayObject* last = m_items.back().object;
    const double lowest = middle() - strip().width() - (last ? last->width() : 0);
    return PellarUtils::clamp(wanted, lowest, middle() + m_settings.zoomDistance);
}

void HorizontalObjectsSlider::onRelease(double distance) {
    const double aim = middle() - thrownOffset(distance);
    const auto nearest = std::min_element(m_items.begin(), m_items.end(), [aim](const Item& first, const Item& second) {
        return std::abs(first.x - aim) < std::abs(second.x - aim);
    });
    m_focus = static_cast<int>(nearest - m_items.begin());
    glideTo(middle() - nearest->x);
    if (isDrag(distance))
        appBroadcast(events::HorizontalObjectsSlider::FOCUS_CHANGED);
}

void HorizontalObjectsSlider::applyZoom() {
    for (const Item& item : m_items) {
        if (!item.object)
            continue;
        const double remoteness = std::abs(offset() + item.object->x - middle()) / m_settings.zoomDistance;
        item.object->setScale(PellarUtils::lerp(m_settings.regularScale, m_settings.zoom, std::min(remoteness, 1.0)));
    }
}
