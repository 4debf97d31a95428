#pragma once

#include "engine/display/painter.h"
#include "engine/display/touch.h"
#include "engine/lifetime/signal.h"

class DisplayObject;
class DisplayObjectContainer;

// Whether an object and its subtree show: a bool that tells the object's parent when it changes. A parent walks only
// the children that show, so that a frame reads nothing of the many that are hidden and kept for later.
class Visibility {
public:
    explicit Visibility(DisplayObject& owner) : m_owner(&owner) {}
    Visibility(const Visibility&) = default;
    Visibility& operator=(const Visibility& other) { return *this = static_cast<bool>(other); }
    Visibility& operator=(bool shown);
    operator bool() const { return m_shown; }

private:
    DisplayObject* m_owner;
    bool m_shown = true;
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
    double alpha = 1;
    Visibility visible{*this};
    // An untouchable object hides its whole subtree from the finger. Alpha makes no difference to touches.
    bool touchable = true;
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

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend class Visibility;

    void unlink() override;

    DisplayObjectContainer* m_parent = nullptr;
    bool m_isStage = false;
};
