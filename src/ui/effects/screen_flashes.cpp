/*
 * Covers the stage with a tint that jumps to its full strength and fades, a set number of times.
 * Each flash but the last lightning one schedules the next through a delayed call to its own
 * method. After the last, the lightning calls back and destroys itself, while the mask goes at one
 * further call.
 */
#include "ui/effects/screen_flashes.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "services/constants.h"
#include "services/level.h"

namespace {

constexpr Color LIGHTNING_COLOR = 0xFDFFCF;
constexpr double LIGHTNING_ALPHA = 0.8;
constexpr double PULSE_ALPHA = 0.4;

} // namespace

FxLightningScreenFlash::FxLightningScreenFlash(Lightning lightning)
    : m_flash(add<Quad>(Constants::GameWidth(), Constants::GameHeight(), LIGHTNING_COLOR)),
      m_fadeDuration(lightning.fadeTime), m_loop(lightning.repeats), m_delayBetweenLoop(lightning.interval),
      m_callback(std::move(lightning.onComplete)) {
    m_flash->blendMode = BlendMode::ADD;
    m_flash->alpha = 0;
    if (lightning.autoplay)
        play();
}

void FxLightningScreenFlash::play() {
    // A repeat still waiting is dropped, so a play by hand does not leave two chains running.
    killDelayCallCustomJuggler(Level::juggler(), &FxLightningScreenFlash::play);
    m_flashFade.destroy();
    m_flash->alpha = LIGHTNING_ALPHA;
    m_flashFade = tween(Level::juggler(), m_flash, m_fadeDuration).fadeTo(0);

    // With 2 repeats the first flash lowers m_loop to 1 and the second to 0, and the third,
    // finding 0, gets the completion.
    if (m_loop > 0) {
        --m_loop;
        delayCallCustomJuggler(Level::juggler(), &FxLightningScreenFlash::play, m_delayBetweenLoop);
    } else {
        m_flashFade->onComplete([this] { finish(); });
    }
}

void FxLightningScreenFlash::finish() {
    // The callback runs before the destruction, while this effect and its members still stand.
    if (m_callback)
        m_callback();
    destroy();
}

void FxPulseMask::awake() {
    SpriteComponent::awake();
    m_mask = add<Image>(Level::assets().getTexture("fx_pulse_mask"));
    m_mask->setWidth(Constants::GameWidth());
    m_mask->setHeight(Constants::GameHeight());
    pulse();
}

void FxPulseMask::pulse() {
    // With the default interval, a count of 3 pulses at about 0, 1 and 2 seconds, and the call at
    // 3 seconds ends the effect. A count of 0 ends it without a pulse.
    if (m_currentPulse >= m_pulseCount) {
        destroy();
        return;
    }
    m_pulseTween.destroy();
    m_mask->alpha = PULSE_ALPHA;
    m_pulseTween = tween(Level::juggler(), m_mask, m_fadeTime).fadeTo(0);
    ++m_currentPulse;
    delayCall(&FxPulseMask::pulse, m_interval);
}
