#pragma once

#include "bake/art/render/bitmap.h"

namespace bake {

/// One named picture on its way into an atlas.
struct Sprite {
    std::string name;
    /// Unmirrored, so that a picture and its mirror image share their texels.
    Bitmap bitmap;
    bool mirrored = false;
    /// What the game takes for the picture's bounds. Texels may lie outside it.
    Area frame;
    /// The bitmap's texels for each of the frame's; below 1 once the picture has been thinned out.
    double density = 1;

    Area shownArea() const { return mirrored ? bitmap.area.mirrored() : bitmap.area; }
};

/// The form in which sprites wait in the cache.
std::string packSprites(const std::vector<Sprite>& sprites);
std::vector<Sprite> unpackSprites(std::string_view bytes);

} // namespace bake
