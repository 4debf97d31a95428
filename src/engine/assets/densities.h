#pragma once

#include "platform/files.h"

#include <vector>

// The pictures of a folder may come twice: as drawn for the device, and as a lean set of one texel per stage pixel,
// whose atlases and skeletons have base names that end in ".lean". In a window up to `LEAN_UP_TO` times the stage's
// size the lean set looks the same and takes under half the texture memory; a larger window keeps the finer set, to
// stay sharp.
namespace densities {

inline constexpr double LEAN_UP_TO = 1.1;

bool leanFor(double windowScale);

// Of a folder tree's files, those that a store reads: where a folder has a lean set, either it or the rest of its
// atlases and skeletons.
std::vector<platform::Path> chosen(const std::vector<platform::Path>& files, bool lean);

// What the file is known by in a store: its base name, without the lean set's mark.
std::string assetName(const platform::Path& file);

} // namespace densities
