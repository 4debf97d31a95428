#pragma once

#include "engine/display/painter.h"

// The 0xRRGGBB of one pixel of a screenshot.
inline Color colorAt(const platform::Bitmap& bitmap, int x, int y) {
    const size_t first = 4 * (static_cast<size_t>(y) * bitmap.width + x);
    return Color{bitmap.pixels.at(first)} << 16 | Color{bitmap.pixels.at(first + 1)} << 8 | bitmap.pixels.at(first + 2);
}
