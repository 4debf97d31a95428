#include "ui/widgets/sliders/generic_scroll.h"

#include "core/pellar_utils.h"
#include "engine/display/image.h"

GenericScroll::GenericScroll(const Texture& thumb, double length)
    : m_thumb(add<Image>(thumb)), m_travel(length - thumb.height()) {
    m_thumb->pivotX = thumb.width() / 2;
    m_thumb->touched.connect(this, [this](const Touch& touch) {
        if (m_travel <= 0 || !(touch.began() || touch.moved() || touch.ended()))
            return;
        updatePos((globalToLocal(touch.position).y - m_thumb->height() / 2) / m_travel);
        dragged.emit(m_thumb->y / m_travel);
    });
}

void GenericScroll::awake() {
    SpriteComponent::awake();
    touchable = true;
}

void GenericScroll::updatePos(double ratio) {
    m_thumb->y = PellarUtils::clamp(ratio, 0, 1) * m_travel;
}
