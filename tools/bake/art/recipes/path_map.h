#pragma once

#include "bake/art/catalogue.h"

namespace bake {

inline constexpr Vec MAP_SIZE{384, 444};

/// From the one curve of a `path` line: the chapter's path file, the pictures of its stretches and decorations, and
/// the skeleton whose bone travels along it. The curve has a point for each of the chapter's `levels`, so the file
/// has that many nodes and one stretch fewer.
void addPathMap(const std::string& chapterId, const Line& line, int levels, const Destination& pictures,
                Drawings& drawings, Catalogue& catalogue);

} // namespace bake
