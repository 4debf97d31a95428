#pragma once

#include "engine/geometry.h"

#include <string>
#include <string_view>

class DisplayObject;

// Small operations that everybody needs. Distances are in engine/geometry.h, delayed calls in core/actor.h.
namespace PellarUtils {

// Unlike std::clamp it takes a minimum above the maximum, and then gives the minimum.
constexpr double clamp(double value, double min = -2147483648.0, double max = 2147483647.0) {
    const double capped = value < max ? value : max;
    return capped > min ? capped : min;
}
constexpr double lerp(double from, double to, double share) {
    return from + (to - from) * share;
}
constexpr double toRadian(double degrees) {
    return degrees * PI / 180;
}
constexpr double toDegrees(double radians) {
    return radians * 180 / PI;
}

// The direction from one point to another in radians, measured from +y towards +x.
double getAngle(Point from, Point to);

// The drawing order that puts what is lower on the screen in front, and on one line what is further right.
bool sortY(const DisplayObject& first, const DisplayObject& second);

// Letters and digits.
std::string generateRandomString(int length);
// MD5, as 32 lower-case hexadecimal digits.
std::string generateHash(std::string_view text);

} // namespace PellarUtils
