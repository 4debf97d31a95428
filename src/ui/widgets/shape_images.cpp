/*
 * Both constructors build the texture first, because the shared helper then derives the pivot from
 * the finished image's size; a shape 101 wide gets its pivot at 50. The helper also turns touches
 * off.
 */
#include "ui/widgets/shape_images.h"

namespace {

// Centred by whole pixels: half the drawing's whole size, rounded down.
void place(Image& shape, Point center) {
    shape.setPivot(static_cast<int>(shape.width()) / 2, static_cast<int>(shape.height()) / 2);
    shape.setPosition(center);
    shape.touchable = false;
}

} // namespace

RectShape::RectShape(Point center, double width, double height, const ShapeStyle& style, double cornerSize)
    : Image(roundedRectTexture(width, height, cornerSize / 2, style)) {
    place(*this, center);
}

Circle::Circle(Point center, double radius, const ShapeStyle& style) : Image(circleTexture(radius, style)) {
    place(*this, center);
}
