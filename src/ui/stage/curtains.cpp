/*
 * Hangs one cloth twice, mirrored, and moves both copies with a single tween. The constructor
 * parks them out of sight, show() gathers them, swings them in and then starts an endless sway,
 * and hide() draws them out and by default destroys the component. Each of these moves goes
 * through moveBoth(), which drops the tween before it, so two never pull at the same curtains.
 */
#include "ui/stage/curtains.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "services/constants.h"
#include "services/level.h"

namespace {

// So much of a curtain hangs beyond the stage, which lets it sway without showing its outer edge.
constexpr double OVERHANG = 20;
constexpr double GATHERED_SCALE = 0.2;
constexpr double SHOW_TIME = 1;
constexpr double SWAY_TIME = 6;
constexpr double HIDE_TIME = 0.4;

} // namespace

Curtains::Curtains(Style style) {
    const Texture cloth = Level::assets().getTexture(style == RED ? "redCurtain" : "curtainTest");
    const auto hang = [&](double atX) {
        auto* curtain = add<Image>(cloth);
        // The pivot lies OVERHANG inside the outer edge. A cloth 300 wide pivots at 280: with x on
        // the side of the stage it covers 280 of the stage and leaves 20 beyond.
        curtain->setPivot(cloth.width() - OVERHANG, cloth.height() / 2);
        curtain->setPosition(atX, Constants::CenterY());
        return curtain;
    };
    m_left = hang(-cloth.width());
    m_left->scaleX = -1;
    m_right = hang(Constants::GameWidth() + cloth.width());
}

void Curtains::show() {
    m_left->scaleX = -GATHERED_SCALE;
    m_right->scaleX = GATHERED_SCALE;
    moveBoth(SHOW_TIME, 0, 1).ease(Ease::OUT).onComplete([this] {
        // At the far end of the sway the pivot is 10 outside and the outer edge 20 * 0.9 = 18
        // further, so no gap opens at the side.
        moveBoth(SWAY_TIME, OVERHANG / 2, 0.9).repeat(Tween::ENDLESS).reverse();
    });
}

void Curtains::hide(bool destroyAfter) {
    Tween& pullOut = moveBoth(HIDE_TIME, m_right->width(), GATHERED_SCALE).ease(Ease::OUT);
    if (destroyAfter)
        pullOut.onComplete([this] { destroy(); });
}

Tween& Curtains::moveBoth(double seconds, double outside, double scale) {
    m_tween.destroy();
    Tween& move = tween(Level::juggler(), this, seconds)
                      .animate(m_left->x, -outside)
                      .animate(m_left->scaleX, -scale)
                      .animate(m_right->x, Constants::GameWidth() + outside)
                      .animate(m_right->scaleX, scale);
    m_tween = move;
    return move;
}
