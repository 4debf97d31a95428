#pragma once

#include "engine/display/sprite.h"

#include <string>

struct TextFieldStyle;

// A ribbon with a title along its arch. Its position is the middle of the band, and touches pass through it.
class TitleBanner : public Sprite {
public:
    enum Cloth { RED, BLUE };

    static constexpr double ARCH_RADIUS = 1400;

    // The title spans `halfAngle` degrees to each side of an arch of `radius`. `stretch` scales the ribbon, but not
    // the title.
    TitleBanner(Cloth cloth, const std::string& title, const TextFieldStyle& style, double halfAngle,
                Point stretch = {1, 1}, double radius = ARCH_RADIUS);

    // Stands the title's top `gap` pixels below the ribbon's top, in place of the middle of its band.
    void hangTitle(double gap);
    // A dark rounded band of that size behind the ribbon, on the middle of its band.
    void addBacking(Point size);

private:
    DisplayObject* m_ribbon;
    DisplayObject* m_caption;
};
