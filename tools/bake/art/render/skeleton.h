#pragma once

#include "bake/art/render/reel.h"

namespace bake {

/// A rig that the game moves itself.
struct Armature {
    struct Animation {
        std::string name;
        Motion motion;
        double seconds = 1;
        double fadeIn = 0;
        int passes = 1;
    };

    /// Another armature of the skeleton, shown on top by a bone of its own.
    struct Child {
        std::string bone;
        std::string armature;
        int part = Rig::SELF;
    };

    std::string name;
    Rig rig;
    Framing framing;
    std::vector<Animation> animations;
    std::vector<Child> children;
};

struct Skeleton {
    struct Baked {
        std::string xml;
        std::vector<Sprite> sprites;
    };

    std::string name;
    std::vector<Armature> armatures;

    Baked render(int texelsPerPixel) const;
    void addTo(Key& key) const;
};

} // namespace bake
