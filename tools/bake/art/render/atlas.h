#pragma once

#include "bake/art/render/sprite.h"
#include "bake/driver/plan.h"

namespace bake {

/// Packs sprites into as few pages as will hold them: "<stem>_0.xml" and "<stem>_0.png", and so on. Equal texels are
/// stored once.
Outputs packAtlas(const std::vector<Sprite>& sprites, const std::string& stem, int texelsPerPixel);

} // namespace bake
