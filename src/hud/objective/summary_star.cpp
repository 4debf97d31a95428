/*
 * Runs a star from its delayed appearance to its release, when it gathers light and either lights
 * up in place or flies to the summary's row. The flight is a chain in which each step starts the
 * next: gatherLight, launch, fly, land, goOn. A bar's star finds its destination by broadcast and
 * sets off its successor through releaseNext. What travels is the separate sprite m_effect, so the
 * star itself never leaves its place in the bar.
 */
#include "hud/objective/summary_star.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/particles/particle_emitter.h"
#include "events/summary_objective.h"
#include "events/summary_stars.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/effects/fx_burst.h"
#include "ui/widgets/pictures.h"

namespace {

constexpr const char* LIT = "small_star0001";
constexpr const char* UNLIT = "small_star0002";
constexpr const char* LIT_GLOW = "small_star0003";
constexpr const char* UNLIT_GLOW = "small_star0004";
constexpr const char* SPARK = "particle_star_white";

constexpr double GATHER_TIME = 0.4;
// The win summary's TIME_OBJECTIVE_SHOW_DIFERENCE: the HUD's stars do not see the summary, which lies above them.
constexpr double RECOIL_TIME = 0.1;
constexpr double WAIT_TIME = 0.4;
// From activeFX to goOn a flying star takes 0.4 s to gather, 0.4 s to wait, 0.5 s to fly and 0.5 s
// for the ring, 1.8 s in all.
constexpr double FLIGHT_TIME = 0.5;
constexpr double RING_TIME = 0.5;

// The burst comes back unplaced: launch and land each put it at index 0, behind the star's
// pictures.
FxBurst* makePop(Object& owner, Point at) {
    return owner.make<FxBurst>(at, "particle_fx_starPop", SPARK, 0.2);
}

} // namespace

SummaryStar::SummaryStar(const Settings& settings) : m_settings(settings), m_star(add<Sprite>()) {
    setPosition(settings.position);
    setScale(settings.scale);
    const AssetManager& store = Game::assets();
    m_unlit = addPicture(*m_star, UNLIT, {}, store);
    m_unlitGlow = addPicture(*m_star, UNLIT_GLOW, {}, store);
    m_unlitGlow->alpha = 0;
    m_lit = addPicture(*m_star, LIT, {}, store);
    m_litGlow = addPicture(*m_star, LIT_GLOW, {}, store);
    m_litGlow->alpha = 0;
    m_star->visible = false;
    // Must follow the creation of both pictures, whose visibility it sets; it also gives m_active
    // its first value.
    setActived(settings.active);
}

void SummaryStar::awake() {
    SpriteComponent::awake();
    delayCall(&SummaryStar::show, m_settings.wakeDelay);
}

void SummaryStar::show() {
    m_star->visible = true;
    if (m_settings.glowOnShow)
        glow();
}

void SummaryStar::setActived(bool active) {
    m_active = active;
    m_lit->visible = active;
    m_unlit->visible = !active;
}

void SummaryStar::glow() {
    Image* light = m_active ? m_litGlow : m_unlitGlow;
    light->alpha = 1;
    tween(defaultJuggler(), light, 0.6).fadeTo(0);
}

void SummaryStar::fadeAndDestroy() {
    tween(defaultJuggler(), this, 0.3).fadeTo(0).onComplete([this] { destroy(); });
}

Tween& SummaryStar::gatherLight() {
    if (parent())
        parent()->addChild(this);
    // From here isActived answers true, though the bar's star looks lit only once setActived runs,
    // after the gathering.
    isActivedNoUpdate(true);

    m_effect = add<Sprite>();
    m_effectStar = addPicture(*m_effect, LIT);
    m_effectStar->alpha = 0;
    m_effectGlow = addPicture(*m_effect, LIT_GLOW);
    m_effectGlow->alpha = 0;
    // Shrinking from nine times its size while it fades in makes the light seem to close in on the
    // star.
    m_effectGlow->setScale(9);
    return tween(defaultJuggler(), m_effectGlow, GATHER_TIME).fadeTo(1).scaleTo(1).ease(Ease::IN);
}

void SummaryStar::activeSimpleFX() {
    gatherLight().onComplete([this] {
        setActived(true);
        m_effect->visible = false;
    });
}

void SummaryStar::activeFX() {
    Game::soundManager().playSfx(QVRSoundManager::SFX_STAR_EARNED);
    gatherLight().onComplete([this] { launch(); });
}

void SummaryStar::launch() {
    // The whole parent recoils and is back at full scale after 0.1 s, well within the 0.4 s that
    // the next star needs to gather.
    parent()->setScale(0.97);
    tween(defaultJuggler(), parent(), RECOIL_TIME).scaleTo(1);
    setActived(true);
    m_effectStar->alpha = 1;
    m_effectGlow->alpha = 0;
    addChildAt(makePop(*this, {}), 0);

    m_destination = appBroadcast(events::SummaryStars::GET_NEXT_FREE_STAR).orNull();
    if (m_destination) {
        // Claimed before the flight starts, because another star may launch while this one is in
        // the air and must not get the same destination. The stage position is stored too, so the
        // flight still has a target if the row's star is destroyed meanwhile.
        m_destination->isActivedNoUpdate(true);
        m_destinationOnStage = m_destination->localToGlobal({});
        m_fillsRow = m_destination->isTheLastOne();
        delayCall(&SummaryStar::fly, WAIT_TIME);
    } else {
        // Without a free star there is no flight, and m_fillsRow stays false, so the next star is
        // still released below.
        goOn(false);
    }
    // A full row must first make way for the next.
    if (!m_fillsRow && releaseNext)
        releaseNext();
}

void SummaryStar::fly() {
    m_star->visible = false;
    auto* trail = make<ParticleEmitter>(Level::assets().getParticleConfig("particle_fx_starTrail"),
                                        Game::assets().getTexture(SPARK));
    addChildAt(trail, 0);
    trail->setEmitterPosition(m_effect->position());
    trail->burst(FLIGHT_TIME);

    const Point target = globalToLocal(m_destinationOnStage);
    Juggler& clock = defaultJuggler();
    // Both tweens last equally long, but y overshoots and x does not, which bends the path. Only
    // the x tween moves the trail and calls land.
    tween(clock, m_effect, FLIGHT_TIME).yTo(target.y).ease(Ease::OUT_BACK);
    tween(clock, m_effect, FLIGHT_TIME)
        .xTo(target.x)
        .ease(Ease::OUT)
        .onUpdate(whileAlive(*trail, [this, trail] { trail->setEmitterPosition(m_effect->position()); }))
        .onComplete([this] { land(); });
}

void SummaryStar::land() {
    if (m_destination)
        m_destination->setActived(true);
    addChildAt(makePop(*this, m_effect->position()), 0);

    m_effectStar->alpha = 0;
    m_effectGlow->alpha = 1;
    tween(defaultJuggler(), m_effect, RING_TIME).scaleTo(2).fadeTo(0);

    Image* ring = addPicture(*this, "star_fx_circle", m_effect->position(), Level::assets());
    ring->setScale(0.3);
    tween(defaultJuggler(), ring, RING_TIME).scaleTo(2).fadeTo(0).onComplete([this] { goOn(m_fillsRow); });
}

void SummaryStar::goOn(bool rowIsFull) {
    const Callback nextObjective = [] { appBroadcast(events::SummaryObjectives::PROCESS_NEXT_OBJECTIVE); };
    // A full row holds everything back until the level-up animation calls back. Otherwise launch
    // has already released the next star, so only the last one has something left to do.
    if (rowIsFull)
        appBroadcast(events::SummaryStars::LEVEL_UP_ANIMATION,
                     Callback(whileAlive(*this, isTheLastOne() ? nextObjective : releaseNext)));
    else if (isTheLastOne())
        nextObjective();
}
