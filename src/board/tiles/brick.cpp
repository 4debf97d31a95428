/*
 * Shows a brick's remaining hits as a picture and bursts shards when that number changes. The
 * first showing and each later hit go through setHit, which compares the new count with the one on
 * show. shatter hands its emitters to the overlay by broadcast and keeps handles to them, so the
 * timer, the next break or the brick's own end can stop them.
 */
#include "board/tiles/brick.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "events/chapter_state.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"

#include <algorithm>

namespace {

constexpr int CRACKED_PICTURES = 2;
// A break that starts from 2 hits sprays this long; one from another count takes BREAK_TIME.
constexpr double CRACK_TIME = 0.1;
constexpr double BREAK_TIME = 0.2;

constexpr const char* SHATTER_TEXTURES[] = {"fx_gold_cracked1", "fx_gold_cracked2", "fx_gold_cracked3"};
constexpr Point SHATTER_OFFSETS[] = {{0, 0}, {-2, -5}, {2, -2}};

} // namespace

Brick::Brick(int column, int line, int hitCount) : m_column(column), m_line(line), m_hitCount(hitCount) {}

void Brick::awake() {
    SpriteComponent::awake();
    setHit(m_hitCount);
}

void Brick::onDestroy() {
    // The shards lie in the overlay, which outlives the brick.
    for (Handle<ParticleEmitter>* shards : shatterParticles())
        shards->destroy();
    SpriteComponent::onDestroy();
}

void Brick::setHit(int hits) {
    // A layer value below 0 makes a brick of none.
    m_hit = std::max(0, std::min(hits, m_hitCount));
    // m_current starts at -1, so the first call gets past this even with 0 hits, while a repeated
    // count changes nothing.
    if (m_hit == m_current)
        return;
    // The first showing comes from -1 and so makes neither shards nor sound.
    if (m_current > 0) {
        shatter();
        Game::soundManager().playSfx(QVRSoundManager::SFX_BRICK);
    }
    m_current = m_hit;
    // The old picture goes before the return below, so a brick with no hits left shows nothing.
    m_image.destroy();
    if (m_hit == 0)
        return;
    std::string name = "brick_" + std::to_string(m_hit);
    // The last layer picks brick_1_1 or brick_1_2 at random; a higher count has one picture, such
    // as brick_2.
    if (m_hit == 1)
        name += "_" + std::to_string(randomInt(1, CRACKED_PICTURES));
    m_image = add<Image>(Level::assets().getTexture(name));
    m_image->centerPivotOnWholePixels();
}

std::array<Handle<ParticleEmitter>*, 3> Brick::shatterParticles() {
    return {&m_shatterParticle1, &m_shatterParticle2, &m_shatterParticle3};
}

void Brick::shatter() {
    const std::array<Handle<ParticleEmitter>*, 3> particles = shatterParticles();
    // The handles are overwritten below, and emitters still running could then no longer be
    // reached.
    for (Handle<ParticleEmitter>* shards : particles)
        shards->destroy();
    const AssetManager& assets = Level::assets();
    for (size_t i = 0; i < particles.size(); ++i) {
        auto* shards = make<ParticleEmitter>(assets.getParticleConfig("fx_goldShatter"),
                                             assets.getTexture(SHATTER_TEXTURES[i]), Level::juggler());
        shards->setEmitterPosition(position() + SHATTER_OFFSETS[i]);
        shards->start();
        appBroadcast(events::ChapterState::PUSH_OVER, shards);
        *particles[i] = shards;
    }
    // Timed by the default clock, so a pause does not lengthen the spray. It is still the count before the break.
    delayCall(&Brick::stopShatter, m_current == 2 ? CRACK_TIME : BREAK_TIME);
}

void Brick::stopShatter() {
    killDelayCall(&Brick::stopShatter);
    for (Handle<ParticleEmitter>* shards : shatterParticles())
        if (*shards)
            (*shards)->stopAndDestroy();
}
