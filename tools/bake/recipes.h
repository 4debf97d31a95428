#pragma once

#include "bake/driver/plan.h"

namespace bake {

/// Lets every recipe add what it makes of the plan's sources.
void planEverything(Plan& plan);

} // namespace bake
