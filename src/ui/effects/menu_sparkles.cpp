/*
 * Decorates the menus with a star, a pair of particle trails and a pulse. The star loops by itself
 * from its constructor on. The outline builds its trails and their tween stacks on reaching the
 * stage, but they run only once animate is called, and the end of the run destroys it. The pulse
 * starts its two emitters on reaching the stage and leaves them running.
 */
#include "ui/effects/menu_sparkles.h"

#include "core/animation/tween_stack.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "services/game.h"

namespace {

constexpr Rect SKY{410, 0, 270, 80};
constexpr double TWINKLE_TIME = 1;
constexpr double LONGEST_TWINKLE_WAIT = 2;

constexpr double TRAIL_RATE = 236;
constexpr double TRAIL_SIDE_TIME = 0.7;
constexpr double TRAIL_FADE_TIME = 0.5;

constexpr double SHOCKWAVE_DROP = 3;
constexpr double DOTS_LIFT = 5;

ParticleEmitter* addEmitter(Sprite& parent, std::string_view particleFile, std::string_view texture) {
    return parent.add<ParticleEmitter>(Game::assets().getParticleConfig(particleFile),
                                       Game::assets().getTexture(texture));
}

} // namespace

FxShinningStar::FxShinningStar() : m_star(add<Image>(Game::assetsMenu().getTexture("shining_star"))) {
    m_star->centerPivotOnWholePixels();
    m_star->alpha = 0;
    m_star->setScale(0);
    twinkle();
}

// Each call picks a new place, x from 410 to 680 and y from 0 to 80, and the tween's end calls it
// again. The reversed second run takes the star back to nothing, so the jump to the next place is
// not seen.
void FxShinningStar::twinkle() {
    x = randomReal(SKY.x, SKY.right());
    y = randomReal(SKY.y, SKY.bottom());
    m_tween = tween(defaultJuggler(), m_star, TWINKLE_TIME)
                  .rotateTo(PI)
                  .fadeTo(1)
                  .scaleTo(1)
                  .ease(Ease::IN)
                  .delay(randomReal(0, LONGEST_TWINKLE_WAIT))
                  .repeat(2)
                  .reverse()
                  .onComplete([this] { twinkle(); });
}

void FxRectOutline::awake() {
    SpriteComponent::awake();
    // A target at (100, 50), 200 wide and 80 high, with a buffer of 30 gives a start of (70, 20)
    // and an end of (330, 160).
    const Point start(m_target.x - m_borderBuffer, m_target.y - m_borderBuffer);
    const Point end(m_target.right() + m_borderBuffer, m_target.bottom() + m_borderBuffer);
    for (ParticleEmitter*& trail : m_outlines) {
        trail = make<ParticleEmitter>(Game::assets().getParticleConfig("fx_pixieDust"),
                                      Game::assets().getTexture("particle_star_white"));
        trail->emissionRate = TRAIL_RATE;
        trail->setEmitterPosition(start);
    }
    // The first trail goes down and then right, the second right and then down.
    m_outlineTweenStacks[0] = buildTrail(m_outlines[0], {start.x, end.y}, end);
    m_outlineTweenStacks[1] = buildTrail(m_outlines[1], {end.x, start.y}, end);
    // Both ways take the same time, the delay plus 0.7 + 0.7 + 0.5 = 1.9 seconds, so the end of
    // one serves for both.
    m_outlineTweenStacks[1]->onComplete = [this] { destroy(); };
}

TweenStack* FxRectOutline::buildTrail(ParticleEmitter* trail, Point corner, Point end) {
    auto* way = make<TweenStack>();
    const auto runTo = [&](Point point) -> Tween& {
        return way->append(trail, TRAIL_SIDE_TIME).animate(trail->emitterX, point.x).animate(trail->emitterY, point.y);
    };
    // What it gives off while it waits shows once it is in.
    runTo(corner).delay(m_delay).onStart([this, trail] { addChild(trail); });
    runTo(end);
    way->append(trail, TRAIL_FADE_TIME).fadeTo(0);
    return way;
}

void FxRectOutline::animate() {
    // Before awake there are no stacks to run.
    if (!m_outlineTweenStacks[0] || destroyed())
        return;
    for (ParticleEmitter* trail : m_outlines)
        trail->start();
    for (TweenStack* way : m_outlineTweenStacks)
        way->animate();
}

void FxNodeActiveIdle::awake() {
    SpriteComponent::awake();
    m_shockwave = keep(addEmitter(*this, "fx_pulseIn", "shockwave"));
    // Index 0 puts it behind the parent's other children. It is no longer a child of this effect,
    // so keep is what ties the two together.
    parent()->addChildAt(m_shockwave, 0);
    m_shockwave->emitterY += SHOCKWAVE_DROP;
    m_shockwave->start();

    m_dots = addEmitter(*this, "fx_pulseDots", "glowdot");
    m_dots->emitterY -= DOTS_LIFT;
    m_dots->start();
}
