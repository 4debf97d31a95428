#pragma once

#include "bake/art/source/manifest.h"
#include "bake/driver/plan.h"

namespace bake {

/// The particle-designer file for a `particles` line.
Output particleFile(const Line& line, const std::string& folder);

} // namespace bake
