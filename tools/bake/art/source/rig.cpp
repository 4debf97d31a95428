/*
 * Holds a drawing as a tree of parts with layers of markup, and flattens it again under a pose. A
 * pose has one entry per part in the same order, so it must fit the rig it is used with. For each
 * layer, flatten asks place for the part's transform and alpha, which place gathers from the
 * parents upwards.
 */
#include "bake/art/source/rig.h"

#include "bake/driver/plan.h"

#include <fmt/core.h>

namespace bake {

Rig Rig::of(Markup markup) {
    Rig rig;
    rig.layers.push_back({SELF, std::move(markup)});
    return rig;
}

int Rig::find(const std::string& name, const std::string& variant) const {
    for (int i = 0; i < std::ssize(parts); ++i)
        if (parts[i].name == name && parts[i].variant == variant)
            return i;
    return -1;
}

// Picking one variant hides the others of that name. With `shown` false, all of them are hidden,
// whichever was named.
void Rig::setShown(const std::string& fullName, bool shown, const Location& where) {
    const auto [name, variant] = cutAt(fullName, '.');
    if (find(name, variant) < 0)
        throw Error(where, "unknown part '" + fullName + "'");
    for (Part& part : parts)
        if (part.name == name)
            part.hidden = !shown || part.variant != variant;
}

void Rig::attach(const Rig& other, int part) {
    const Vec origin = parts[part].joint;
    // The other rig's "all" and "self" are not copied; what hangs on them goes to `part`. With 5
    // parts here the shift is 3, so the other's part 2 becomes part 5.
    const int shift = static_cast<int>(parts.size()) - (SELF + 1);
    const auto renumbered = [&](int index) { return index <= SELF ? part : index + shift; };
    for (size_t i = SELF + 1; i < other.parts.size(); ++i) {
        Part& added = parts.emplace_back(other.parts[i]);
        added.parent = renumbered(added.parent);
        added.joint = added.joint + origin;
    }
    for (const Layer& layer : other.layers)
        layers.push_back({renumbered(layer.part), layer.markup.placed(Affine::moving(origin))});
}

Pose Rig::restPose() const {
    Pose pose;
    for (const Part& part : parts)
        pose.push_back({.visible = !part.hidden});
    return pose;
}

Placement Rig::place(int part, const Pose& pose) const {
    if (part < 0)
        return {};
    const Placement parent = place(parts[part].parent, pose);
    const PartPose& own = pose[part];
    const Vec joint = parts[part].joint;
    // Read from right to left: the joint moves to the origin, the part is scaled and turned there,
    // then goes back with its offset, and the parent's transform comes last. Alpha multiplies
    // downwards, so hiding a part hides all that hangs on it.
    return {parent.transform * Affine::moving(joint + own.offset) * Affine::turning(own.degrees) *
                Affine::scaling(own.scale.x, own.scale.y) * Affine::moving(joint * -1),
            own.visible ? parent.alpha * own.alpha : 0};
}

Markup Rig::flatten(const Pose& pose) const {
    Markup flat;
    for (const Layer& layer : layers) {
        const Placement placement = place(layer.part, pose);
        // Layers that do not show leave no trace, so they cannot make equal pictures differ in
        // their markup.
        if (placement.alpha <= 0)
            continue;
        const Markup placed = layer.markup.placed(placement.transform);
        flat += placement.alpha < 1 ? placed.within(fmt::format("opacity=\"{:.3f}\"", placement.alpha)) : placed;
    }
    return flat;
}

void Rig::addTo(Key& key) const {
    for (const Part& part : parts)
        key.add(fmt::format("{}.{} {} {} {} {}", part.name, part.variant, part.parent, part.joint.x, part.joint.y,
                            part.hidden));
    for (const Layer& layer : layers)
        layer.markup.addTo(key.add(layer.part));
}

std::pair<std::string, std::string> cutAt(const std::string& text, char separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

} // namespace bake
