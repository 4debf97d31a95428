#pragma once

#include "bake/device.h"

/// The two rings around the board. The level files place their slots here, and the backgrounds draw their path here.
namespace bake::rings {

struct Point {
    double x = 0;
    double y = 0;
};

/// A rectangle of slot centres, numbered clockwise from the bottom left.
struct Ring {
    double left, top, right, bottom;
    int stepsPerSide;

    constexpr int slotCount() const { return 4 * stepsPerSide; }

    constexpr Point slot(int index) const {
        const double dx = (right - left) * (index % stepsPerSide) / stepsPerSide;
        const double dy = (bottom - top) * (index % stepsPerSide) / stepsPerSide;
        switch (index / stepsPerSide % 4) {
        case 0:
            return {left, bottom - dy};
        case 1:
            return {left + dx, top};
        case 2:
            return {right, top + dy};
        default:
            return {right - dx, bottom};
        }
    }
};

inline constexpr int BORDER_SLOTS = 40;
inline constexpr int GARDEN_SLOTS = 32;

/// On a phone the path, its shadow included, stays within the stage's width, centred on the board.
constexpr Ring border(Device device) {
    return device == Device::TABLET ? Ring{237, 101, 787, 651, 10} : Ring{34, 262, 602, 856, 10};
}

/// One cell outside the board, in line with its rows and columns.
constexpr Ring garden(Device device) {
    return device == Device::TABLET ? Ring{320, 184, 704, 568, 8} : Ring{70, 311, 566, 807, 8};
}

} // namespace bake::rings
