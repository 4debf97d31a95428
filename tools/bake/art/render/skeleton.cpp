/*
 * Turns rigs that the game moves itself into skeleton XML and the sprites that its bones show.
 * Skeleton::render hands each armature to an ArmatureWriter, and all of them append to one Baked.
 * A writer puts out the part bones, then the layer bones with their pictures, the child armatures
 * and lastly the animations. An animation is sampled at even steps for the whole rig, and trackXml
 * then thins each bone's samples to the keys that matter. Bone names and display numbers in the
 * tracks must agree with those in the bones.
 */
#include "bake/art/render/skeleton.h"

#include "bake/art/render/rasterise.h"
#include "bake/driver/plan.h"

#include <algorithm>
#include <array>
#include <fmt/core.h>

namespace bake {
namespace {

// An animation of 0.5 seconds is sampled in 15 steps, which makes 16 poses with both ends.
constexpr double SAMPLES_PER_SECOND = 30;

struct Property {
    const char* name;
    // A key leaves out a property that has this value, so a reader of the XML has to assume the
    // same one.
    double rest;
    /// How far the line between two keys may stray from the motion.
    double tolerance;
};
// The order is that of the values in a Sample, which animationXml fills by position. The display
// has no tolerance, so that no switch of pictures is smoothed away.
constexpr std::array<Property, 7> PROPERTIES{{{"x", 0, 0.2},
                                              {"y", 0, 0.2},
                                              {"rotation", 0, 0.3},
                                              {"scaleX", 1, 0.002},
                                              {"scaleY", 1, 0.002},
                                              {"alpha", 1, 0.01},
                                              {"display", 0, 0}}};
// The place of "display" in PROPERTIES; it has to move along when a property is put in before it.
constexpr size_t DISPLAY = 6;
using Sample = std::array<double, PROPERTIES.size()>;

Sample restSample() {
    Sample sample;
    std::transform(PROPERTIES.begin(), PROPERTIES.end(), sample.begin(), [](const Property& p) { return p.rest; });
    return sample;
}

// Tests the samples strictly between the two ends, so neighbours pass trivially. If x runs 0, 1.1,
// 2, the line gives 1 in the middle, and the error of 0.1 is within the tolerance of 0.2.
bool liesOnALine(const std::vector<Sample>& samples, size_t from, size_t to) {
    for (size_t i = from + 1; i < to; ++i)
        for (size_t p = 0; p < PROPERTIES.size(); ++p)
            if (std::abs(std::lerp(samples[from][p], samples[to][p], double(i - from) / double(to - from)) -
                         samples[i][p]) > PROPERTIES[p].tolerance)
                return false;
    return true;
}

/// Keeps only the samples that their neighbours do not imply.
std::string trackXml(const std::string& bone, const std::vector<Sample>& samples, double seconds) {
    // A bone that rests throughout gets no track at all.
    if (std::count(samples.begin(), samples.end(), restSample()) == std::ssize(samples))
        return {};
    std::string xml = fmt::format("      <Track bone=\"{}\">\n", bone);
    for (size_t i = 0, lastKey = 0; i < samples.size(); ++i) {
        // The first and last samples always become keys. Another is dropped if a line from the
        // last key to the sample after it still passes close to everything between, this one
        // included. Testing from the last key, not the previous sample, keeps small errors from
        // adding up.
        if (i > 0 && i + 1 < samples.size() && liesOnALine(samples, lastKey, i + 1))
            continue;
        lastKey = i;
        xml += fmt::format("        <Key time=\"{:.5g}\"", seconds * double(i) / double(samples.size() - 1));
        // Rounding comes before the comparison, so a scale of 1.0004 counts as 1 and is not
        // written. Adding 0.0 turns a negative zero into a plain one, which would otherwise print
        // as "-0".
        for (size_t p = 0; p < PROPERTIES.size(); ++p)
            if (const double value = std::round(samples[i][p] * 1000) / 1000; value != PROPERTIES[p].rest)
                xml += fmt::format(" {}=\"{}\"", PROPERTIES[p].name, value + 0.0);
        xml += "/>\n";
    }
    return xml + "      </Track>\n";
}

/// Every part is a bone that moves, and every layer a bone on it that shows a picture, because a part's layers need
/// not lie next to each other.
class ArmatureWriter {
public:
    // The writer keeps references to the armature and its rig, so the armature must outlive it.
    ArmatureWriter(const Armature& armature, std::string textureStem, int texelsPerPixel)
        : m_armature(armature), m_rig(armature.rig), m_textureStem(std::move(textureStem)),
          m_texelsPerPixel(texelsPerPixel), m_scale(armature.framing.scaleFor(armature.rig)) {}

    void write(Skeleton::Baked& baked) const {
        baked.xml += fmt::format("  <Armature name=\"{}\">\n", m_armature.name);
        writeParts(-1, baked.xml);
        for (size_t layer = 0; layer < m_rig.layers.size(); ++layer)
            writeLayer(layer, baked);
        for (const Armature::Child& child : m_armature.children)
            baked.xml += fmt::format("    <Bone name=\"{}\" parent=\"{}\"><Child armature=\"{}\"/></Bone>\n",
                                     child.bone, boneOf(child.part), child.armature);
        for (const Armature::Animation& animation : m_armature.animations)
            baked.xml += animationXml(animation);
        baked.xml += "  </Armature>\n";
    }

private:
    // Names must be unique within the armature. The part that find returns for a name and variant
    // keeps the plain name, and a further one gets its index: a second "arm" at index 5 becomes
    // "arm.5".
    std::string boneOf(int index) const {
        const Part& part = m_rig.parts[index];
        const std::string name = part.variant.empty() ? part.name : part.name + "." + part.variant;
        return m_rig.find(part.name, part.variant) == index ? name : fmt::format("{}.{}", name, index);
    }

    // Goes depth first from the roots, whose parent is -1, so that a bone is written before those
    // that hang on it.
    void writeParts(int parent, std::string& xml) const {
        for (int i = 0; i < std::ssize(m_rig.parts); ++i) {
            if (m_rig.parts[i].parent != parent)
                continue;
            // Joints are relative to the drawing, but a bone's place is relative to its parent.
            // Joints at x 4 and 10 with a scale of 2 give the child an x of 12. Roots take the
            // framing's pivot, and they alone carry the mirroring.
            const Vec at = parent < 0 ? m_armature.framing.pivot.value_or(Vec{})
                                      : (m_rig.parts[i].joint - m_rig.parts[parent].joint) * m_scale;
            xml += fmt::format(R"(    <Bone name="{}" x="{:.2f}" y="{:.2f}")", boneOf(i), at.x, at.y);
            if (parent >= 0)
                xml += fmt::format(" parent=\"{}\"", boneOf(parent));
            xml += parent < 0 && m_armature.framing.mirrored ? " scaleX=\"-1\"/>\n" : "/>\n";
            writeParts(i, xml);
        }
    }

    void writeLayer(size_t index, Skeleton::Baked& baked) const {
        const Layer& layer = m_rig.layers[index];
        Sprite sprite{fmt::format("{}.{}", m_textureStem, index), rasterise(layer.markup, m_scale * m_texelsPerPixel)};
        // An empty picture still gets a frame of one logical pixel, so that its size is not zero.
        sprite.frame = sprite.bitmap.area.empty() ? Area{0, 0, m_texelsPerPixel, m_texelsPerPixel} : sprite.bitmap.area;
        const Vec corner = Vec{double(sprite.frame.x), double(sprite.frame.y)} * (1.0 / m_texelsPerPixel);
        // The joint as seen from the frame's top left corner, in logical pixels. With 2 texels per
        // pixel, a frame that starts at texel -20 has its corner at -10, so a joint at 5 gives a
        // pivot of 15.
        const Vec pivot = m_rig.parts[layer.part].joint * m_scale - corner;
        baked.xml += fmt::format(R"(    <Bone name="layer.{}" parent="{}">)", index, boneOf(layer.part));
        if (startsHidden(layer)) {
            // The blank has to be the first image in the bone, which makes the real picture
            // display 1. animationXml counts on that.
            baked.sprites.push_back(
                {.name = sprite.name + ".blank", .frame = {0, 0, m_texelsPerPixel, m_texelsPerPixel}});
            baked.xml += fmt::format(R"(<Image texture="{}"/>)", baked.sprites.back().name);
        }
        baked.xml += fmt::format("<Image texture=\"{}\" pivotX=\"{:.2f}\" pivotY=\"{:.2f}\"/></Bone>\n", sprite.name,
                                 pivot.x, pivot.y);
        baked.sprites.push_back(std::move(sprite));
    }

    /// A bone shows its first display until an animation says otherwise, so such a layer's first is a blank.
    bool startsHidden(const Layer& layer) const { return !shows(layer.part, m_rig.restPose()); }

    // A hidden part hides everything below it, so the walk goes up until it passes a root.
    bool shows(int part, const Pose& pose) const {
        return part < 0 || (pose[part].visible && shows(m_rig.parts[part].parent, pose));
    }

    std::string animationXml(const Armature::Animation& animation) const {
        // At least one step, even for 0.01 seconds, because the step count and the number of
        // samples less one are both divisors.
        const int steps = std::max(1, static_cast<int>(std::lround(animation.seconds * SAMPLES_PER_SECOND)));
        std::vector<Pose> poses;
        for (int step = 0; step <= steps; ++step)
            poses.push_back(animation.motion.poseAt(m_rig, double(step) / steps));

        std::string xml = fmt::format("    <Animation name=\"{}\" duration=\"{:.5g}\" fadeIn=\"{}\" loop=\"{}\">\n",
                                      animation.name, animation.seconds, animation.fadeIn, animation.passes);
        // One buffer serves all tracks; each transform overwrites every element.
        std::vector<Sample> samples(poses.size());
        for (int part = 0; part < std::ssize(m_rig.parts); ++part) {
            std::transform(poses.begin(), poses.end(), samples.begin(), [&](const Pose& pose) {
                const PartPose& p = pose[part];
                return Sample{p.offset.x * m_scale, p.offset.y * m_scale, p.degrees, p.scale.x, p.scale.y, p.alpha, 0};
            });
            xml += trackXml(boneOf(part), samples, animation.seconds);
        }
        for (size_t layer = 0; layer < m_rig.layers.size(); ++layer) {
            // The display number while the layer is visible; one less hides it. Behind a blank
            // these are 1 and 0, otherwise 0 and -1. A layer that never leaves its starting state
            // thus stays at 0 and needs no track.
            const int picture = startsHidden(m_rig.layers[layer]) ? 1 : 0;
            std::transform(poses.begin(), poses.end(), samples.begin(), [&](const Pose& pose) {
                Sample sample = restSample();
                sample[DISPLAY] = shows(m_rig.layers[layer].part, pose) ? picture : picture - 1;
                return sample;
            });
            xml += trackXml(fmt::format("layer.{}", layer), samples, animation.seconds);
        }
        return xml + "    </Animation>\n";
    }

    const Armature& m_armature;
    const Rig& m_rig;
    std::string m_textureStem;
    int m_texelsPerPixel;
    double m_scale;
};

} // namespace

Skeleton::Baked Skeleton::render(int texelsPerPixel) const {
    Baked baked{"<Skeleton>\n"};
    // The stem keeps textures of different armatures apart: layer 3 of armature "b" in skeleton
    // "a" is "bone.a.b.3".
    for (const Armature& armature : armatures)
        ArmatureWriter(armature, fmt::format("bone.{}.{}", name, armature.name), texelsPerPixel).write(baked);
    baked.xml += "</Skeleton>\n";
    return baked;
}

// Covers what render reads from the skeleton. A new field that affects the result must be added
// here too, or skeletons that differ only in it share a key.
void Skeleton::addTo(Key& key) const {
    key.add(name);
    for (const Armature& armature : armatures) {
        armature.rig.addTo(key.add(armature.name));
        armature.framing.addTo(key);
        for (const Armature::Animation& animation : armature.animations)
            animation.motion.addTo(
                key.add(animation.name).add(animation.seconds).add(animation.fadeIn).add(animation.passes));
        for (const Armature::Child& child : armature.children)
            key.add(child.bone).add(child.armature).add(child.part);
    }
}

} // namespace bake
