/*
 * Divides the screen's diagonal, rounded to whole pixels, by its density.
 */
#include "platform/device.h"

#include <cmath>

namespace platform {

double Device::diagonalInches() const {
    return std::round(std::hypot(screenWidth, screenHeight)) / pixelsPerInch;
}

} // namespace platform
