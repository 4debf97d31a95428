/*
 * Shows what is seen when gems blow up: sparks, a fireball with a ring, and gems thrown off the
 * board. The first two are built once and restarted, so each start has to undo what the last one
 * left behind: colours, frames, scales and running tweens. A thrown gem is used once instead,
 * starts by itself in awake() and destroys itself when its throw ends.
 */
#include "board/effects/gem_effects.h"

#include "core/animation/multi_animated_component.h"
#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "services/game.h"
#include "services/level.h"

namespace {

struct Sparks {
    // The particle file, its texture and how long it emits.
    const char* list;
    const char* particleTexture;
    double particleTime;
};
// The order is fixed by GemParticles::start(), which picks 1 for a row, 2 for a column and 0 for
// the rest.
constexpr std::array<Sparks, 3> SPARKS{{
    {"fx_match_generic", "fx_match", 0.075},
    {"fx_streakHorizontal", "fx_streak", 0.4},
    {"fx_streakVertical", "fx_streak", 0.4},
}};

struct SparkColors {
    ParticleColor start, startVariance, end;
};
constexpr SparkColors BLUE_SPARKS{{0, 1, 1, 1}, {0, 0, 0.3, 0}, {0, 0, 1, 1}};
constexpr SparkColors GREEN_SPARKS{{0, 1, 0, 1}, {0, 0, 0.5, 0}, {0, 1, 0, 1}};
constexpr SparkColors PURPLE_SPARKS{{1, 0.2, 1, 1}, {0, 0.3, 0, 0}, {0, 0, 1, 1}};
constexpr SparkColors RED_SPARKS{{0.8, 0, 0, 1}, {0, 0.3, 0, 0}, {0.1, 0, 0, 1}};
constexpr SparkColors NEUTRAL_SPARKS{{0.7, 0.7, 0.7, 1}, {}, {0.25, 0.25, 0.25, 1}};

// The table follows the order of GemParticles::Preset, so a preset added in the middle needs its
// entry at the same place. The array's size comes from LINECRASHER_V: an entry left out would
// leave a null pointer at the end, which is then dereferenced.
const SparkColors& colorsOf(int preset) {
    // By preset, from BOMB to LINECRASHER_V.
    static constexpr std::array<const SparkColors*, GemParticles::LINECRASHER_V + 1> BY_PRESET{
        &NEUTRAL_SPARKS, &NEUTRAL_SPARKS, &BLUE_SPARKS,    &GREEN_SPARKS,   &PURPLE_SPARKS,
        &RED_SPARKS,     &BLUE_SPARKS,    &GREEN_SPARKS,   &PURPLE_SPARKS,  &RED_SPARKS,
        &NEUTRAL_SPARKS, &BLUE_SPARKS,    &GREEN_SPARKS,   &PURPLE_SPARKS,  &RED_SPARKS,
        &NEUTRAL_SPARKS, &NEUTRAL_SPARKS, &NEUTRAL_SPARKS, &NEUTRAL_SPARKS,
    };
    return preset >= 0 && preset < std::ssize(BY_PRESET) ? *BY_PRESET[preset] : NEUTRAL_SPARKS;
}

constexpr double EXPLOSION_LIFT = 10;
constexpr double FIREBALL_END_ALPHA = 0.75;
constexpr double RING_START_ALPHA = 0.7;
constexpr double RING_START_SCALE = 0.5;
constexpr double RING_END_SCALE = 3;
constexpr double RING_TIME = 0.8;

// Of the way up, and again of the way down.
constexpr double LOWEST_THROW = 100;
constexpr double HIGHEST_THROW = 200;
constexpr double WIDEST_THROW = 250;
constexpr double THROW_SWELL = 1.2;

} // namespace

GemParticles::GemParticles() {
    for (size_t i = 0; i < SPARKS.size(); ++i)
        m_emitters[i] = add<ParticleEmitter>(Level::assets().getParticleConfig(SPARKS[i].list),
                                             Game::assets().getTexture(SPARKS[i].particleTexture));
}

void GemParticles::start(Point at, int preset) {
    const size_t kind = preset == LINECRASHER_H ? 1 : preset == LINECRASHER_V ? 2 : 0;
    ParticleEmitter& emitter = *m_emitters[kind];
    // Only the match emitter is recoloured; the streaks keep the colours of their particle files.
    // It is done on each start because the emitter still holds the colours of the last one.
    if (kind == 0) {
        const SparkColors& colors = colorsOf(preset);
        emitter.config.startColor = colors.start;
        emitter.config.startColorVariance = colors.startVariance;
        emitter.config.endColor = colors.end;
    }
    emitter.setEmitterPosition(at);
    emitter.start();
    // The call stops the three emitters together: a row begun at 0 s and a match begun at 0.1 s
    // both stop emitting at 0.175 s.
    delayCall(&GemParticles::stopAndHideAll, SPARKS[kind].particleTime);
}

void GemParticles::stopAndHideAll() {
    for (ParticleEmitter* emitter : m_emitters) {
        emitter->setEmitterPosition({});
        emitter->stop();
    }
}

GemExplodeSheet::GemExplodeSheet()
    : m_fireball(add<CenterFrameReel>(Level::assets().getTextures("fx_explosion_"), Constants::FPS)),
      m_ring(add<Image>(Level::assets().getTexture("fx_ring"))) {
    m_ring->centerPivotOnWholePixels();
    m_ring->blendMode = BlendMode::ADD;
    // Both stay unseen until the first start().
    m_fireball->alpha = m_ring->alpha = 0;
}

void GemExplodeSheet::start(Point at) {
    setPosition(at.x, at.y - EXPLOSION_LIFT);

    // The old tween has to go before the values are reset. Left running, it would go on changing
    // the frame and alpha, and its end would hide the new fireball.
    m_fireballTween.destroy();
    m_fireball->setCurrentFrame(0);
    m_fireball->alpha = 1;
    // The fade stops at 0.75, so the last frame is still clearly seen; the callback then hides the
    // fireball at once.
    m_fireballTween = tween(Level::juggler(), m_fireball, m_fireball->totalTime())
                          .frameTo(m_fireball->lastFrame())
                          .fadeTo(FIREBALL_END_ALPHA)
                          .onComplete([this] { m_fireball->alpha = 0; });

    m_ringTween.destroy();
    m_ring->setScale(RING_START_SCALE);
    m_ring->alpha = RING_START_ALPHA;
    // The ring grows to six times its starting size, from 0.5 to 3. It needs no callback to hide
    // it, as its fade ends at 0.
    m_ringTween = tween(Level::juggler(), m_ring, RING_TIME).scaleTo(RING_END_SCALE).fadeTo(0).ease(Ease::OUT);
}

FxFlyingGem::FxFlyingGem(Texture texture, Point at) {
    setPosition(truncated(at));
    add<Image>(std::move(texture))->centerPivotOnWholePixels();
}

void FxFlyingGem::awake() {
    SpriteComponent::awake();
    const double height = randomReal(LOWEST_THROW, HIGHEST_THROW);
    const double drift = randomReal(-WIDEST_THROW, WIDEST_THROW);
    Juggler& clock = Level::juggler();
    // The second run plays the first backwards, so the gem slows towards the top and speeds up on
    // the way down. With a height of 150, a gem at y 400 is at 250 after 0.5 s and back at 400
    // after 1 s.
    tween(clock, this, FxFlyingGem::TIME).yTo(y - height).scaleTo(THROW_SWELL).ease(Ease::OUT).repeat(2).reverse();
    tween(clock, this, FxFlyingGem::TIME).fadeTo(0).delay(FxFlyingGem::TIME);
    // The three tweens change different properties and so do not disturb each other. This one
    // lasts the full second, as long as the others need, so the gem is destroyed only when they
    // are through.
    tween(clock, this, 2 * FxFlyingGem::TIME).xTo(x + drift).rotateTo(2 * PI).onComplete([this] { destroy(); });
}
