#pragma once

#include "bake/art/source/drawings.h"

namespace bake {

/// Whether an element only takes effect where it is referred to, as a gradient does.
bool isDefinition(std::string_view tag);

/// Turns a drawing into plain SVG, cut into a new layer wherever a part begins or ends.
Rig buildRig(Drawings& drawings, const Element& root, bool fromBehind);

} // namespace bake
