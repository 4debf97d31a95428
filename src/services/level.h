#pragma once

#include "core/animation/custom_juggler.h"

class AssetManager;

// What everything inside a level shares. ChapterState runs these; they live here so that the rooms below it can reach
// them.
namespace Level {

// The level's clock: it stops while the level is paused, and is purged when the level is left.
CustomJuggler& juggler();
// The level's asset store, emptied when the level is left.
AssetManager& assets();

// Whether the running level is limited by moves and not by time.
bool isMoveBased();
void setMoveBased(bool moveBased);

} // namespace Level
