/*
 * Keeps one particle's age and lifespan, and reads its size and rotation off straight lines from a
 * start to an end value, by the share of life already spent.
 */
#pragma once

#include "engine/particles/particle_config.h"
#include "platform/random.h"

// One particle in flight.
class Particle {
public:
    Particle(const ParticleConfig& config, Point origin, platform::Random& random);

    void advance(const ParticleConfig& config, double seconds);
    // An age equal to the lifespan is already dead, so a living particle's share of life stays
    // below 1.
    bool alive() const { return m_age < m_lifespan; }

    Point position() const { return m_position; }
    double size() const { return m_size.at(m_age / m_lifespan); }
    double rotation() const { return m_rotation.at(m_age / m_lifespan); }
    ParticleColor color() const;

private:
    // A quantity that changes evenly over the particle's life.
    struct Course {
        double start;
        double end;

        // The share is not clamped. From 10 to 30, a share of 0.25 gives 15.
        double at(double share) const { return start + (end - start) * share; }
    };

    void fly(Point gravity, double seconds);
    void orbit();

    double m_age = 0;
    double m_lifespan;
    Point m_origin;
    Point m_position;
    Course m_size, m_rotation, m_red, m_green, m_blue, m_alpha;
    double m_angle;

    Point m_velocity;
    double m_radialAcceleration = 0;
    double m_tangentialAcceleration = 0;

    Course m_radius{};
    double m_orbitSpeed = 0;
};
