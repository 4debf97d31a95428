/*
 * Draws a loading bar as a quad on a half-transparent backing; the quad's scaleX is itself the
 * stored ratio.
 */
#include "ui/widgets/progress_bar.h"

#include "core/pellar_utils.h"
#include "engine/display/image.h"
#include "engine/textures/shapes.h"

namespace {

constexpr double INSET_SHARE = 0.2;
constexpr Color BOTTOM_COLOR = 0xAAAAAA;

} // namespace

ProgressBar::ProgressBar(int width, int height, Color color) {
    // For 200 by 20 the inset is 4, which leaves a bar of 192 by 12.
    const double inset = height * INSET_SHARE;
    add<Image>(roundedRectTexture(width, height, inset, {.fill = BLACK, .fillAlpha = 0.5}));
    m_bar = add<Quad>(width - 2 * inset, height - 2 * inset, color);
    m_bar->setVertexColor(2, BOTTOM_COLOR);
    m_bar->setVertexColor(3, BOTTOM_COLOR);
    m_bar->setPosition(inset, inset);
    m_bar->scaleX = 0;
}

double ProgressBar::ratio() const {
    return m_bar->scaleX;
}

void ProgressBar::setRatio(double ratio) {
    // Clamped, so that the bar cannot outgrow its backing.
    m_bar->scaleX = PellarUtils::clamp(ratio, 0, 1);
}
