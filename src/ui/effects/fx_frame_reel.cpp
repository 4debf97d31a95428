/*
 * Plays movie clips through by tweening their frame number to the last frame over the clip's own
 * length. The general reel runs on the default juggler, can be started by hand and signals its
 * end. The pickup sparkle starts by itself on the level's juggler and destroys itself at the end.
 */
#include "ui/effects/fx_frame_reel.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/movie_clip.h"
#include "services/constants.h"
#include "services/level.h"

namespace {

constexpr double SPARKLE_LIFT = 20;

} // namespace

FxFrameReel::FxFrameReel(Point at, std::string_view textureSuffix, const AssetManager& store, FrameReelOptions options)
    : m_autoDestroy(options.autoDestroy), m_autoStart(options.autoStart), m_textureSuffix(textureSuffix),
      m_fps(options.fps > 0 ? options.fps : Constants::FPS),
      m_frameReel(add<MovieClip>(store.getTextures(m_textureSuffix), m_fps)) {
    setPosition(truncated(at));
    m_frameReel->centerPivot();
}

void FxFrameReel::awake() {
    SpriteComponent::awake();
    if (m_autoStart)
        start();
}

void FxFrameReel::start() {
    // The old tween goes first, or its completion could report and destroy the reel in the middle
    // of the new run.
    m_tween.destroy();
    m_frameReel->setCurrentFrame(0);
    m_tween = tween(defaultJuggler(), m_frameReel, m_frameReel->totalTime())
                  .frameTo(m_frameReel->lastFrame())
                  .onComplete([this] {
                      completed.emit();
                      if (m_autoDestroy)
                          destroy();
                  });
}

void FxPickupBorder::awake() {
    SpriteComponent::awake();
    m_movie = add<MovieClip>(Level::assets().getTextures("fx_pickupitem_"), Constants::FPS);
    m_movie->centerPivot();
    // A lower pivot draws the clip higher, here by 20.
    m_movie->pivotY += SPARKLE_LIFT;
    tween(Level::juggler(), m_movie, m_movie->totalTime()).frameTo(m_movie->lastFrame()).onComplete([this] {
        destroy();
    });
}
