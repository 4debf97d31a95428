#pragma once

#include "core/component.h"

// The base of the lists that are swiped: a clipped view on a strip that follows the finger along one axis, and glides
// to rest when it is let go.
class SwipeView : public SpriteComponent {
public:
    // Of the strip within the view. It falls as the list is scrolled on.
    double offset() const { return m_container->*m_stripAxis; }

protected:
    enum Axis { HORIZONTAL, VERTICAL };

    SwipeView(const Rect& area, Axis axis);

    void awake() override;

    // Where the strip may be while it is dragged.
    virtual double limitDrag(double wanted) const { return wanted; }
    // The finger has lifted after moving by `distance`.
    virtual void onRelease(double distance) = 0;
    // A finger has come down on the strip, which stops it.
    virtual void onGrabbed() {}
    // The strip has moved, for whatever reason.
    virtual void onScrolled() {}
    bool gliding() const { return m_tween != nullptr; }

    // Whether a touch that moved so far was more than a tap.
    static bool isDrag(double distance);
    // Where the strip would glide to, by the mean speed of the touch that has just ended.
    double thrownOffset(double distance) const;
    // How far the finger went from the report before its last one, or none if it moved less than twice.
    std::optional<double> lastMovement() const { return m_lastMovement; }

    // Both end a glide that is under way.
    void jumpTo(double newOffset);
    void glideTo(double newOffset);

    Sprite& strip() const { return *m_container; }
    const Rect& area() const { return m_areaRect; }

private:
    void onTouch(const Touch& touch);
    void setOffset(double newOffset);

    Rect m_areaRect;
    double Point::*m_touchAxis;
    double DisplayObject::*m_stripAxis;
    Sprite* m_container;
    Handle<Tween> m_tween;
    // The strip's place along the axis when the touch began, the m_startTouchX or m_startTouchY of a list. The finger's
    // own start, m_startTouchGlobalX or m_startTouchGlobalY, comes with every touch.
    double m_startOffset = 0;
    int64_t m_touchStartTime = 0;
    int m_moves = 0;
    double m_beforeLastMove = 0;
    std::optional<double> m_lastMovement;
};
