/*
 * Plays two movie clips, a bolt and its sparks, side by side as one effect. Both are made in the
 * constructor with fixed pivots, and play rewinds them and gives each a tween on the level's
 * juggler. The tweens share a countdown, and the last to finish hides the effect and destroys it
 * if so asked.
 */
#include "ui/effects/fx_lightning.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/movie_clip.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"

namespace {

constexpr Point BOLT_PIVOT{109, 691};
constexpr Point SPARKS_PIVOT{75, 71};

} // namespace

FxDraculaChapter3Lightning::FxDraculaChapter3Lightning(Point at, bool destroyAtEnd, bool playAtOnce)
    : m_destroyAtEnd(destroyAtEnd), m_playAtOnce(playAtOnce),
      m_bolt(add<MovieClip>(Level::assets().getTextures("lightning_bolt_"), Constants::FPS, BOLT_PIVOT)),
      m_sparks(add<MovieClip>(Level::assets().getTextures("lightning_sparks_"), Constants::FPS, SPARKS_PIVOT)) {
    setPosition(at);
    visible = false;
}

void FxDraculaChapter3Lightning::awake() {
    SpriteComponent::awake();
    if (m_playAtOnce)
        play();
    Game::soundManager().playSfx(QVRSoundManager::SFX_LIGHTNING);
}

void FxDraculaChapter3Lightning::play() {
    visible = true;
    m_running = 0;
    for (MovieClip* clip : {m_bolt, m_sparks}) {
        // Tweens left from an earlier play would count down m_running for this one.
        Level::juggler().removeTweens(clip);
        clip->setCurrentFrame(0);
        ++m_running;
        // The one that ends first holds its last frame until the other has ended too.
        tween(Level::juggler(), clip, clip->totalTime()).frameTo(clip->lastFrame()).onComplete([this] {
            // The count goes from 2 to 1 at the first ending, which returns, and to 0 at the
            // second.
            if (--m_running > 0)
                return;
            visible = false;
            if (m_destroyAtEnd)
                destroy();
        });
    }
}
