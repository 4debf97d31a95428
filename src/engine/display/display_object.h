#pragma once

#include "engine/display/painter.h"
#include "engine/display/touch.h"
#include "engine/lifetime/signal.h"

#include <string_view>

class DisplayObject;
class DisplayObjectContainer;

// A field of an object that bears on whether the object may draw anything: it reads and writes as its value, and tells
// the object's parent when that changes, since a parent walks only the children that may draw something and so
// reads nothing of the many that are hidden, faded out or empty.
template <class Value>
class Watched {
public:
    Watched(DisplayObject& owner, Value value) : m_owner(&owner), m_value(value) {}
    Watched(const Watched&) = default;
    Watched& operator=(const Watched& other) { return *this = other.m_value; }
    Watched& operator=(Value value);
    operator Value() const { return m_value; }

private:
    DisplayObject* m_owner;
    Value m_value;
};

// A node of the display list. Its pivot, a point of its own space, is put at (x, y) of its parent's, and it scales,
// skews and turns about that point. Angles are radians, clockwise.
class DisplayObject : public Object {
public:
    ~DisplayObject() override;

    double x = 0, y = 0;
    double pivotX = 0, pivotY = 0;
    double scaleX = 1, scaleY = 1;
    double skewX = 0, skewY = 0;
    double rotation = 0;
    // Beyond 1 counts as 1.
    Watched<double> alpha{*this, 1};
    // Whether the object and its subtree show.
    Watched<bool> visible{*this, true};
    // An untouchable object hides its whole subtree from the finger. Alpha makes no difference to touches.
    bool touchable = true;
    // What the game calls this object, for anyone looking through the display list; always a literal.
    std::string_view name;
    // The parent's, if none.
    std::optional<BlendMode> blendMode;

    // Touches on this object or on anything inside it.
    Signal<const Touch&> touched;

    Point position() const { return {x, y}; }
    void setPosition(Point point) { setPosition(point.x, point.y); }
    void setPosition(double newX, double newY);
    void setPivot(double newX, double newY);
    void setScale(double scale) { scaleX = scaleY = scale; }
    // Puts the pivot in the middle of the object's own bounds.
    void centerPivot();
    // The same, with each half cut down to a whole pixel.
    void centerPivotOnWholePixels();

    // The size of the bounds in the parent's space, so scale and rotation count. The setters work by scaling.
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    void setWidth(double value);
    void setHeight(double value);

    // Bounds take in hidden children too.
    Rect bounds() const { return boundsUnder(transform()); }
    Rect localBounds() const { return boundsUnder({}); }
    Rect stageBounds() const { return boundsUnder(stageTransform()); }
    // The bounds of the object's own space once `matrix` is applied to it.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;

    // From the object's own space to its parent's, and to the stage's.
    Matrix transform() const;
    Matrix stageTransform() const;
    Point localToGlobal(Point local) const { return stageTransform().apply(local); }
    Point globalToLocal(Point global) const;

    DisplayObjectContainer* parent() const { return m_parent; }
    bool onStage() const;
    // Takes the object off the display list. It lives on with its owner, and can be added again.
    void removeFromParent();

    // The topmost visible, touchable object at a point of this one's own space.
    virtual DisplayObject* hitTest(Point local);
    // Draws the object, if it shows, within the state of its parent.
    void render(Painter& painter, const DrawState& parentState);

    // Cheaper than a dynamic_cast, for walking the tree.
    virtual DisplayObjectContainer* asContainer() { return nullptr; }

protected:
    // Draws the object in its own space.
    virtual void draw(Painter& painter, const DrawState& state) = 0;
    // Runs inside the call that brings the object or an ancestor onto the stage, parents first, at every arrival.
    virtual void onAddedToStage() {}
    // For a kind whose drawing has nothing to show for now, such as an emitter with no particles out, so that its
    // parent need not walk it.
    void setDrawsNothing(bool nothing);

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    template <class Value>
    friend class Watched;

    // Whether it is worth drawing: shown, not faded out, and with something to draw.
    bool mayDraw() const { return visible && alpha > 0 && !m_drawsNothing; }
    // Tells the parent, if that changed from `before`.
    void mayDrawChanged(bool before);
    void unlink() override;

    DisplayObjectContainer* m_parent = nullptr;
    bool m_drawsNothing = false;
    bool m_isStage = false;
};

template <class Value>
Watched<Value>& Watched<Value>::operator=(Value value) {
    const bool before = m_owner->mayDraw();
    m_value = value;
    m_owner->mayDrawChanged(before);
    return *this;
}
