#pragma once

#include "bake/driver/plan.h"
#include "models/books.h"

namespace bake {

/// Copies everything below content/documents to the same path in the packages. A file directly in documents/embedded
/// serves both device kinds, and "{{a|b}}" in it reads a on tablets and b on phones.
void planDocuments(Plan& plan);

/// How many levels the book's definitions give a chapter; 0 when they do not list it.
int listedLevels(const std::string& contentFolder, books::Chapter chapter);

/// Copies the game's two fonts from the system's packages.
void planFonts(Plan& plan);

} // namespace bake
