#pragma once

#include "bake/art/render/bitmap.h"
#include "bake/art/source/markup.h"

namespace bake {

/// All that the markup shows, trimmed, at `scale` texels to one of its units.
Bitmap rasterise(const Markup& markup, double scale);

/// Just the given texels of it.
Bitmap rasterise(const Markup& markup, double scale, const Area& area);

} // namespace bake
