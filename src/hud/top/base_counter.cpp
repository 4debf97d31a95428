/*
 * Gives the level's counters their common parts: an answer to the question of how much is left, a
 * countdown sound and a screen flash. The derived counters decide when to warn.
 */
#include "hud/top/base_counter.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"

namespace {

constexpr double PULSE_ALPHA = 0.3;
constexpr double PULSE_TIME = 1;

} // namespace

void BaseCounter::awake() {
    SpriteComponent::awake();
    addAppListener(events::BaseCounter::GET_REMAING_TIME_OR_MOVES, [this] { return remaining(); });
}

void BaseCounter::tick() {
    Game::soundManager().playSfx(QVRSoundManager::SFX_COUNTDOWN);
}

void BaseCounter::pulseScreen() {
    // One image serves every flash; it is made again only if the handle has become empty.
    if (!m_pulseImage) {
        m_pulseImage = make<Image>(Level::assets().getTexture("fx_pulse_mask"));
        m_pulseImage->setWidth(Constants::GameWidth());
        m_pulseImage->setHeight(Constants::GameHeight());
        m_pulseImage->touchable = false;
        appBroadcast(events::ChapterState::PUSH_OVER, m_pulseImage.get());
    }
    // The old fade must end first, or it would go on lowering the alpha set here.
    m_pulseTween.destroy();
    m_pulseImage->alpha = PULSE_ALPHA;
    m_pulseTween = tween(Level::juggler(), m_pulseImage, PULSE_TIME).fadeTo(0);
}
