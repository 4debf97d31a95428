#pragma once

#include "engine/animation/easing.h"
#include "engine/geometry.h"

#include <string>
#include <vector>

class XmlElement;

// Where a bone stands in its parent's space, or how far a key moves it from there. The rotation is in radians.
struct BonePose {
    double x = 0, y = 0;
    double rotation = 0;
    double scaleX = 1, scaleY = 1;
    double alpha = 1;
};

// Something a bone can show: a texture about a pivot, or another armature.
struct BoneDisplay {
    std::string texture;
    Point pivot;
    // An index into the skeleton's armatures; -1 for a texture.
    int armature = -1;
};

struct BoneData {
    std::string name;
    // An index into the armature's bones; -1 for none.
    int parent = -1;
    BonePose rest;
    std::vector<BoneDisplay> displays;
};

struct BoneKey {
    double time = 0;
    BonePose pose;
    // -1 shows nothing.
    int display = 0;
    // The way to the next key; none holds this one until then.
    std::optional<Ease> ease = Ease::LINEAR;
};

struct AnimationData {
    std::string name;
    double duration = 0;
    double fadeIn = 0;
    // 0 is endless.
    int passes = 1;
    // One a bone, with its keys in order of time; empty for a bone that rests.
    std::vector<std::vector<BoneKey>> tracks;
};

struct ArmatureData {
    std::string name;
    // In drawing order.
    std::vector<BoneData> bones;
    std::vector<AnimationData> animations;
};

// A skeleton file, as docs/formats.md describes it.
struct SkeletonData {
    std::vector<ArmatureData> armatures;
};

// Throws an XmlError for a name that leads nowhere, and for bones or armatures that contain themselves.
SkeletonData readSkeleton(const XmlElement& root);

// The index of the item of that name, or -1.
template <class Named>
int indexOfName(const std::vector<Named>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name)
            return static_cast<int>(i);
    return -1;
}
