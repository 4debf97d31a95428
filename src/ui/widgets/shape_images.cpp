#include "ui/widgets/shape_images.h"

namespace {

void place(Image& shape, Point center) {
    shape.centerPivot();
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
