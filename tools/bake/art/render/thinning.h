#pragma once

#include "bake/art/render/sprite.h"

namespace bake {

/// Gives fewer texels to those sprites of one still, run or skeleton that will not miss them: soft pictures such as
/// glows, large pictures, and the frames of a large run. They keep their size and place on the stage.
void thinOut(std::vector<Sprite>& sprites, int texelsPerPixel);

} // namespace bake
