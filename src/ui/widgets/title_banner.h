#pragma once

#include "engine/display/sprite.h"

#include <string>

struct TextFieldStyle;

// A ribbon with a title along its arch. Its position is the middle of the band, and touches pass through it.
class TitleBanner : public Sprite {
public:
    enum Cloth { RED, BLUE };

    // The title spans `halfAngle` degrees to each side. `stretch` scales the ribbon, but not the title.
    TitleBanner(Cloth cloth, const std::string& title, const TextFieldStyle& style, double halfAngle,
                Point stretch = {1, 1});
};
