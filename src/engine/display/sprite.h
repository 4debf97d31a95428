#pragma once

#include "engine/display/display_object.h"

// A display object made of others, drawn first to last. It owns its children, except those that somebody keeps.
class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() { setDrawsNothing(true); }
    ~DisplayObjectContainer() override;

    // Nothing outside this area of the container's own space is drawn, touched or counted in its bounds.
    std::optional<Rect> clipRect;

    // Makes a child and puts it on top. On the stage the child is set up before this returns; to place it before its
    // awake(), make() it and addChild() it afterwards.
    template <class T, class... Args>
    T* add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    // Puts a child on top, taking it from any other parent. Null and destroyed objects are ignored.
    template <class T>
    T* addChild(T* child) {
        addChildAt(child, numChildren());
        return child;
    }
    void addChild(DisplayObject* child) { addChildAt(child, numChildren()); }
    // An index out of range is the nearer end.
    void addChildAt(DisplayObject* child, int index);
    void setChildIndex(DisplayObject* child, int index);
    // Like removeFromParent; somebody else's child is left alone.
    void removeChild(DisplayObject* child);
    // Empties the container as destroying it would.
    void destroyChildren();

    const std::vector<DisplayObject*>& children() const { return m_children; }
    int numChildren() const { return static_cast<int>(m_children.size()); }
    // Null, and -1, where there is none.
    DisplayObject* getChildAt(int index) const;
    int getChildIndex(const DisplayObject* child) const;
    // True for the container itself and for anything inside it, however deep.
    bool contains(const DisplayObject* object) const;

    // Children that neither come before the other keep their order.
    void sortChildren(bool (*comesBefore)(const DisplayObject&, const DisplayObject&));

    Rect boundsUnder(const Matrix& matrix) const override;
    DisplayObject* hitTest(Point local) override;
    DisplayObjectContainer* asContainer() final { return this; }

protected:
    // A group draws only its children, so one with none that may draw is itself left out by its parent.
    void draw(Painter& painter, const DrawState& state) final;

private:
    friend class DisplayObject;

    void unlink() override;
    static void announceArrival(DisplayObject& object);
    // A child came, went or moved, or began or ceased to be worth drawing.
    void childrenChanged() { m_shownStale = true; }
    // Of the children that may draw, `change` more.
    void countDrawing(int change);

    std::vector<DisplayObject*> m_children;
    // Those children that may draw, in order, made again on the first draw after a change.
    std::vector<DisplayObject*> m_shown;
    int m_drawing = 0;
    bool m_shownStale = true;
};

// A plain group.
using Sprite = DisplayObjectContainer;
