#pragma once

#include <string>

namespace platform {

// A baked font's native name: in the running game's content, or else in that beside the program.
std::string fontFile(const std::string& fontName);

} // namespace platform
