/*
 * Translates one manifest line into the XML of a particle emitter. A table pairs options with
 * elements, and a single loop over it both writes the numbers and gathers the option names that
 * the line is then checked against. Positions, gravity, colours, emitter type and blending are
 * handled apart from the table. Options left out of the line fall back to defaults, so the same
 * elements are written for each emitter.
 */
#include "bake/art/recipes/particles.h"

#include "bake/art/source/rig.h"

#include <fmt/core.h>

namespace bake {
namespace {

/// An option that reads "value~variance".
struct Quantity {
    const char* option;
    // Written in the same form as the option itself, so that both go through the same parsing.
    const char* fallback;
    const char* element;
    // Null for a quantity that is written without a variance.
    const char* varianceElement;
};

// The format spells its names unevenly, as in particleLifeSpan and particleLifespanVariance, so a
// variance's name cannot be derived from that of its element.
constexpr Quantity QUANTITIES[] = {
    {"n", "30", "maxParticles", nullptr},
    {"life", "0.8~0.2", "particleLifeSpan", "particleLifespanVariance"},
    {"speed", "100~40", "speed", "speedVariance"},
    {"angle", "270~180", "angle", "angleVariance"},
    {"size", "24~8", "startParticleSize", "startParticleSizeVariance"},
    {"endsize", "4", "finishParticleSize", "finishParticleSizeVariance"},
    {"turn", "0", "rotationStart", "rotationStartVariance"},
    {"endturn", "0", "rotationEnd", "rotationEndVariance"},
    {"outward", "0", "radialAcceleration", "radialAccelVariance"},
    {"swirl", "0", "tangentialAcceleration", "tangentialAccelVariance"},
    {"radius", "100", "maxRadius", "maxRadiusVariance"},
    {"endradius", "0", "minRadius", "minRadiusVariance"},
    {"orbit", "0", "rotatePerSecond", "rotatePerSecondVariance"},
};

// OpenGL's numbers, as the format has them.
constexpr int ONE = 1;
constexpr int SOURCE_ALPHA = 770;
constexpr int ONE_MINUS_SOURCE_ALPHA = 771;

std::string valueXml(const char* element, double value) {
    return fmt::format("  <{} value=\"{}\"/>\n", element, value);
}

std::string pointXml(const char* element, Vec point) {
    return fmt::format("  <{} x=\"{}\" y=\"{}\"/>\n", element, point.x, point.y);
}

// A colour without alpha is completed with usualAlpha before it is checked. With "ff", #ff8000
// becomes #ff8000ff and is written as 1.000, 0.502, 0.000 and 1.000.
std::string colourXml(const char* element, std::string colour, const char* usualAlpha, const Location& where) {
    if (colour.size() == 7)
        colour += usualAlpha;
    // The digits must be checked here, because std::stoi stops quietly at the first bad one and
    // would read 1g as 1.
    if (colour.size() != 9 || colour[0] != '#' ||
        colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw Error(where, "expected #rrggbb or #rrggbbaa, not '" + colour + "'");
    const auto channel = [&](int index) { return std::stoi(colour.substr(1 + 2 * index, 2), nullptr, 16) / 255.0; };
    return fmt::format("  <{} red=\"{:.3f}\" green=\"{:.3f}\" blue=\"{:.3f}\" alpha=\"{:.3f}\"/>\n", element,
                       channel(0), channel(1), channel(2), channel(3));
}

std::string coloursXml(const Line& line) {
    const auto [start, startVariance] = cutAt(line.text("color", "#ffffff"), '~');
    // Without endcolor= the particles keep their colour and fade out. The start colour loses its
    // alpha here, so #ff0000cc gives #ff0000, which colourXml then completes to #ff000000.
    const auto [end, endVariance] = cutAt(line.text("endcolor", start.substr(0, 7)), '~');
    return colourXml("startColor", start, "ff", line.where) +
           colourXml("startColorVariance", startVariance.empty() ? "#000000" : startVariance, "00", line.where) +
           colourXml("finishColor", end, "00", line.where) +
           colourXml("finishColorVariance", endVariance.empty() ? "#000000" : endVariance, "00", line.where);
}

} // namespace

Output particleFile(const Line& line, const std::string& folder) {
    std::string options = "area gravity color endcolor additive radial";
    std::string xml = "<particleEmitterConfig>\n";
    for (const Quantity& quantity : QUANTITIES) {
        options += std::string(" ") + quantity.option;
        // A missing variance counts as 0: endsize falls back to "4", which gives a
        // finishParticleSize of 4 and a variance of 0.
        const auto [value, variance] = cutAt(line.text(quantity.option, quantity.fallback), '~');
        xml += valueXml(quantity.element, parseNumber(value, line.where));
        if (quantity.varianceElement)
            xml += valueXml(quantity.varianceElement, variance.empty() ? 0 : parseNumber(variance, line.where));
    }
    // The check has to wait until the loop has added the table's option names, which also means
    // that a new row in the table is accepted without a change here.
    line.allow(1, options);
    xml += pointXml("sourcePosition", {}) + pointXml("sourcePositionVariance", line.pair("area").value_or(Vec{}));
    xml += pointXml("gravity", line.pair("gravity").value_or(Vec{})) + coloursXml(line);
    // The flag turns into the number 1 for a radial emitter and 0 for one driven by gravity.
    xml += valueXml("emitterType", line.has("radial")) + valueXml("blendFuncSource", SOURCE_ALPHA);
    // With additive, particles add their light to what lies beneath and overlaps grow brighter;
    // otherwise they cover it according to their alpha.
    xml += valueXml("blendFuncDestination", line.has("additive") ? ONE : ONE_MINUS_SOURCE_ALPHA);
    return {folder + "/" + line.word(0, "a name") + ".pex", xml + "</particleEmitterConfig>\n"};
}

} // namespace bake
