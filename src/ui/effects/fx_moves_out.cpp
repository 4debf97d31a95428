/*
 * Shows a phrase across the middle of the stage in two steps on the level's juggler. Reaching the
 * stage builds the text and springs it from half to full size with a sound. The end of that tween
 * starts the second, which shrinks and fades the banner and then destroys it.
 */
#include "ui/effects/fx_moves_out.h"

#include "engine/text/text_field.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

#include <cmath>

namespace {

constexpr double EXTRA_HEIGHT = 40;
constexpr double START_SCALE = 0.5;
constexpr double GROW_TIME = 0.6;
constexpr double SHRINK_TIME = 0.6;

} // namespace

void FxMovesOut::awake() {
    SpriteComponent::awake();
    // The banner takes the style's font, size, colour and filters, not its spacing.
    const TextFieldStyle style = Styles::bigYellowOrange.withSpacing(0, 0);
    const double height = style.size + EXTRA_HEIGHT;
    m_text = add<TextField>(Constants::GameWidth(), height, upperPhrase(m_stringKey), style);
    // The text is centred on this component's origin, so scaling keeps it in the middle. Rounding
    // down keeps its y on a whole pixel: a height of 85 moves it up by 42.
    m_text->at(-Constants::CenterX(), -std::floor(height / 2));

    setPosition(Constants::center());
    setScale(START_SCALE);
    tween(Level::juggler(), this, GROW_TIME)
        .scaleTo(1)
        .ease(Ease::OUT_ELASTIC)
        .onStart([] { Game::soundManager().playSfx(QVRSoundManager::SFX_TIMEUP); })
        .onComplete([this] { leave(); });
}

void FxMovesOut::leave() {
    tween(Level::juggler(), this, SHRINK_TIME).scaleTo(0).fadeTo(0).ease(Ease::IN).onComplete([this] { destroy(); });
}
