#pragma once

#include "bake/art/render/sprite.h"
#include "bake/driver/plan.h"

namespace bake {

/// Packs sprites into as few pages as will hold them: "<stem>_0<suffix>.xml" and "<stem>_0<suffix>.png", and so on.
/// Equal texels are stored once.
Outputs packAtlas(const std::vector<Sprite>& sprites, const std::string& stem, int texelsPerPixel,
                  const std::string& suffix = "");

} // namespace bake
