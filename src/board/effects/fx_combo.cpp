/*
 * Springs a banner from 0.3 to 1.2 of its size a little above the screen's centre, then swells it
 * to 2 while it fades, and destroys itself.
 */
#include "board/effects/fx_combo.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "services/constants.h"
#include "services/level.h"

namespace {

constexpr double LIFT = 20;
constexpr double START_SCALE = 0.3;
constexpr double FULL_SCALE = 1.2;
constexpr double END_SCALE = 2;
constexpr double GROW_TIME = 0.5;
constexpr double FADE_TIME = 0.3;

const char* bannerFor(int matchLevel) {
    // Every level other than 0 and 1 gets the last banner.
    return matchLevel == 0 ? "fx_combo_classy" : matchLevel == 1 ? "fx_combo_majestic" : "fx_combo_stupendous";
}

} // namespace

FxCombo::FxCombo(int matchLevel) : m_matchLevel(matchLevel) {
    setPosition(Constants::CenterX(), Constants::CenterY() - LIFT);
}

void FxCombo::awake() {
    SpriteComponent::awake();
    m_image = add<Image>(Level::assets().getTexture(bannerFor(m_matchLevel)));
    m_image->centerPivot();
    setScale(START_SCALE);
    m_tween = tween(Level::juggler(), this, GROW_TIME).scaleTo(FULL_SCALE).ease(Ease::OUT_ELASTIC).onComplete([this] {
        // The second tween starts when the first ends and takes over its handle.
        m_tween =
            tween(Level::juggler(), this, FADE_TIME).scaleTo(END_SCALE).fadeTo(0).ease(Ease::OUT).onComplete([this] {
                destroy();
            });
    });
}
