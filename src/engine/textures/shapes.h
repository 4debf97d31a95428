#pragma once

#include "engine/display/painter.h"

// How a shape is filled and outlined. The outline is centred on the shape's edge.
struct ShapeStyle {
    Color fill = WHITE;
    double fillAlpha = 1;
    double borderThickness = 0;
    Color border = BLACK;
    double borderAlpha = 1;
};

// Smooth-edged shapes, whose pixels are made when they are first shown. The picture leaves a margin of the border's
// thickness all around the shape.
Texture roundedRectTexture(double width, double height, double cornerRadius, const ShapeStyle& style = {});
Texture circleTexture(double radius, const ShapeStyle& style = {});
