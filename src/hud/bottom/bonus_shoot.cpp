/*
 * Flies a particle trail from one point to another, then fades and destroys itself, so the caller
 * only has to place it on a layer.
 */
#include "hud/bottom/bonus_shoot.h"

#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "services/game.h"
#include "services/level.h"

#include <cmath>

namespace {

constexpr double FLIGHT_TIME = 0.5;
constexpr double FADE_TIME = 0.25;

} // namespace

BonusShoot* BonusShoot::make(Object& owner, Point start, Point end) {
    const auto whole = [](double coordinate) { return static_cast<int>(std::lround(coordinate)); };
    return owner.make<BonusShoot>(whole(start.x), whole(end.x), whole(start.y), whole(end.y));
}

void BonusShoot::awake() {
    SpriteComponent::awake();

    auto* trail = add<ParticleEmitter>(Level::assets().getParticleConfig("fx_bonusShoot"),
                                       Game::assets().getTexture("ui_star_level_on"));
    trail->setEmitterPosition(m_start);
    trail->start(FLIGHT_TIME);

    Juggler& clock = defaultJuggler();
    // Only x eases out while y moves evenly, and that difference bends the path into a curve.
    tween(clock, trail, FLIGHT_TIME).animate(trail->emitterX, m_end.x).ease(Ease::OUT);
    tween(clock, trail, FLIGHT_TIME).animate(trail->emitterY, m_end.y);
    // The fade waits for the flight to end, so the object lives 0.75 seconds in all.
    tween(clock, this, FADE_TIME).delay(FLIGHT_TIME).fadeTo(0).onComplete([this] { destroy(); });
}
