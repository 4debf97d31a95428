/*
 * Converts touches on the thumb to a position and back. Each one passes through updatePos, which
 * clamps it, and the position sent is read back from the thumb.
 */
#include "ui/widgets/sliders/generic_scroll.h"

#include "core/pellar_utils.h"
#include "engine/display/image.h"

GenericScroll::GenericScroll(const Texture& thumb, double length)
    : m_scroll(add<Image>(thumb)), m_lenght(length - thumb.height()) {
    m_scroll->pivotX = thumb.width() / 2;
    m_scroll->touched.connect(this, [this](const Touch& touch) {
        // A thumb as long as the track leaves no travel to divide by.
        if (m_lenght <= 0 || !(touch.began() || touch.moved() || touch.ended()))
            return;
        updatePos((globalToLocal(touch.position).y - m_scroll->height() / 2) / m_lenght);
        m_percent = m_scroll->y / m_lenght;
        dragged.emit(m_percent);
    });
}

void GenericScroll::awake() {
    SpriteComponent::awake();
    touchable = true;
}

void GenericScroll::updatePos(double ratio) {
    m_scroll->y = PellarUtils::clamp(ratio, 0, 1) * m_lenght;
}
