#include "board/tiles/brick.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "events/chapter_state.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"

namespace {

constexpr int CRACKED_PICTURES = 2;
constexpr double CRACK_TIME = 0.1;
constexpr double BREAK_TIME = 0.2;

constexpr std::pair<const char*, Point> SHARDS[] = {
    {"fx_gold_cracked1", {0, 0}}, {"fx_gold_cracked2", {-2, -5}}, {"fx_gold_cracked3", {2, -2}}};

} // namespace

Brick::Brick(int hits) : m_hitsLeft(hits) {}

void Brick::awake() {
    SpriteComponent::awake();
    showPicture();
}

void Brick::hit() {
    --m_hitsLeft;
    shatter();
    Game::soundManager().playSfx(QVRSoundManager::SFX_BRICK);
    showPicture();
}

void Brick::showPicture() {
    m_picture.destroy();
    if (m_hitsLeft <= 0)
        return;
    std::string name = "brick_" + std::to_string(m_hitsLeft);
    if (m_hitsLeft == 1)
        name += "_" + std::to_string(randomInt(1, CRACKED_PICTURES));
    m_picture = add<Image>(Level::assets().getTexture(name));
    m_picture->centerPivotOnWholePixels();
}

void Brick::shatter() {
    for (Handle<ParticleEmitter>& shards : m_shards)
        shards.destroy();
    const AssetManager& assets = Level::assets();
    for (size_t i = 0; i < m_shards.size(); ++i) {
        const auto& [texture, offset] = SHARDS[i];
        auto* shards = make<ParticleEmitter>(assets.getParticleConfig("fx_goldShatter"), assets.getTexture(texture),
                                             Level::juggler());
        shards->setEmitterPosition(position() + offset);
        appBroadcast(events::ChapterState::PUSH_OVER, shards);
        shards->start();
        m_shards[i] = shards;
    }
    // Timed by the default clock, so a pause does not lengthen the spray.
    delayCall(&Brick::stopShards, m_hitsLeft + 1 == 2 ? CRACK_TIME : BREAK_TIME);
}

void Brick::stopShards() {
    killDelayCall(&Brick::stopShards);
    for (Handle<ParticleEmitter>& shards : m_shards)
        if (shards)
            shards->stopAndDestroy();
}
