/*
 * Turns the XML tree of a particle-designer file into a ParticleConfig. A small reader fetches the
 * elements by name and turns angles from degrees into radians, and one braced list then fills the
 * whole config. The two values without which nothing could ever appear are checked at the end,
 * before the config is handed out.
 */
#include "engine/particles/particle_config.h"

#include "engine/xml/xml_document.h"

namespace {

constexpr double RADIANS_PER_DEGREE = PI / 180;
// The files name their blending by OpenGL's numbers.
constexpr int GL_ONE = 1;

// Reads the file's elements, each of which may be absent and then holds zeros.
struct Reader {
    XmlElement root;

    double value(const char* name) const { return root.child(name).number("value"); }
    Spread spread(const char* mean, const char* variance) const { return {value(mean), value(variance)}; }
    // Mean and variance are both converted, as both are angles: 90 with a variance of 45 becomes
    // about 1.571 and 0.785.
    Spread angle(const char* mean, const char* variance) const {
        return {value(mean) * RADIANS_PER_DEGREE, value(variance) * RADIANS_PER_DEGREE};
    }
    Point point(const char* name) const { return {root.child(name).number("x"), root.child(name).number("y")}; }
    ParticleColor color(const char* name) const {
        const XmlElement color = root.child(name);
        return {color.number("red"), color.number("green"), color.number("blue"), color.number("alpha")};
    }
};

} // namespace

ParticleConfig readParticleConfig(const XmlElement& root) {
    const Reader file{root};
    // Designated initialisers have to follow the order in which ParticleConfig declares its
    // members. An absent emitterType reads as 0 and so means GRAVITY, while an absent
    // blendFuncDestination is not GL_ONE and so means NORMAL. The start radius comes from
    // maxRadius and the end radius from minRadius, so a circling particle normally moves inwards.
    const ParticleConfig config{
        .motion = file.value("emitterType") == 0 ? ParticleConfig::Motion::GRAVITY : ParticleConfig::Motion::RADIAL,
        .blend = file.value("blendFuncDestination") == GL_ONE ? BlendMode::ADD : BlendMode::NORMAL,
        .maxParticles = root.child("maxParticles").integer("value"),
        .source = file.point("sourcePosition"),
        .sourceVariance = file.point("sourcePositionVariance"),
        .lifespan = file.spread("particleLifeSpan", "particleLifespanVariance"),
        .angle = file.angle("angle", "angleVariance"),
        .startSize = file.spread("startParticleSize", "startParticleSizeVariance"),
        .endSize = file.spread("finishParticleSize", "finishParticleSizeVariance"),
        .startRotation = file.angle("rotationStart", "rotationStartVariance"),
        .endRotation = file.angle("rotationEnd", "rotationEndVariance"),
        .startColor = file.color("startColor"),
        .startColorVariance = file.color("startColorVariance"),
        .endColor = file.color("finishColor"),
        .endColorVariance = file.color("finishColorVariance"),
        .speed = file.spread("speed", "speedVariance"),
        .gravity = file.point("gravity"),
        .radialAcceleration = file.spread("radialAcceleration", "radialAccelVariance"),
        .tangentialAcceleration = file.spread("tangentialAcceleration", "tangentialAccelVariance"),
        .startRadius = file.spread("maxRadius", "maxRadiusVariance"),
        .endRadius = file.spread("minRadius", "minRadiusVariance"),
        .orbitSpeed = file.angle("rotatePerSecond", "rotatePerSecondVariance"),
    };
    // An absent element reads as 0 and is caught here too. The emitter divides maxParticles by the
    // mean lifespan to get its first emission rate, so a mean of 0 must not get through.
    if (config.maxParticles <= 0 || config.lifespan.mean <= 0)
        root.fail("maxParticles and particleLifeSpan must be above 0");
    return config;
}
