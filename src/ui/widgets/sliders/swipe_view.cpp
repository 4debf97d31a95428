/*
 * Moves a strip along one axis by touch, jump or glide. All three end in setOffset, so onScrolled
 * hears of each change, and a running glide is destroyed before another move takes over.
 */
#include "ui/widgets/sliders/swipe_view.h"

#include "platform/clock.h"

#include <cmath>

namespace {

constexpr double DRAG_THRESHOLD = 5;
constexpr double GLIDE_TIME = 0.5;

} // namespace

SwipeView::SwipeView(const Rect& area, Axis axis)
    : m_areaRect(area), m_touchAxis(axis == HORIZONTAL ? &Point::x : &Point::y),
      m_stripAxis(axis == HORIZONTAL ? &DisplayObject::x : &DisplayObject::y), m_container(add<Sprite>()) {
    clipRect = area;
    m_container->touched.connect(this, [this](const Touch& touch) { onTouch(touch); });
}

void SwipeView::awake() {
    SpriteComponent::awake();
    touchable = true;
}

bool SwipeView::isDrag(double distance) {
    return std::abs(distance) > DRAG_THRESHOLD;
}

double SwipeView::thrownOffset(double distance) const {
    // A touch that ends within the millisecond it began has no speed, which avoids dividing by
    // zero.
    const auto milliseconds = static_cast<double>(platform::millisecondsSinceStart() - m_touchStartTime);
    const double speed = milliseconds > 0 ? std::abs(distance) / milliseconds : 0;
    // A drag of 100 in 200 ms has speed 0.5 and adds 50.
    return std::trunc(offset() + distance * speed);
}

void SwipeView::jumpTo(double newOffset) {
    m_tween.destroy();
    setOffset(newOffset);
}

void SwipeView::glideTo(double newOffset) {
    m_tween.destroy();
    m_tween = tween(defaultJuggler(), m_container, GLIDE_TIME)
                  .animate([this] { return offset(); }, [this](double value) { setOffset(value); }, newOffset)
                  .ease(Ease::OUT);
}

void SwipeView::setOffset(double newOffset) {
    m_container->*m_stripAxis = newOffset;
    onScrolled();
}

void SwipeView::onTouch(const Touch& touch) {
    const double distance = (touch.position - touch.start).*m_touchAxis;
    if (touch.began()) {
        m_tween.destroy();
        m_startOffset = offset();
        m_touchStartTime = platform::millisecondsSinceStart();
        m_moves = 0;
        onGrabbed();
    } else if (touch.moved()) {
        ++m_moves;
        m_beforeLastMove = touch.previous.*m_touchAxis;
        // The threshold is not subtracted: at 6 pixels the strip jumps by all 6.
        if (isDrag(distance))
            jumpTo(limitDrag(m_startOffset + distance));
    } else if (touch.ended()) {
        // After reports at 10, 14 and 20 and a lift at 20, this gives 6. It is set before
        // onRelease, which may read it.
        m_lastMovement = m_moves < 2 ? std::nullopt : std::optional(touch.position.*m_touchAxis - m_beforeLastMove);
        onRelease(distance);
    }
}
