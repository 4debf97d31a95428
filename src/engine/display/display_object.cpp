/*
 * Places a node in the display tree and draws it: its own fields make a matrix to the parent's
 * space, matrices are multiplied up to the root for stage coordinates, and rendering hands
 * transform, alpha and blend mode down. Whether a node may draw reaches its parent as a count, so
 * that answer is taken before a write and compared after it.
 */
#include "engine/display/display_object.h"

#include "engine/display/sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

DisplayObject::~DisplayObject() {
    removeFromParent();
}

void DisplayObject::setDrawsNothing(bool nothing) {
    const bool before = mayDraw();
    m_drawsNothing = nothing;
    mayDrawChanged(before);
}

void DisplayObject::mayDrawChanged(bool before) {
    // Only a flip counts: hiding an object whose alpha is already 0 changes nothing for the
    // parent.
    if (m_parent && mayDraw() != before)
        m_parent->countDrawing(before ? -1 : 1);
}

void DisplayObject::setPosition(double newX, double newY) {
    x = newX;
    y = newY;
}

void DisplayObject::setPivot(double newX, double newY) {
    pivotX = newX;
    pivotY = newY;
}

void DisplayObject::centerPivot() {
    const Point center = localBounds().center();
    setPivot(center.x, center.y);
}

void DisplayObject::centerPivotOnWholePixels() {
    // Only the half is cut down, not the sum: bounds that start at 0.5 and are 25 wide give a
    // pivot of 12.5.
    const Rect area = localBounds();
    setPivot(area.x + std::floor(area.width / 2), area.y + std::floor(area.height / 2));
}

void DisplayObject::setWidth(double value) {
    // Resetting the scale first makes width() measure the unscaled size: 50 stretched to 100 gives
    // 2, whatever the scale was. A width of 0 leaves the scale at 1.
    scaleX = 1;
    if (const double natural = width(); natural != 0)
        scaleX = value / natural;
}

void DisplayObject::setHeight(double value) {
    scaleY = 1;
    if (const double natural = height(); natural != 0)
        scaleY = value / natural;
}

Matrix DisplayObject::transform() const {
    Matrix matrix = Matrix::scaling(scaleX, scaleY);
    if (rotation != 0 || skewX != 0 || skewY != 0) {
        matrix.a = scaleX * std::cos(rotation + skewY);
        matrix.b = scaleX * std::sin(rotation + skewY);
        matrix.c = -scaleY * std::sin(rotation + skewX);
        matrix.d = scaleY * std::cos(rotation + skewX);
    }
    // Solves for the offset that lands the pivot on (x, y): unrotated, with x 100, pivotX 10 and
    // scaleX 2, tx is 80, and 80 + 10 * 2 is 100 again.
    matrix.tx = x - pivotX * matrix.a - pivotY * matrix.c;
    matrix.ty = y - pivotX * matrix.b - pivotY * matrix.d;
    return matrix;
}

Matrix DisplayObject::stageTransform() const {
    return m_parent ? m_parent->stageTransform() * transform() : transform();
}

Point DisplayObject::globalToLocal(Point global) const {
    // Where no inverse exists, every point maps to the origin.
    return stageTransform().inverted().value_or(Matrix::scaling(0, 0)).apply(global);
}

bool DisplayObject::onStage() const {
    return m_parent ? m_parent->onStage() : m_isStage;
}

void DisplayObject::removeFromParent() {
    if (m_parent)
        m_parent->removeChild(this);
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return visible && touchable && localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::render(Painter& painter, const DrawState& parentState) {
    // Alpha is capped before it multiplies, so an alpha of 3 under a parent's 0.5 still gives 0.5.
    if (mayDraw() && scaleX != 0 && scaleY != 0)
        draw(painter, {parentState.transform * transform(), parentState.alpha * std::min<double>(alpha, 1.0),
                       blendMode.value_or(parentState.blend)});
}

void DisplayObject::unlink() {
    removeFromParent();
}
