#pragma once

#include "bake/driver/plan.h"

namespace bake {

/// Makes the level files from the ".levels" sources, one source for each chapter and named after it.
void planLevels(Plan& plan);

} // namespace bake
