/*
 * Fires one trail after another from the origin at the given gems. animate() schedules a shoot()
 * for each gem, shoot() flies the trail and calls land(), and land() plays the impact and later
 * reports the gem by broadcast. A separate call, timed from the number of gems, reports the end
 * through complete(). Gems are held by handle, since one can vanish at any stage.
 */
#include "board/effects/fx_hyper_match.h"

#include "board/gem.h"
#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "events/chapter_state.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/effects/fx_burst.h"

namespace {

constexpr double EMITTER_MOVE_TIME = 0.5;
constexpr double GEM_EFFECT_DELAY = 0.5;
constexpr double IMPACT_BURST_TIME = 0.3;
constexpr double MASK_ALPHA = 0.7;
constexpr int POWERUP_SHOTS = 5;
constexpr const char* STAR = "hollowStar";

} // namespace

// Everything runs on the level clock: a schedule that went on during a pause would end before its frozen shots land.
void FxHyperMatch::animate(Point origin, const std::vector<Gem*>& gems, double interval) {
    appBroadcast(events::ChapterState::SHOW_CHAPTER_MASK, std::nullopt, -1, MASK_ALPHA);
    // With nothing to hit, the end is reported at once and neither sound plays.
    if (gems.empty()) {
        complete(this);
        return;
    }

    // A volley gone early still hands back the gems it reached and ends on time, so its calls belong to its layer.
    m_promises = parent() ? static_cast<Object*>(parent()) : this;
    m_interval = interval;
    Game::soundManager().playSfx(QVRSoundManager::SFX_HYPERSTAR_GEM);
    const int count = static_cast<int>(gems.size());
    for (int i = 0; i < count; ++i) {
        // The last five shots carry the power-up flag: of 8 gems, those with index 3 to 7. With
        // five gems or fewer, all do.
        const Shot shot{gems[i], i >= count - POWERUP_SHOTS};
        after(Level::juggler(), i * m_interval, [this, origin, shot] { shoot(origin, shot); });
    }
    // Falls one interval after the last gem is reported. For 8 gems at 0.1 seconds, the last shot
    // leaves at 0.7 and reports at 1.7, and the end comes at 1.8.
    Level::juggler().delayCall(m_promises, count * m_interval + EMITTER_MOVE_TIME + GEM_EFFECT_DELAY,
                               [self = Handle<FxHyperMatch>(this)] {
                                   complete(self);
                                   Game::soundManager().playSfx(QVRSoundManager::SFX_HYPERSTAR_BOMB);
                               });
}

void FxHyperMatch::shoot(Point origin, const Shot& shot) {
    if (!shot.gem)
        return;
    auto* trail = add<ParticleEmitter>(Level::assets().getParticleConfig("fx_match_hyper"),
                                       Game::assets().getTexture(STAR), Level::juggler());
    trail->setEmitterPosition(origin);
    tween(Level::juggler(), trail, EMITTER_MOVE_TIME)
        .animate(trail->emitterX, shot.gem->x)
        .animate(trail->emitterY, shot.gem->y)
        .ease(Ease::OUT)
        .onComplete([this, trail, shot] {
            trail->stopAndDestroy();
            land(shot);
        });
    trail->start();
}

void FxHyperMatch::land(const Shot& shot) {
    if (!shot.gem)
        return;
    shot.gem->setPlayMatchParticles(false);
    shot.gem->playSpecialExplodeEffect();
    appBroadcast(events::ChapterState::PUSH_OVER,
                 make<FxBurst>(shot.gem->position(), "fx_hyperStar_match", STAR, IMPACT_BURST_TIME));
    Level::juggler().delayCall(m_promises ? m_promises.get() : this, GEM_EFFECT_DELAY, [shot] {
        if (shot.gem)
            appBroadcast(events::FxHyperMatch::HYPER_EFFECT_PROGRESS, shot.gem.get(), shot.addPowerup);
    });
    appBroadcast(events::FxHyperMatch::HYPER_EFFECT_SHOOT);
}

void FxHyperMatch::complete(Handle<FxHyperMatch> volley) {
    appBroadcast(events::FxHyperMatch::HYPER_EFFECT_COMPLETE);
    // The callback is taken out before it runs, so it cannot run twice.
    if (volley && volley->onComplete)
        std::exchange(volley->onComplete, nullptr)();
}

void FxHyperMatch::onDestroy() {
    // The mask stays up past complete() and goes when the volley is destroyed, also if that
    // happens early.
    appBroadcast(events::ChapterState::HIDE_CHAPTER_MASK);
}
