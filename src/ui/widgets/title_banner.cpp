#include "ui/widgets/title_banner.h"

#include "ui/text/curved_text.h"
#include "ui/widgets/pictures.h"

#include <cmath>

namespace {

constexpr double ARCH_RADIUS = 1400;
// Below the picture's top.
constexpr double BAND_MIDDLE = 33;

} // namespace

TitleBanner::TitleBanner(Cloth cloth, const std::string& title, const TextFieldStyle& style, double halfAngle,
                         Point stretch) {
    touchable = false;
    Image* ribbon = addPicture(*this, cloth == RED ? "ui_red_banner_1" : "ui_blue_banner_1");
    ribbon->pivotY = BAND_MIDDLE;
    ribbon->scaleX = stretch.x;
    ribbon->scaleY = stretch.y;

    auto* caption = add<CurvedText>(title, style, ARCH_RADIUS, -halfAngle, halfAngle);
    caption->centerPivot();
    // The ends of an arch hang lower than its middle.
    caption->y = ARCH_RADIUS * (1 - std::cos(halfAngle * PI / 180)) / 3;
}
