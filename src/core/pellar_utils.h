#pragma once

#include "engine/display/texture.h"
#include "engine/geometry.h"
#include "engine/random.h"

#include <string>
#include <string_view>

class DisplayObject;
class MovieClip;
class Object;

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
// Both x first, then both y.
inline double distanceTwoPoints(double x1, double x2, double y1, double y2) {
    return distance({x1, y1}, {x2, y2});
}

// Puts a list into a uniformly random order. A sort that tosses a coin at each comparison would not, and may not end.
template <class List>
void randomize(List& list) {
    randomShuffle(list);
}

// A frame animation of `owner`'s, on no clock until the caller plays it. Rate and pivot are whole numbers.
MovieClip* generateMCPivot(Object& owner, Textures textures, int fps = 12, int pivotX = 0, int pivotY = 0);

// The drawing order that puts what is lower on the screen in front, and on one line what is further right.
bool sortY(const DisplayObject& first, const DisplayObject& second);

// Letters and digits.
std::string generateRandomString(int length);
// MD5, as 32 lower-case hexadecimal digits.
std::string generateHash(std::string_view text);

} // namespace PellarUtils

// Angles and distances for the board and the book screens.
namespace Utils {

constexpr double fromDegrees(double degrees) {
    return PellarUtils::toRadian(degrees);
}
constexpr double toDegrees(double radians) {
    return PellarUtils::toDegrees(radians);
}
inline double distanceTwoPoints(double x1, double x2, double y1, double y2) {
    return PellarUtils::distanceTwoPoints(x1, x2, y1, y2);
}
inline double getAngle(double x1, double y1, double x2, double y2) {
    return PellarUtils::getAngle({x1, y1}, {x2, y2});
}

} // namespace Utils
