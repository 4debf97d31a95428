#pragma once

#include "bake/art/catalogue.h"

namespace bake {

inline constexpr Vec MAP_SIZE{384, 492};

/// From the one curve of a `path` line: the chapter's path file, the pictures of its stretches and decorations, and
/// the skeleton whose bone travels along it.
void addPathMap(const std::string& chapterId, const Line& line, const Destination& pictures, Drawings& drawings,
                Catalogue& catalogue);

} // namespace bake
