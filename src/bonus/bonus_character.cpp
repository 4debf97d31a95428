/*
 * Plays a boss as four frame runs and lends derived bosses the tools to build their props. Other
 * code reaches it through app events: GET_NAME and GET_HEALTH are answered from the configuration,
 * and SET_STATE picks the run to show. Each state's handler ends in play(), which notes the alias
 * in m_current and restarts that run. A hit falls back to IDLE by itself, while WIN and LOSE stay
 * until another state is set.
 */
#include "bonus/bonus_character.h"

#include "engine/assets/asset_manager.h"
#include "engine/lifetime/run_wide.h"
#include "engine/particles/particle_emitter.h"
#include "events/bonus.h"
#include "services/game.h"
#include "services/level.h"

#include <cmath>

namespace {

constexpr int DEFAULT_HEALTH = 50;
constexpr PerDevice<double> DEVICE_SCALE{.phone = 0.6, .tablet = 1};

// Pivot and position are both given for a tablet and scaled here: on a phone a pivot of {49, 53}
// becomes {29.4, 31.8}.
template <class Prop>
Prop* placed(Prop* prop, Point pivot, Point at) {
    const Point ownPivot = BonusCharacter::scaled(pivot);
    prop->setPivot(ownPivot.x, ownPivot.y);
    prop->setPosition(BonusCharacter::scaled(at));
    return prop;
}

} // namespace

// Starts with the plain class already in it, so a level file can name BonusCharacter without any
// registration.
BonusCharacter::Bosses& BonusCharacter::registry() {
    static RunWide<Bosses> bosses([] {
        Bosses plain;
        plain.add("BonusCharacter", &makeBoss<BonusCharacter>);
        return plain;
    }());
    return *bosses;
}

// A health of 0 in the data means the default of 50. A negative one passes through, and
// bonus_rules::faultOf turns it down because it gives no sockets.
int BonusCharacter::healthOf(const BonusCharacterConfig& config) {
    return config.health == 0 ? DEFAULT_HEALTH : config.health;
}

double BonusCharacter::deviceScale() {
    return *DEVICE_SCALE;
}

// The listeners are added here and not in awake, because the goal screen needs the health for its
// sockets in its own awake.
BonusCharacter::BonusCharacter(const BonusCharacterConfig& config, double fps) : m_config(config), m_fps(fps) {
    addAppListener(events::BonusCharacter::GET_NAME, [this] { return m_config.name; });
    addAppListener(events::BonusCharacter::GET_HEALTH, [this] { return healthOf(m_config); });
}

// The animations must exist before the first setState, since IDLE restarts one of them at once.
void BonusCharacter::awake() {
    MultiAnimatedComponent::awake();
    buildAnimations();
    addState(IDLE, [this] { playIdle(); });
    addState(HIT, [this] { playHit(); });
    addState(WIN, [this] { playWin(); });
    addState(LOSE, [this] { playLose(); });
    // Data files may name any state: one that a boss does not have is dropped without a word.
    addAppListener(events::BonusCharacter::SET_STATE, [this](const std::string& state) {
        // The constants are char pointers, but state is a std::string, so these comparisons go by
        // content.
        if (state == IDLE || state == HIT || state == WIN || state == LOSE)
            setState(state);
    });
    setState(IDLE);
}

std::array<const BonusCharacterAnimatoinConfig*, 4> BonusCharacter::runs() const {
    return {&m_config.hit, &m_config.idle, &m_config.win, &m_config.lose};
}

void BonusCharacter::buildAnimations() {
    for (const BonusCharacterAnimatoinConfig* run : runs()) {
        // Two states may share an animation, which then has the later one's pivot.
        MovieClip* clip = animation(run->alias);
        if (!clip)
            clip = addAnimation(run->alias, make<MovieClip>(framesOf(*run), m_fps));
        // Runs for a clip that was found as well as for a new one. If hit and idle share an alias,
        // idle comes later in runs(), so its pivot stays.
        placed(clip, {run->pivotX, run->pivotY}, {});
    }
}

Textures BonusCharacter::framesOf(const BonusCharacterAnimatoinConfig& run) const {
    return Level::assets().getTextures(run.alias);
}

// Entering IDLE is what clears both flags and lets the next hit play.
void BonusCharacter::playIdle() {
    m_isHit = m_isWin = false;
    play(m_config.idle, looping());
}

void BonusCharacter::playHit() {
    // A hit during a hit does not restart the run, and one after the win does not cut into it.
    if (m_isHit || m_isWin)
        return;
    m_isHit = true;
    play(m_config.hit, {.onComplete = [this] { setState(IDLE); }});
}

void BonusCharacter::playWin() {
    m_isWin = true;
    play(m_config.win);
}

void BonusCharacter::playLose() {
    play(m_config.lose);
}

void BonusCharacter::play(const BonusCharacterAnimatoinConfig& run, Playback playback) {
    m_current = run.alias;
    // Afresh even if it shows already, or a hit that shares the idle's frames would never end.
    restartAnimation(run.alias, std::move(playback));
}

// Needs the clips that buildAnimations makes. The scale is set, not multiplied, so an alias shared
// by two states is not flipped back.
void BonusCharacter::mirrorAnimations() {
    for (const BonusCharacterAnimatoinConfig* run : runs())
        animation(run->alias)->scaleX = -1;
}

Image* BonusCharacter::prop(std::string_view name, Point pivot, Point at) {
    return placed(make<Image>(Level::assets().getTexture(name)), pivot, at);
}

MovieClip* BonusCharacter::propClip(std::string_view prefix, Point pivot, Point at, double fps) {
    return placed(make<MovieClip>(Level::assets().getTextures(prefix), fps), pivot, at);
}

MovieClip* BonusCharacter::figureClip(std::string_view prefix, Point pivot, double fps) {
    MovieClip* clip = propClip(prefix, pivot, {}, fps);
    // Cuts downwards: 29.4 becomes 29, and -29.4 becomes -30.
    clip->setPivot(std::floor(clip->pivotX), std::floor(clip->pivotY));
    return clip;
}

ParticleEmitter* BonusCharacter::emitter(std::string_view particleFile, std::string_view texture, Point at) {
    // The level's own picture wins over a common one of the same name. The particle configuration
    // comes from the level's store in either case.
    const AssetManager& pictures = Level::assets().hasTexture(texture) ? Level::assets() : Game::assets();
    auto* particles = make<ParticleEmitter>(Level::assets().getParticleConfig(particleFile),
                                            pictures.getTexture(texture), Level::juggler());
    particles->setEmitterPosition(scaled(at));
    return particles;
}

void BonusCharacter::poof(ParticleEmitter& particles, double seconds) {
    particles.start();
    // The emitter can be destroyed before the time is up, so the callback holds a Handle and tests
    // it.
    after(defaultJuggler(), seconds, [particles = Handle<ParticleEmitter>(&particles)] {
        if (particles)
            particles->stopAndDestroy();
    });
}

Tween& BonusCharacter::move(Object* target, double seconds) {
    return tween(Level::juggler(), target, seconds);
}
