#include "core/component.h"

void SpriteContainer::toggleRollOvers(bool on) {
    m_rollOverTracking.destroy();
    if (!on)
        return;
    // An owner of its own, so that switching off leaves the object's other subscriptions to its touches alone.
    m_rollOverTracking = make<Object>();
    touched.connect(m_rollOverTracking, [this](const Touch& touch) { trackRollOver(touch); });
}

void SpriteContainer::trackRollOver(const Touch& touch) {
    m_wasOver = std::exchange(m_isOver, !touch.ended() && touch.phase != TouchPhase::HOVER_LEFT);
    if (m_isOver && !m_wasOver)
        onMouseRollOver(touch.position);
    else if (!m_isOver && m_wasOver)
        onMouseRollOut(touch.position);
    else if (m_isOver)
        onMouseMove(touch.position);
}

void SpriteComponent::awake() {
    touchable = false;
    m_originalParent = parent();
}

void SpriteComponent::onAddedToStage() {
    if (!std::exchange(m_awakened, true))
        awake();
}

void SpriteComponent::setCutRender(bool on) {
    if (on)
        addAppListener(events::SpriteComponent::CHECK_CUT_RENDER, &SpriteComponent::checkCutRender);
    else
        removeAppListener(events::SpriteComponent::CHECK_CUT_RENDER);
}

void SpriteComponent::checkCutRender(int x1, int y1, int x2, int y2) {
    // The registration is the switch: it is there exactly while cut render is on.
    if (!hasAppEvent(events::SpriteComponent::CHECK_CUT_RENDER))
        return;
    const bool inside = x1 < x && x < x2 && y1 < y && y < y2;
    if (inside && !parent() && m_originalParent)
        m_originalParent->addChild(this);
    else if (!inside && parent())
        removeFromParent();
}
