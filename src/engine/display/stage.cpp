/*
 * Turns pointer reports into touches on the display list. A press picks its target by a hit test,
 * and later moves and the release go to that same target wherever the pointer is; a move without a
 * press hovers and tests afresh. Both paths end in deliver(), which goes from the target up
 * through its parents.
 */
#include "engine/display/stage.h"

Stage::Stage(double width, double height) : m_size(width, height) {
    m_isStage = true;
}

void Stage::pointerDown(Point position) {
    if (std::exchange(m_pressed, true))
        return;
    m_start = m_previous = position;
    m_touchTarget = hitTest(position);
    deliver(TouchPhase::BEGAN, m_touchTarget, position);
}

void Stage::pointerMove(Point position) {
    if (m_pressed)
        deliver(TouchPhase::MOVED, m_touchTarget, position);
    else
        hover(position);
}

void Stage::pointerUp(Point position) {
    if (std::exchange(m_pressed, false))
        deliver(TouchPhase::ENDED, std::exchange(m_touchTarget, nullptr), position);
}

DisplayObject* Stage::hitTest(Point position) {
    if (!touchable || !Rect{0, 0, m_size.x, m_size.y}.contains(position))
        return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(position);
    return hit ? hit : this;
}

void Stage::hover(Point position) {
    DisplayObject* target = hitTest(position);
    DisplayObject* left = std::exchange(m_hoverTarget, target);
    // With nothing hovered before, `left` is null, its chain is empty and nobody is told.
    if (left != target)
        deliver(TouchPhase::HOVER_LEFT, left, position);
    deliver(TouchPhase::HOVER, target, position);
}

void Stage::deliver(TouchPhase phase, DisplayObject* target, Point position) {
    // While hovering, `start` still holds the place of the last press.
    const Touch touch{phase, target, position, std::exchange(m_previous, position), m_start};

    // Listed first, since a handler may move or destroy any of them.
    std::vector<DisplayObject*> chain;
    for (DisplayObject* object = target; object; object = object->parent())
        chain.push_back(object);
    for (DisplayObject* object : chain)
        if (!touch.stopped && !object->destroyed())
            object->touched.emit(touch);
}
