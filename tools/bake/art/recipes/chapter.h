#pragma once

#include "bake/art/catalogue.h"

namespace bake {

/// Reads a `chapter` line and the lines below it, and puts each picture into the folder where the game looks for it.
/// The book's definitions in the content folder say how many levels the chapter's path must have.
void addChapter(const Line& line, const std::string& contentFolder, Drawings& drawings, Catalogue& catalogue);

} // namespace bake
