/*
 * Turns the XML of a skeleton file into SkeletonData, with references by name replaced by indices.
 * readSkeleton first names all the armatures, then fills them in file order through readArmature,
 * which does the same with the bones before it reads displays and animations. Each bone and each
 * armature is checked for loops as soon as it is read. An unknown name, an unknown ease or a loop
 * is reported through the element's fail.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/xml/xml_document.h"

#include <algorithm>

namespace {

BonePose readPose(const XmlElement& element) {
    return {element.number("x"),         element.number("y"),         element.number("rotation") * PI / 180,
            element.number("scaleX", 1), element.number("scaleY", 1), element.number("alpha", 1)};
}

// The index of the item that an attribute names.
template <class Named>
int resolve(const XmlElement& element, const char* attribute, const std::vector<Named>& items) {
    const std::string name = element.text(attribute);
    // Of several items with the same name, the first is taken.
    const int index = indexOfName(items, name);
    if (index < 0)
        element.fail("unknown " + std::string(attribute) + " \"" + name + '"');
    return index;
}

// Names come first, since the file may refer to what it has not yet described.
template <class Named>
std::vector<Named> namedAfter(const std::vector<XmlElement>& elements) {
    // Items keep the order of their elements, so callers can fill items[i] from elements[i].
    std::vector<Named> items(elements.size());
    for (size_t i = 0; i < items.size(); ++i)
        items[i].name = elements[i].text("name");
    return items;
}

BoneKey readKey(const XmlElement& element) {
    const std::string ease = element.text("ease", "linear");
    const BoneKey key{element.number("time"), readPose(element), element.integer("display"), easeNamed(ease)};
    // The ease is empty both for "hold" and for a name that easeNamed does not know, so only the
    // text tells the two apart.
    if (!key.ease && ease != "hold")
        element.fail("unknown ease \"" + ease + '"');
    return key;
}

AnimationData readAnimation(const XmlElement& element, const std::vector<BoneData>& bones) {
    AnimationData animation{element.text("name"), element.number("duration"), element.number("fadeIn"),
                            element.integer("loop", 1), std::vector<std::vector<BoneKey>>(bones.size())};
    for (const XmlElement& track : element.children("Track")) {
        // A second track for the same bone adds to the first one's keys, and the whole list is
        // then sorted again.
        std::vector<BoneKey>& keys = animation.tracks[resolve(track, "bone", bones)];
        for (const XmlElement& key : track.children("Key"))
            keys.push_back(readKey(key));
        // Stable, so keys of equal time stay in file order.
        std::stable_sort(keys.begin(), keys.end(), [](const BoneKey& a, const BoneKey& b) { return a.time < b.time; });
    }
    return animation;
}

// Only Image and Child elements take a place in the list; others are passed over without shifting
// the indices.
std::vector<BoneDisplay> readDisplays(const XmlElement& bone, const SkeletonData& skeleton) {
    std::vector<BoneDisplay> displays;
    for (const XmlElement& element : bone.children()) {
        if (element.name() == "Image")
            displays.push_back({element.text("texture"), {element.number("pivotX"), element.number("pivotY")}});
        else if (element.name() == "Child")
            displays.push_back({{}, {}, resolve(element, "armature", skeleton.armatures)});
    }
    return displays;
}

// A line of parents longer than the list of bones has met itself.
bool descendsFromItself(const std::vector<BoneData>& bones, int bone) {
    // Two bones that are each other's parent reach step 3 and are caught; a sound line of two ends
    // at -1 after step 2.
    for (size_t steps = 0; bone >= 0; bone = bones[bone].parent)
        if (++steps > bones.size())
            return true;
    return false;
}

// The falling depth ends the search even in a loop. Without one, n armatures nest at most n - 1
// deep, so getting past n proves a loop.
bool nestsDeeperThan(const SkeletonData& skeleton, int armature, size_t depth) {
    for (const BoneData& bone : skeleton.armatures[armature].bones)
        for (const BoneDisplay& display : bone.displays)
            if (display.armature >= 0 && (depth == 0 || nestsDeeperThan(skeleton, display.armature, depth - 1)))
                return true;
    return false;
}

void readArmature(const XmlElement& element, const SkeletonData& skeleton, ArmatureData& armature) {
    const std::vector<XmlElement> elements = element.children("Bone");
    armature.bones = namedAfter<BoneData>(elements);
    for (size_t i = 0; i < elements.size(); ++i) {
        BoneData& bone = armature.bones[i];
        bone.parent = elements[i].has("parent") ? resolve(elements[i], "parent", armature.bones) : -1;
        bone.rest = readPose(elements[i]);
        bone.displays = readDisplays(elements[i], skeleton);
        // Bones further down still have -1 for a parent, so a loop shows at the bone that closes
        // it.
        if (descendsFromItself(armature.bones, static_cast<int>(i)))
            elements[i].fail("the bone is its own ancestor");
    }
    // Last, since tracks are sized and resolved by the finished list of bones.
    for (const XmlElement& animation : element.children("Animation"))
        armature.animations.push_back(readAnimation(animation, armature.bones));
}

} // namespace

SkeletonData readSkeleton(const XmlElement& root) {
    const std::vector<XmlElement> elements = root.children("Armature");
    SkeletonData skeleton{namedAfter<ArmatureData>(elements)};
    for (size_t i = 0; i < elements.size(); ++i) {
        readArmature(elements[i], skeleton, skeleton.armatures[i]);
        // Armatures not yet read have a name but no bones, so a loop is found at the last of its
        // members.
        if (nestsDeeperThan(skeleton, static_cast<int>(i), elements.size()))
            elements[i].fail("the armature contains itself");
    }
    return skeleton;
}
