#pragma once

#include "bake/art/render/sprite.h"
#include "bake/driver/plan.h"

namespace bake {

/// Packs sprites into as few pages as will hold them: "<stem>_0<suffix>.xml" and "<stem>_0<suffix>.png", and so on.
/// Equal texels are stored once.
Outputs packAtlas(const std::vector<Sprite>& sprites, const std::string& stem, int texelsPerPixel,
                  const std::string& suffix = "");

/// The sprites of one atlas and the names of its files, as `packAtlas` takes them.
struct AtlasSprites {
    std::vector<Sprite> sprites;
    std::string stem;
    std::string suffix;
};

/// Packs several atlases into pages of one width, the one whose pages take the fewest texels together, so that the
/// pages laid one below another in one texture leave no empty texels beside a narrower one.
Outputs packAtlasesToOneWidth(const std::vector<AtlasSprites>& atlases, int texelsPerPixel);

} // namespace bake
