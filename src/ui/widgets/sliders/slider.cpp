#include "ui/widgets/sliders/slider.h"

#include "core/pellar_utils.h"
#include "engine/display/image.h"

namespace {

constexpr double HELD_SCALE = 0.9;

} // namespace

Slider::Slider(const Texture& thumb, const Track& track, double value) : m_track(track), m_thumb(add<Image>(thumb)) {
    m_thumb->centerPivotOnWholePixels();
    m_thumb->touched.connect(this, [this](const Touch& touch) { onTouch(touch); });
    setValue(value);
}

void Slider::awake() {
    SpriteComponent::awake();
    touchable = true;
}

void Slider::setValue(double value) {
    m_value = PellarUtils::clamp(value, m_track.minimum, m_track.maximum);
    thumbPosition() = m_track.length * (m_value - m_track.minimum) / (m_track.maximum - m_track.minimum);
}

void Slider::onTouch(const Touch& touch) {
    if (!enabled)
        return;
    if (touch.began()) {
        m_thumb->setScale(HELD_SCALE);
        m_touchPosition = thumbPosition();
        touchedDown.emit();
    } else if (touch.ended()) {
        m_thumb->setScale(1);
        touchedUp.emit();
    } else if (touch.moved()) {
        const Point step = touch.position - touch.previous;
        m_touchPosition += m_track.direction == HORIZONTAL ? step.x : step.y;
        setValue(PellarUtils::lerp(m_track.minimum, m_track.maximum, m_touchPosition / m_track.length));
        slid.emit(m_value);
    }
}

double& Slider::thumbPosition() const {
    return m_track.direction == HORIZONTAL ? m_thumb->x : m_thumb->y;
}
