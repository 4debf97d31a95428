/*
 * Plays short particle effects that remove themselves. One kind makes its emitter in the
 * constructor, starts it on reaching the stage and goes when the emitter reports completion. The
 * other makes its emitter only on reaching the stage and goes by two timers, one to stop the
 * emission and one to remove the component.
 */
#include "ui/effects/fx_burst.h"

#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "services/game.h"
#include "services/level.h"

namespace {

constexpr double POOF_EMISSION_TIME = 0.1;
constexpr double POOF_LINGER_TIME = 2;

} // namespace

FxBurst::FxBurst(Point at, std::string_view xmlPath, std::string_view particleName, double seconds)
    : FxBurst(at, xmlPath, particleName, seconds, Level::assets(), Game::assets()) {}

// The emitter is built from the two stored names, so they must stay declared before it in the
// class.
FxBurst::FxBurst(Point at, std::string_view xmlPath, std::string_view particleName, double seconds,
                 const AssetManager& fileStore, const AssetManager& textureStore)
    : m_burstDuration(seconds), m_xmlPath(xmlPath), m_particleName(particleName),
      m_emitter(add<ParticleEmitter>(fileStore.getParticleConfig(m_xmlPath), textureStore.getTexture(m_particleName))) {
    setPosition(truncated(at));
}

void FxBurst::awake() {
    SpriteComponent::awake();
    // Connected before the start, so that no completion can be missed.
    m_emitter->completed.connect(this, [this] { destroy(); });
    m_emitter->start(m_burstDuration);
}

FxCharacterPoof::FxCharacterPoof(Point at, double scale, double opacity)
    : m_effectX(static_cast<int>(at.x)), m_effectY(static_cast<int>(at.y)), m_effectScale(scale) {
    alpha = opacity;
}

void FxCharacterPoof::awake() {
    SpriteComponent::awake();
    setScale(m_effectScale);
    setPosition(m_effectX, m_effectY);
    const AssetManager& store = Level::assets();
    m_effect = add<ParticleEmitter>(store.getParticleConfig("fx_character_poof"), store.getTexture("B_WSwirl_light"),
                                    Level::juggler());
    m_effect->start();
    after(defaultJuggler(), POOF_EMISSION_TIME, [this] { m_effect->stop(); });
    // Removal comes at 0.1 + 2 = 2.1 seconds, which leaves the particles already out 2 seconds to
    // die away.
    after(defaultJuggler(), POOF_EMISSION_TIME + POOF_LINGER_TIME, [this] { destroy(); });
}
