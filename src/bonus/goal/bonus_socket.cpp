#include "bonus/goal/bonus_socket.h"

#include "engine/assets/asset_manager.h"
#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "services/constants.h"
#include "services/game.h"
#include "ui/stage/scenery.h"

namespace {

// A phone's gem is a phone cell wide, more than its socket, and twenty sockets that wide would not fit a phone's stage
// even at the goal screen's 0.6: there the gem shrinks into its socket.
constexpr PerDevice<double> GEM_SCALE{.phone = 46.0 / 62, .tablet = 1};
constexpr double SHAKE_REACH = 20;
constexpr double SPARK_TIME = 0.1;
constexpr double SPARKS_LINGER = 0.5;

} // namespace

Image* BonusSocket::makeGem(Object& owner, const std::string& gemName) {
    return scenery::image(owner, "gem_" + gemName);
}

BonusSocket::BonusSocket(std::string gemName) : m_gemName(std::move(gemName)) {
    addChild(scenery::image(*this, "bonusSocket_" + m_gemName));
}

Image* BonusSocket::addGem() {
    Image* gem = addChild(makeGem(*this, m_gemName));
    gem->setScale(*GEM_SCALE);
    return gem;
}

void BonusSocket::fillSocket() {
    dropGem().run(*this);
}

Script BonusSocket::dropGem() {
    Juggler& clock = Level::juggler();
    Image* gem = addGem();
    const double restingScale = gem->scaleX;
    gem->setScale(5);
    gem->alpha = 0.3;
    co_await tween(clock, gem, 0.2).scaleTo(restingScale).fadeTo(1).ease(Ease::IN);

    for (DisplayObject* child : children())
        child->visible = child == gem;
    // The sparks stop and go by the default clock, so a pause does not stretch them.
    const Handle<ParticleEmitter> sparks =
        add<ParticleEmitter>(Game::assets().getParticleConfig("fx_bonus_socketSwitch"),
                             Game::assets().getTexture("particle_star_white"), clock);
    sparks->start();
    after(defaultJuggler(), SPARK_TIME, [sparks] {
        if (sparks)
            sparks->stop();
    });
    after(defaultJuggler(), SPARK_TIME + SPARKS_LINGER, [sparks] { sparks.destroy(); });
    scenery::playSfx(QVRSoundManager::SFX_SHATTER_4);
    gem->x = randomReal(-SHAKE_REACH, SHAKE_REACH);
    gem->y = randomReal(-SHAKE_REACH, SHAKE_REACH);
    tween(clock, gem, 0.5).moveTo(0, 0).ease(Ease::OUT_ELASTIC);
}
