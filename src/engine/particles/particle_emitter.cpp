/*
 * Gives birth to particles over time, moves them and draws each as a tinted, turned and scaled
 * copy of one texture. start() puts the emitter on its clock, whose advanceTime() then ages the
 * particles, adds new ones and drops the dead. Once the emission is over and no particle is left,
 * finish() takes it off the clock again, reports completion and, if asked to, destroys it.
 */
#include "engine/particles/particle_emitter.h"

#include <algorithm>
#include <cmath>

namespace {

// Alpha is left out, as draw() passes it on through the draw state.
Color packed(const ParticleColor& color) {
    // Adding 0.5 makes the cast round to the nearest: 0.5 gives 128, and 1 gives 255.
    const auto byte = [](double part) { return static_cast<Color>(part * 255 + 0.5); };
    return byte(color.red) << 16 | byte(color.green) << 8 | byte(color.blue);
}

// Centres the texture on the particle, as wide as the particle's size.
Matrix placementOf(const Particle& particle, const Texture& texture) {
    // A variance can push the size below zero, which would mirror the picture, so it stops at 0.
    // Height follows the same scale: size 32 on a texture 64 wide halves both.
    const double scale = std::max(particle.size(), 0.0) / texture.width();
    const double cosine = std::cos(particle.rotation()) * scale;
    const double sine = std::sin(particle.rotation()) * scale;
    // The rightmost matrix applies first, so the texture's middle is at the origin before it is
    // turned and scaled.
    return Matrix{cosine, sine, -sine, cosine, particle.position().x, particle.position().y} *
           Matrix::translation(-texture.width() / 2, -texture.height() / 2);
}

} // namespace

// The rate is guarded because a default config has a mean lifespan of 0 to divide by.
ParticleEmitter::ParticleEmitter(const ParticleConfig& description, Texture texture, Juggler& clock)
    : emitterX(description.source.x), emitterY(description.source.y),
      emissionRate(description.maxParticles > 0 ? description.maxParticles / description.lifespan.mean : 0),
      config(description), m_texture(std::move(texture)), m_clock(clock), m_random(life().id()) {
    setDrawsNothing(true);
}

void ParticleEmitter::setEmitterPosition(Point point) {
    emitterX = point.x;
    emitterY = point.y;
}

void ParticleEmitter::start(double seconds) {
    m_emissionLeft = std::max(seconds, TIME_EPSILON);
    m_untilNextBirth = 0;
    // Without this, a restart elsewhere would strew its first births along the way from where the
    // last emission was.
    m_previousPoint.reset();
    m_clock.add(this);
}

void ParticleEmitter::stopAndDestroy() {
    stop();
    m_destroyWhenEmpty = true;
    // An emitter with no particles may be off its clock, where no later advance would finish it.
    if (m_particles.empty())
        finish();
}

void ParticleEmitter::burst(double seconds) {
    start(seconds);
    m_destroyWhenEmpty = true;
}

void ParticleEmitter::advanceTime(double seconds) {
    // The old particles move before the births, because emitParticles() already advances the
    // newborn by their own part of the step.
    for (Particle& particle : m_particles)
        particle.advance(config, seconds);
    if (isEmitting() && seconds > 0)
        emitParticles(seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return !particle.alive(); });
    setDrawsNothing(m_particles.empty());

    if (!isEmitting() && m_particles.empty())
        finish();
}

// Births are spread over the step and along the way that the point has come, so that a fast trail has no gaps.
void ParticleEmitter::emitParticles(double seconds) {
    const Point to = emitterPosition();
    const Point from = std::exchange(m_previousPoint, to).value_or(to);
    const double emitting = std::min(seconds, m_emissionLeft);
    // An ENDLESS emission stays infinite here. The time is used up even when the rate is 0, so the
    // emission still ends.
    m_emissionLeft -= emitting;
    if (emissionRate <= 0)
        return;

    // m_untilNextBirth counts from the start of the step. At 20 a second, a step of 0.12 has
    // births at 0, 0.05 and 0.10, and the 0.15 reached then leaves 0.03 for the next step. A birth
    // that falls due while the maximum is out is skipped, not made up for later.
    for (; m_untilNextBirth < emitting; m_untilNextBirth += 1 / emissionRate) {
        if (numParticles() >= config.maxParticles)
            continue;
        m_particles.emplace_back(config, from + (to - from) * (m_untilNextBirth / seconds), m_random);
        // Born at 0.05 in a step of 0.12, a particle is moved on by the remaining 0.07.
        m_particles.back().advance(config, seconds - m_untilNextBirth);
    }
    m_untilNextBirth -= emitting;
}

void ParticleEmitter::finish() {
    // Done before the signal, or it would undo a start() made by a handler.
    m_clock.remove(this);
    completed.emit();
    if (m_destroyWhenEmpty)
        destroy();
}

Rect ParticleEmitter::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect());
}

void ParticleEmitter::draw(Painter& painter, const DrawState& state) {
    if (m_texture.width() <= 0)
        return;
    // The file's ADD applies only while the emitter has no blendMode of its own.
    const BlendMode blend = blendMode || config.blend == BlendMode::NORMAL ? state.blend : config.blend;
    for (const Particle& particle : m_particles) {
        const ParticleColor color = particle.color();
        painter.drawTexture({state.transform * placementOf(particle, m_texture), state.alpha * color.alpha, blend},
                            m_texture, packed(color));
    }
}
