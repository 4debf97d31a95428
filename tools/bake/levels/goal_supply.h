#pragma once

#include "bake/levels/level_source.h"

namespace bake {

/// The most that a level could ever count of an objective kind, however long it was played.
int goalSupply(const LevelSource& level, std::string_view kind);

} // namespace bake
