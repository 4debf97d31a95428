/*
 * Scales the stage by the tighter of the two directions and splits the space left over evenly.
 */
#include "platform/window.h"

#include <algorithm>
#include <cmath>

namespace platform {

Viewport fitStage(int stageWidth, int stageHeight, int areaWidth, int areaHeight, bool snap) {
    // An area counts as at least one pixel, which keeps the scale above zero and 1 / scale finite.
    double scale = std::min(std::max<double>(areaWidth, 1) / stageWidth, std::max<double>(areaHeight, 1) / stageHeight);
    // Both cases round down so that the stage still fits: 1.7 becomes 1, and 0.4 becomes 1/3, as
    // 2.5 rounds up to 3.
    if (snap)
        scale = scale >= 1 ? std::floor(scale) : 1 / std::ceil(1 / scale);
    const auto width = static_cast<int>(std::lround(stageWidth * scale));
    const auto height = static_cast<int>(std::lround(stageHeight * scale));
    return {scale, {(areaWidth - width) / 2, (areaHeight - height) / 2, width, height}};
}

} // namespace platform
