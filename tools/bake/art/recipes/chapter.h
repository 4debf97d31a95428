#pragma once

#include "bake/art/catalogue.h"

namespace bake {

/// Reads a `chapter` line and the lines below it, and puts each picture into the folder where the game looks for it.
void addChapter(const Line& line, Drawings& drawings, Catalogue& catalogue);

} // namespace bake
