#pragma once

#include "engine/geometry.h"

#include <string>
#include <string_view>

// The device kind of the run, what follows from it, and the game's global constants.
namespace Constants {

enum Device { TABLET = 0, PHONE = 1, WEB = 2, STANDALONE = 3 };

Device device();
void setDevice(Device kind);
// The stage and the values that follow from it are read from the device kind, so these only set it.
inline void setToTablet() {
    setDevice(TABLET);
}
inline void setToIPhone() {
    setDevice(PHONE);
}

// Whether the developer tools are built in: CMake's DEBUG_MODE.
bool debugMode();

// The address of the player who is logged in through the social network. Server addresses are in server_links.h.
std::string& playerEmail();

inline bool isPhone() {
    return device() == PHONE;
}

// The logical stage, in which every position of the game is given.
inline int GameWidth() {
    return isPhone() ? 640 : 1024;
}
inline int GameHeight() {
    return isPhone() ? 960 : 768;
}
inline int CenterX() {
    return GameWidth() / 2;
}
inline int CenterY() {
    return GameHeight() / 2;
}
inline Point center() {
    return {CenterX(), CenterY()};
}

// How far a touch on a level button may move and still be a tap.
inline int TouchMoveDistance() {
    return isPhone() ? 20 : 10;
}
// The number in the names of the texture folders: "1x" or "2x".
inline int assetPackage() {
    return isPhone() ? 2 : 1;
}
// Seconds that a loading screen shows before the loading starts.
inline double delayStartLoading() {
    return device() == WEB ? 0.2 : 1.5;
}

enum InternetStatus { INTERNET_NOT_VERIFIED = -1, INTERNET_OFF = 0, INTERNET_ON = 1 };

// The neighbour that a moved gem takes, not the finger's way: LEFT is column + 1 and RIGHT column - 1.
inline constexpr int UP = 0;
inline constexpr int LEFT = 1;
inline constexpr int DOWN = 2;
inline constexpr int RIGHT = 3;

inline constexpr std::string_view TYPE_GUEST = "guest";
inline constexpr std::string_view TYPE_FACEBOOK = "facebook";
inline constexpr std::string_view VERSION = "1.1.1";

// The rate of frame animations.
inline constexpr int FPS = 15;
// Milliseconds without a match before the board shows a hint.
inline constexpr int TIME_HINT = 5000;
// Seconds after which a loaded level goes on without a tap.
inline constexpr double CHAPTER_MINIMUM_LOAD_TIME = 10;

} // namespace Constants

// A layout value, or a whole table of them, for each kind of device:
//
//     constexpr PerDevice<Point> SCORE_AT{.phone = {320, 40}, .tablet = {512, 32}};
//     label->setPosition(*SCORE_AT);
template <class T>
struct PerDevice {
    T phone;
    T tablet;

    const T& operator*() const { return Constants::isPhone() ? phone : tablet; }
    const T* operator->() const { return &**this; }
};
