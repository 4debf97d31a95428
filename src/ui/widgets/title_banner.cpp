/*
 * Stacks an arched caption on a ribbon picture. The constructor keeps both, so that hangTitle can
 * later align them by their bounds.
 */
#include "ui/widgets/title_banner.h"

#include "ui/text/curved_text.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/shape_images.h"

#include <cmath>

namespace {

// Below the picture's top. The blue ribbon's band is deeper.
constexpr double RED_BAND_MIDDLE = 33;
constexpr double BLUE_BAND_MIDDLE = 39;
constexpr Color BACKING = 0x0D1014;

} // namespace

TitleBanner::TitleBanner(Cloth cloth, const std::string& title, const TextFieldStyle& style, double halfAngle,
                         Point stretch, double radius) {
    touchable = false;
    Image* ribbon = addPicture(*this, cloth == RED ? "ui_red_banner_1" : "ui_blue_banner_1");
    ribbon->pivotY = cloth == RED ? RED_BAND_MIDDLE : BLUE_BAND_MIDDLE;
    ribbon->scaleX = stretch.x;
    ribbon->scaleY = stretch.y;
    m_ribbon = ribbon;

    auto* caption = add<CurvedText>(title, style, radius, -halfAngle, halfAngle);
    // The shift is a third of the arch's drop: radius 300 and 20 degrees drop about 18, so 6.
    caption->centerPivot();
    // The ends of an arch hang lower than its middle.
    caption->y = radius * (1 - std::cos(halfAngle * PI / 180)) / 3;
    m_caption = caption;
}

void TitleBanner::hangTitle(double gap) {
    // Moves by the remaining difference, so repeating a call changes nothing.
    m_caption->y += m_ribbon->bounds().y + gap - m_caption->bounds().y;
}

void TitleBanner::addBacking(Point size) {
    // Index 0 puts it behind the rest. A height of 80 gives corners of radius 20.
    addChildAt(make<RectShape>(Point{}, size.x, size.y, ShapeStyle{.fill = BACKING}, size.y / 2), 0);
}
