/*
 * Keeps an ordered list of children for each container and walks it for bounds, hit tests and
 * drawing, where later children lie on top. A child's m_parent and its place in m_children are
 * changed together, and m_drawing counts the children that may draw. Draws go through m_shown, a
 * filtered copy remade only when marked stale, so changes to the list are followed by
 * childrenChanged().
 */
#include "engine/display/sprite.h"

#include "platform/log.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

constexpr size_t CACHE_LINE = 64;

} // namespace

// Children may outlive their container: they are not destroyed here, only stopped from pointing
// back at it.
DisplayObjectContainer::~DisplayObjectContainer() {
    for (DisplayObject* child : m_children)
        child->m_parent = nullptr;
}

void DisplayObjectContainer::addChildAt(DisplayObject* child, int index) {
    if (!child || child->destroyed())
        return;
    if (child->m_parent == this) {
        setChildIndex(child, index);
        return;
    }
    // contains() starts at the object it is given, so this also refuses adding a container to
    // itself.
    if (DisplayObjectContainer* group = child->asContainer(); group && group->contains(this)) {
        platform::logError("a display object cannot be put inside itself");
        return;
    }

    child->removeFromParent();
    adopt(*child);
    // Leaving the old parent or being adopted may have ended this container, which then must not
    // take the child in.
    if (!life().alive())
        return;
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->m_parent = this;
    childrenChanged();
    if (child->mayDraw())
        countDrawing(1);
    // Comes last, so that handlers find list, parent and count already in agreement.
    if (onStage())
        announceArrival(*child);
}

void DisplayObjectContainer::announceArrival(DisplayObject& object) {
    // Listed first: what the object adds in its own set-up is announced by the call that adds it.
    DisplayObjectContainer* group = object.asContainer();
    const std::vector<DisplayObject*> children = group ? group->m_children : std::vector<DisplayObject*>{};
    object.onAddedToStage();
    for (DisplayObject* child : children)
        if (child->m_parent == group && child->onStage())
            announceArrival(*child);
}

// The index counts places after the child is taken out: in A, B, C, moving A to 1 gives B, A, C.
// An object that is not a child is ignored.
void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    if (std::erase(m_children, child)) {
        m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), child);
        childrenChanged();
    }
}

void DisplayObjectContainer::removeChild(DisplayObject* child) {
    if (std::erase(m_children, child)) {
        child->m_parent = nullptr;
        childrenChanged();
        // The count balances only if a change of mayDraw() since the child was added has also gone
        // through countDrawing().
        if (child->mayDraw())
            countDrawing(-1);
    }
}

void DisplayObjectContainer::countDrawing(int change) {
    m_drawing += change;
    childrenChanged();
    setDrawsNothing(m_drawing == 0);
}

void DisplayObjectContainer::destroyChildren() {
    while (!m_children.empty()) {
        // The front is read afresh each time, since destroying a child may alter the list. If
        // destroy() already took the child out, removeChild() finds nothing; otherwise it is what
        // lets the loop end. Children not owned are only detached.
        DisplayObject* child = m_children.front();
        if (owns(*child))
            child->destroy();
        removeChild(child);
    }
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? m_children[index] : nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    return found == m_children.end() ? -1 : static_cast<int>(found - m_children.begin());
}

bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    while (object && object != this)
        object = object->m_parent;
    return object == this;
}

void DisplayObjectContainer::sortChildren(bool (*comesBefore)(const DisplayObject&, const DisplayObject&)) {
    const auto less = [comesBefore](const DisplayObject* a, const DisplayObject* b) { return comesBefore(*a, *b); };
    // Some layers are sorted on every frame and seldom change.
    if (!std::is_sorted(m_children.begin(), m_children.end(), less)) {
        // Stable, so children that compare equal keep their drawing order.
        std::stable_sort(m_children.begin(), m_children.end(), less);
        childrenChanged();
    }
}

Rect DisplayObjectContainer::boundsUnder(const Matrix& matrix) const {
    if (m_children.empty())
        return matrix.apply(Rect{});
    std::optional<Rect> all;
    for (const DisplayObject* child : m_children) {
        // Hidden children count too, as nothing here asks whether they are visible.
        const Rect bounds = child->boundsUnder(matrix * child->transform());
        all = all ? all->united(bounds) : bounds;
    }
    return clipRect ? all->intersected(matrix.apply(*clipRect)) : *all;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local) {
    if (!visible || !touchable || (clipRect && !clipRect->contains(local)))
        return nullptr;
    // Topmost first, the reverse of drawing. A child whose transform has no inverse, such as one
    // scaled to zero, cannot be hit, and the container never reports itself.
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child)
        if (const std::optional<Matrix> inwards = (*child)->transform().inverted())
            if (DisplayObject* hit = (*child)->hitTest(inwards->apply(local)))
                return hit;
    return nullptr;
}

void DisplayObjectContainer::draw(Painter& painter, const DrawState& state) {
    // The mark is cleared before drawing, so a change made by a child's render marks the list
    // again for the next draw.
    if (std::exchange(m_shownStale, false)) {
        m_shown.clear();
        std::ranges::copy_if(m_children, std::back_inserter(m_shown),
                             [](const DisplayObject* child) { return child->mayDraw(); });
    }
    // Each child that shows is looked at once a frame, and drawing the last picture has left none of them at hand:
    // asked for all at once, what drawing them reads first, their flags, place and kind, arrives together rather than
    // one after another.
    for (const DisplayObject* child : m_shown) {
        const auto* bytes = reinterpret_cast<const char*>(child);
        for (size_t line = 0; line < sizeof(DisplayObject); line += CACHE_LINE)
            __builtin_prefetch(bytes + line);
        // An object may start in mid-line and reach one line further than the steps do: 100 bytes
        // from address 60 are asked for at 60 and 124, but end at 159, in a third line.
        __builtin_prefetch(bytes + sizeof(DisplayObject) - 1);
    }
    if (clipRect)
        painter.pushClip(state.transform.apply(*clipRect));
    // By place: a child's drawing may change what shows here, and the list is made again only on the next draw.
    for (size_t i = 0; i < m_shown.size(); ++i)
        m_shown[i]->render(painter, state);
    if (clipRect)
        painter.popClip();
}

void DisplayObjectContainer::unlink() {
    destroyChildren();
    removeFromParent();
}
