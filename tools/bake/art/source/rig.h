#pragma once

#include "bake/art/source/markup.h"
#include "bake/driver/error.h"

#include <vector>

namespace bake {

/// Something that turns about a joint. "face.sad" is a variant of the part "face" and moves as that does.
struct Part {
    std::string name;
    std::string variant;
    int parent = -1;
    Vec joint;
    bool hidden = false;
};

/// What is drawn at one depth, in the coordinates of the whole drawing.
struct Layer {
    int part = 0;
    Markup markup;
};

/// How a part differs from the way it was drawn.
struct PartPose {
    Vec offset;
    double degrees = 0;
    Vec scale{1, 1};
    double alpha = 1;
    bool visible = true;
};
using Pose = std::vector<PartPose>;

/// Where a pose leaves a part, its ancestors' poses included. A part that does not show has alpha 0.
struct Placement {
    Affine transform;
    double alpha = 1;
};

/// A drawing taken apart. Every drawing has the part "all", and below it "self", which is all but the ground shadow.
struct Rig {
    static constexpr int ALL = 0;
    static constexpr int SELF = 1;

    std::vector<Part> parts{{"all"}, {"self", "", ALL}};
    std::vector<Layer> layers;
    bool hasBack = false;

    static Rig of(Markup markup);

    /// -1 when there is none.
    int find(const std::string& name, const std::string& variant = {}) const;

    /// Shows or hides a part ("hat") or picks one variant ("face.sad") for as long as no motion says otherwise.
    void setShown(const std::string& fullName, bool shown, const Location& where);

    /// Draws another rig on top, with its origin on a part's joint.
    void attach(const Rig& other, int part);

    Pose restPose() const;
    Placement place(int part, const Pose& pose) const;
    Markup flatten(const Pose& pose) const;

    void addTo(Key& key) const;
};

/// The two sides of the first separator; the second is empty when there is none.
std::pair<std::string, std::string> cutAt(const std::string& text, char separator);

} // namespace bake
