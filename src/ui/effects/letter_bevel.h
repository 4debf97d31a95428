#pragma once

#include "engine/text/filters.h"

// The relief of the large letters that move one by one.
inline GradientBevelFilter letterBevel() {
    return {.distance = 3,
            .angle = -90,
            .stops = {{0xFFFFFF, 0.75, 0}, {0xBFBFBF, 0, 128}, {0x222222, 0.3, 255}},
            .blurX = 1,
            .blurY = 1};
}
