/*
 * Maps drags of the thumb to a value and the value back to the thumb's place. onTouch adds up the
 * finger's steps, and setValue clamps the result and places the thumb, so the two agree.
 */
#include "ui/widgets/sliders/slider.h"

#include "core/pellar_utils.h"
#include "engine/display/image.h"

namespace {

constexpr double HELD_SCALE = 0.9;

} // namespace

Slider::Slider(const Texture& thumb, const Track& track, double value)
    : m_length(track.length), m_minimum(track.minimum), m_maximum(track.maximum), m_direction(track.direction),
      m_thumbImage(add<Image>(thumb)) {
    m_thumbImage->centerPivotOnWholePixels();
    m_thumbImage->touched.connect(this, [this](const Touch& touch) { onTouch(touch); });
    setValue(value);
}

void Slider::awake() {
    SpriteComponent::awake();
    touchable = true;
}

void Slider::setValue(double value) {
    m_value = PellarUtils::clamp(value, m_minimum, m_maximum);
    // The limits must differ, since their difference divides. On the default track a value of 0
    // puts the thumb at 127.5.
    thumbPosition() = m_length * (m_value - m_minimum) / (m_maximum - m_minimum);
}

void Slider::onTouch(const Touch& touch) {
    if (!enabled)
        return;
    if (touch.began()) {
        m_thumbImage->setScale(HELD_SCALE);
        // Starting from the thumb's real place drops any overshoot left by an earlier drag.
        m_touchPosition = thumbPosition();
        touchDownCallback.emit();
    } else if (touch.ended()) {
        m_thumbImage->setScale(1);
        touchUpCallback.emit();
    } else if (touch.moved()) {
        const Point step = touch.position - touch.previous;
        m_touchPosition += m_direction == HORIZONTAL ? step.x : step.y;
        setValue(PellarUtils::lerp(m_minimum, m_maximum, m_touchPosition / m_length));
        slideCallback.emit(m_value);
    }
}

double& Slider::thumbPosition() const {
    return m_direction == HORIZONTAL ? m_thumbImage->x : m_thumbImage->y;
}
