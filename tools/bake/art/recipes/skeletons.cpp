/*
 * Builds a skeleton in the catalogue, one line at a time. The constructor adds an entry with no
 * armatures, and later lines extend it. An armature line must come before the anim and child lines
 * that belong to it, because those apply to the latest armature, and animations reuse its drawing
 * and options. The entry is looked up by index on each use, so it can still be found after the
 * catalogue's list has grown.
 */
#include "bake/art/recipes/skeletons.h"

#include "bake/art/recipes/pictures.h"

#include <algorithm>

namespace bake {
namespace {

// Sets the length of an animation without time=: a motion of 30 frames lasts 2 seconds.
constexpr double FRAMES_PER_SECOND = 15;

template <class Named>
bool hasOneNamed(const std::vector<Named>& things, const std::string& name) {
    return std::any_of(things.begin(), things.end(), [&](const Named& thing) { return thing.name == name; });
}

/// Takes over the parts that a motion has brought along, such as a sleeper's Zs. They stay hidden in other animations.
void adoptExtras(Rig& rig, const Rig& withExtras, size_t ownParts) {
    // Leads from a part's index in withExtras to its index in rig. The two differ once earlier
    // animations have added parts of their own.
    std::map<int, int> adopted;
    for (int i = static_cast<int>(ownParts); i < std::ssize(withExtras.parts); ++i) {
        Part part = withExtras.parts[i];
        // A part that an earlier animation brought along is kept once. It gets no entry in the
        // map, so its layers are not added again either.
        if (rig.find(part.name, part.variant) >= 0)
            continue;
        // With 5 own parts and a rig that has grown to 7, extra 5 becomes part 7, and an extra 6
        // attached to it gets 7 as its parent. Own parts have the same index in both rigs, so a
        // parent among them needs no change.
        if (adopted.contains(part.parent))
            part.parent = adopted[part.parent];
        adopted[i] = static_cast<int>(rig.parts.size());
        rig.parts.push_back(part);
    }
    for (const Layer& layer : withExtras.layers)
        if (adopted.contains(layer.part))
            rig.layers.push_back({adopted[layer.part], layer.markup});
}

} // namespace

SkeletonReader::SkeletonReader(const Line& line, const Destination& to, Drawings& drawings, Catalogue& catalogue)
    : m_drawings(drawings), m_catalogue(catalogue), m_index(catalogue.skeletons.size()) {
    line.allow(1, "");
    catalogue.skeletons.push_back({line.where, to, {line.word(0, "a name")}});
}

void SkeletonReader::read(const Line& line) {
    if (line.command == "armature")
        addArmature(line);
    else if (line.command == "anim")
        addAnimation(line);
    else
        addChild(line);
}

// The reference is good only until the next armature is added, which may move the list.
Armature& SkeletonReader::armature(const Line& user) {
    if (entry().skeleton.armatures.empty())
        throw Error(user.where, "an 'armature' line must come first");
    return entry().skeleton.armatures.back();
}

Actor SkeletonReader::cast(const Line& line, const std::string& motion) {
    Line merged = line;
    // Inserting leaves existing keys alone, so the line's own options win over those of the
    // armature.
    merged.options.insert(m_armatureLine.options.begin(), m_armatureLine.options.end());
    const std::string drawing = m_armatureLine.wordOr(1, m_armatureLine.words[0]);
    // An armature is cast in a single direction, the first that dirs= lists.
    return readActor(merged, drawing, motion, merged.text("dirs", "6").front(), m_drawings);
}

void SkeletonReader::addArmature(const Line& line) {
    line.allow(2, PICTURE_OPTIONS);
    const std::string& name = line.word(0, "a name");
    if (hasOneNamed(entry().skeleton.armatures, name))
        throw Error(line.where, "the skeleton already has an armature '" + name + "'");
    if (!line.children.empty())
        throw Error(line.children.front().where, "'anim' lines are not indented, only their tracks");
    // This must be set before the call to cast below, which takes the drawing and options from it.
    m_armatureLine = line;
    entry().skeleton.armatures.push_back({name, cast(line, "").rig, readFraming(line, entry().destination.device)});
}

void SkeletonReader::addAnimation(const Line& line) {
    line.allow(2, "time loop fade reach");
    Armature& target = armature(line);
    const std::string& name = line.word(0, "a name");
    if (hasOneNamed(target.animations, name))
        throw Error(line.where, "the armature already has an animation '" + name + "'");
    // An animation without a second word plays the motion of its own name, unless indented tracks
    // describe it; then no motion is named.
    const std::string motion = line.wordOr(1, line.children.empty() ? name : "");
    const Actor actor = cast(line, motion);
    // The armature is cast again without a motion to count its own parts, since target.rig may
    // already include extras from earlier animations.
    adoptExtras(target.rig, actor.rig, cast(m_armatureLine, "").rig.parts.size());
    const double seconds = line.number("time", actor.motion.frames / FRAMES_PER_SECOND);
    if (seconds <= 0)
        throw Error(line.where, "the time must be above 0");
    // The last value depends on loop= in this line alone, not on the armature line or the motion's
    // own setting.
    target.animations.push_back(
        {name, actor.motion, seconds, line.number("fade", 0), line.number("loop", 0) != 0 ? 0 : 1});
}

void SkeletonReader::addChild(const Line& line) {
    line.allow(2, "on");
    Armature& target = armature(line);
    const Armature::Child child{line.word(0, "a bone name"), line.word(1, "an armature"),
                                target.rig.find(line.text("on", "self"))};
    // An armature can hold only those that come before it, so armatures can never contain each
    // other in a circle.
    if (child.armature == target.name || !hasOneNamed(entry().skeleton.armatures, child.armature))
        throw Error(line.where, "the armature '" + child.armature + "' must come earlier in the skeleton");
    if (child.part < 0)
        throw Error(line.where, "unknown part '" + line.text("on") + "'");
    if (target.rig.find(child.bone) >= 0)
        throw Error(line.where, "'" + child.bone + "' is already the name of a part");
    target.children.push_back(child);
}

} // namespace bake
