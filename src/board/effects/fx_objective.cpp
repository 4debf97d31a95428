/*
 * Lays out a banner of a picture, a text and a row of small stars in one container, then plays it
 * once. The constructor places the parts, and awake() plays the sound and scales the container
 * through a stack of tweens whose end destroys the banner. describeObjective() stands apart from
 * this and only makes a text.
 */
#include "board/effects/fx_objective.h"

#include "core/animation/tween_stack.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "models/level/objective_item.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

constexpr double BANNER_Y = 120;
constexpr Rect TEXT_BOX{10, 15, 400, 60};
constexpr Point STAR_ROW_CENTER{213, 63};
constexpr double STAR_PITCH = 50;
constexpr double STAR_SCALE = 0.35;
constexpr double STEP_TIME = 0.3;
constexpr double HOLD_TIME = 1.7;

} // namespace

std::string describeObjective(const ObjectiveItem& objective) {
    return utf8::upper(
        LanguageManager::instance().getPhraseWithArgsArray(objective.descriptionText, objective.descriptionArgs));
}

FxObjective::FxObjective(const std::string& text, int stars)
    : m_container(add<Sprite>()), m_image(m_container->add<Image>(Level::assets().getTexture("subobjective_done"))),
      m_text(text), m_stars(stars) {
    setPosition(Constants::CenterX(), BANNER_Y);
    // The style's font, size, colour and filters, not its line spacing.
    m_container->add<TextField>(TEXT_BOX.width, TEXT_BOX.height, m_text, Styles::mainObjective.withSpacing(0, 0))
        ->at(TEXT_BOX.x, TEXT_BOX.y);
    // The row is n slots of 50 wide around x 213, and each star is placed at the left edge of its
    // slot: three stars get x 138, 188 and 238.
    for (int i = 0; i < m_stars; ++i) {
        auto* star = m_container->add<Image>(Game::assets().getTexture("small_star0001"));
        star->setScale(STAR_SCALE);
        star->setPosition(STAR_ROW_CENTER + Point{(i - m_stars / 2.0) * STAR_PITCH, 0});
    }
    // Done once the picture, text and stars are in, so that awake() scales the whole banner about
    // its middle.
    m_container->centerPivotOnWholePixels();
}

void FxObjective::awake() {
    SpriteComponent::awake();
    Game::soundManager().playSfx(QVRSoundManager::SFX_OBJECTIVE_COMPLETE);

    // The steps run in turn: 0.3 s up, 0.3 s back, 1.7 s of rest and 0.3 s out, 2.6 s in all.
    m_tween = make<TweenStack>(Level::juggler());
    m_tween->append(m_container, STEP_TIME).scaleTo(1.15);
    m_tween->append(m_container, STEP_TIME).scaleTo(1);
    m_tween->append(m_container, STEP_TIME).delay(HOLD_TIME).scaleTo(0).fadeTo(0);
    m_tween->onComplete = [this] { destroy(); };
    m_tween->animate();
}
