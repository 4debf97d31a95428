#pragma once

#include "engine/display/image.h"
#include "engine/textures/shapes.h"

// A filled, perhaps outlined rectangle, centred on its position. Touches pass through it. It is itself the image of its
// own texture, so it holds no m_image.
class RectShape : public Image {
public:
    // `cornerSize` is the diameter of the circle that rounds a corner.
    RectShape(Point center, double width, double height, const ShapeStyle& style, double cornerSize = 0);
};

// The same for a circle.
class Circle : public Image {
public:
    Circle(Point center, double radius, const ShapeStyle& style);
};
