#pragma once

#include "engine/display/painter.h"

class XmlElement;

// Straight red, green, blue and alpha, each from 0 to 1.
struct ParticleColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;
};

// A quantity that each particle draws for itself, within `variance` either side of `mean`.
struct Spread {
    double mean = 0;
    double variance = 0;
};

// What a particle-designer file says. Lengths are logical pixels, angles radians clockwise, times seconds.
struct ParticleConfig {
    enum class Motion {
        // Thrown from the emitter's point, then pulled by gravity, away from that point and around it.
        GRAVITY,
        // Circling the emitter's point, from the start radius to the end radius.
        RADIAL,
    };

    Motion motion = Motion::GRAVITY;
    BlendMode blend = BlendMode::NORMAL;
    int maxParticles = 0;
    Point source;
    Point sourceVariance;
    Spread lifespan;
    Spread angle;
    Spread startSize, endSize;
    Spread startRotation, endRotation;
    ParticleColor startColor, startColorVariance;
    ParticleColor endColor, endColorVariance;

    Spread speed;
    Point gravity;
    Spread radialAcceleration, tangentialAcceleration;

    Spread startRadius, endRadius;
    Spread orbitSpeed;
};

// Throws an XmlError for a file that could never show a particle.
ParticleConfig readParticleConfig(const XmlElement& root);
