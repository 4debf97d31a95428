#pragma once

#include "bake/art/render/sprite.h"
#include "bake/art/source/drawings.h"

namespace bake {

/// How large a drawing comes out and where it lies in its picture. Lengths are logical pixels.
struct Framing {
    double scale = 1;
    /// When above 0, the scale is chosen to make the drawing this wide, or this high, or the largest that is neither
    /// more.
    Vec extent;
    /// Without a size, the picture is as large as it needs to be.
    std::optional<Vec> size;
    /// Where the drawing's origin lies. Without it, that is the centre of a picture that has a size.
    std::optional<Vec> pivot;
    /// Centres the drawing itself, wherever its origin is.
    bool centred = false;
    /// Cuts the drawing off at the picture's edges and keeps the empty margins.
    bool cropped = false;
    bool mirrored = false;

    double scaleFor(const Rig& rig) const;
    void addTo(Key& key) const;
};

/// Pictures that share one frame: a still, or the frames of a run.
struct Reel {
    std::vector<std::string> names;
    /// The drawings take turns, each for an equal share of the frames.
    std::vector<Actor> stages;
    Framing framing;
    /// Gives every picture a white twin whose name ends in "_flash".
    bool flash = false;

    static Reel still(std::string name, Markup markup, const Framing& framing);

    std::vector<std::string> spriteNames() const;
    std::vector<Sprite> render(int texelsPerPixel) const;
    void addTo(Key& key) const;
};

} // namespace bake
