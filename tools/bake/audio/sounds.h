#pragma once

#include "bake/audio/score.h"
#include "bake/driver/plan.h"

namespace bake {

/// Every tune and effect of every ".abc" file.
void planSounds(Plan& plan);

namespace audio {

/// Plays a score and brings it to the game's loudness. Refuses one that is silent, clipped or of a wrong length.
Samples render(const Score& score);

} // namespace audio
} // namespace bake
