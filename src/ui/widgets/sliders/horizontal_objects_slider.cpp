/*
 * Lays objects out along a strip, remembers the resting place of each, and turns swipes, arrow
 * clicks and direct calls into a move that brings one place to the middle of the view. Both
 * setPosition and onRelease rely on the same relation: the strip's offset is the middle less the
 * place. Zoom is separate, reworked at each game update from where the objects stand at that
 * moment.
 */
#include "ui/widgets/sliders/horizontal_objects_slider.h"

#include "core/pellar_utils.h"
#include "engine/display/image.h"
#include "events/game.h"
#include "events/objects_sliders.h"
#include "ui/widgets/button.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SLIDE_IN_TIME = 0.7;
constexpr double SLIDE_IN_DISTANCE = 1000;
constexpr double SLIDE_IN_STAGGER = 50;

// Distances are compared in whole pixels, so of two objects within a pixel of the same distance the first wins.
double wholeDistance(double distance) {
    return std::trunc(std::abs(distance));
}

// A picture that steps the carousel. It is silent, since the screen that hears it chooses the sound.
class Arrow : public Button {
public:
    Arrow(const Texture& texture, Callback callback) : Button(std::move(callback), {.clicks = false}) {
        add<Image>(texture)->centerPivot();
    }
};

} // namespace

HorizontalObjectsSlider::HorizontalObjectsSlider(const std::vector<DisplayObject*>& objects, const Rect& area,
                                                 const Settings& settings)
    : SwipeView(area, HORIZONTAL), m_settings(settings), m_zoom(settings.zoom), m_zoomDistance(settings.zoomDistance),
      m_regularScale(settings.regularScale), m_zoomPivot(std::floor(area.width / 2)), m_focus(settings.focus) {
    // With the strip's origin in the middle, an object whose place is 0 starts out centred.
    jumpTo(m_zoomPivot);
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
    // A zero in either coordinate counts as a pivot that was not set, and both are then replaced.
    if (object->pivotX == 0 || object->pivotY == 0)
        object->setPivot(std::floor(object->width() / 2), std::floor(object->height() / 2));

    // Two objects 100 wide with a space of 20 and focus 0 have left edges at -50 and 70, so their
    // places are 0 and 120.
    const double place = std::trunc(left + std::floor(object->width() / 2) - object->width() * m_settings.focus);
    // The count does not include this object yet, so the first starts 1000 to the right of its
    // place and the third 1100.
    const double away = m_settings.slideIn ? SLIDE_IN_DISTANCE + SLIDE_IN_STAGGER * count() : 0;
    for (DisplayObject* part : {hitArea, object}) {
        part->setPosition(place + away, std::floor(area().height / 2));
        if (m_settings.slideIn)
            tween(defaultJuggler(), part, SLIDE_IN_TIME).xTo(place).ease(Ease::OUT);
    }
    strip().addChild(object);
    // The final place is stored, not the current x, so focusing works while the objects are still
    // sliding in.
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
    const double place = m_zoomPivot - m_items[m_focus].x;
    if (animated)
        glideTo(place);
    else
        jumpTo(place);
    // A step right from the last of five asks for 5 and is clamped to 4: the strip glides to where
    // it belongs, but no signal goes out.
    if (m_focus == index)
        appBroadcast(events::HorizontalObjectsSlider::FOCUS_CHANGED);
}

void HorizontalObjectsSlider::setUpButtons(const Texture& leftTexture, const Texture& rightTexture, double leftX,
                                           double rightX) {
    const auto arrow = [this](const Texture& texture, double x, int step) {
        Button* button = add<Arrow>(texture, [this, step] {
            appBroadcast(events::HorizontalObjectsSlider::BUTTON_CLICKED);
            setPosition(m_focus + step);
        });
        button->setPosition(x, std::floor(area().height / 2));
        return button;
    };
    m_buttonLeft = arrow(leftTexture, leftX, -1);
    m_buttonRight = arrow(rightTexture, rightX, 1);
}

Button* HorizontalObjectsSlider::button(std::string_view name) const {
    return name == LEFT ? m_buttonLeft : name == RIGHT ? m_buttonRight : nullptr;
}

double HorizontalObjectsSlider::limitDrag(double wanted) const {
    // The handle may have become null, and the extra width is then 0.
    const DisplayObject* last = m_items.back().object;
    const double lowest = m_zoomPivot - strip().width() - (last ? last->width() : 0);
    return PellarUtils::clamp(wanted, lowest, m_zoomPivot + m_zoomDistance);
}

void HorizontalObjectsSlider::onRelease(double distance) {
    // The point of the strip that the throw would bring to the middle. With the middle at 400 and
    // a thrown offset of 150 it is 250; an object at 240 would win, and the strip would glide to
    // 160.
    const double aim = m_zoomPivot - thrownOffset(distance);
    const auto nearest =
        std::ranges::min_element(m_items, {}, [aim](const Item& item) { return wholeDistance(item.x - aim); });
    m_focus = static_cast<int>(nearest - m_items.begin());
    glideTo(m_zoomPivot - nearest->x);
    // A tap also settles the strip, but silently. A drag sends the signal even if the same object
    // keeps the focus.
    if (isDrag(distance))
        appBroadcast(events::HorizontalObjectsSlider::FOCUS_CHANGED);
}

void HorizontalObjectsSlider::applyZoom() {
    for (const Item& item : m_items) {
        if (!item.object)
            continue;
        // Uses the object's present x, so scales also follow the slide-in. At 150 from the middle
        // with a zoom distance of 300 the share is 0.5, half-way between the two scales.
        const double remoteness = wholeDistance(offset() + item.object->x - m_zoomPivot) / m_zoomDistance;
        item.object->setScale(PellarUtils::lerp(m_regularScale, m_zoom, std::min(remoteness, 1.0)));
    }
}
