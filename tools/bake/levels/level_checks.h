#pragma once

#include "bake/levels/level_source.h"

namespace bake {

/// Throws an Error at the first thing in a chapter's levels that could not be played or won.
void checkLevels(const std::vector<LevelSource>& levels);

} // namespace bake
