/*
 * Rolls one particle's course through life from a config, then moves it by its age. The
 * constructor draws the start and end values and sets up only the fields of the configured motion.
 * advance() must be given the same kind of motion: fly() builds on the last position and velocity,
 * while orbit() works the place out anew from the age. color() reads the channels at the share of
 * life that has passed.
 */
#include "engine/particles/particle.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double SHORTEST_LIFE = 0.01;

Point heading(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

Particle::Particle(const ParticleConfig& config, Point origin, platform::Random& random) : m_origin(origin) {
    const auto roll = [&random](Spread spread) {
        // An even spread: mean 10 and variance 2 with a draw of 0.25 give 9. Without variance no
        // number is drawn, so the random sequence does not advance.
        return spread.variance == 0 ? spread.mean : spread.mean + spread.variance * (2 * random.real() - 1);
    };
    const auto channel = [&](double ParticleColor::*part) {
        return Course{roll({config.startColor.*part, config.startColorVariance.*part}),
                      roll({config.endColor.*part, config.endColorVariance.*part})};
    };

    // The age is divided by this, so it must stay above 0 whatever the variance takes off.
    m_lifespan = std::max(roll(config.lifespan), SHORTEST_LIFE);
    m_size = {roll(config.startSize), roll(config.endSize)};
    m_rotation = {roll(config.startRotation), roll(config.endRotation)};
    m_red = channel(&ParticleColor::red);
    m_green = channel(&ParticleColor::green);
    m_blue = channel(&ParticleColor::blue);
    m_alpha = channel(&ParticleColor::alpha);
    m_angle = roll(config.angle);
    m_position = origin + Point{roll({0, config.sourceVariance.x}), roll({0, config.sourceVariance.y})};

    if (config.motion == ParticleConfig::Motion::GRAVITY) {
        m_velocity = heading(m_angle) * roll(config.speed);
        m_radialAcceleration = roll(config.radialAcceleration);
        m_tangentialAcceleration = roll(config.tangentialAcceleration);
    } else {
        // The orbit turns around the scattered starting place, not around the origin passed in.
        m_origin = m_position;
        m_radius = {roll(config.startRadius), roll(config.endRadius)};
        m_orbitSpeed = roll(config.orbitSpeed);
    }
}

void Particle::advance(const ParticleConfig& config, double seconds) {
    m_age += seconds;
    if (config.motion == ParticleConfig::Motion::GRAVITY)
        fly(config.gravity, seconds);
    else
        orbit();
}

void Particle::fly(Point gravity, double seconds) {
    Point acceleration = gravity;
    const Point away = m_position - m_origin;
    // At the origin itself no direction leads away, and the division would fail, so only gravity
    // acts there.
    if (const double length = std::sqrt(away.x * away.x + away.y * away.y); length > 0) {
        const Point outwards = away * (1 / length);
        const Point around(-outwards.y, outwards.x);
        acceleration = acceleration + outwards * m_radialAcceleration + around * m_tangentialAcceleration;
    }
    // The new velocity already counts in this step: from rest, an acceleration of 100 over 0.1
    // seconds gives a speed of 10 and a move of 1.
    m_velocity = m_velocity + acceleration * seconds;
    m_position = m_position + m_velocity * seconds;
}

void Particle::orbit() {
    m_position = m_origin + heading(m_angle + m_orbitSpeed * m_age) * m_radius.at(m_age / m_lifespan);
}

ParticleColor Particle::color() const {
    // Variance can carry a channel out of range: 0.9 with a variance of 0.3 and a draw of 0.9
    // gives 1.14, which is cut to 1.
    const auto now = [share = m_age / m_lifespan](Course course) { return std::clamp(course.at(share), 0.0, 1.0); };
    return {now(m_red), now(m_green), now(m_blue), now(m_alpha)};
}
