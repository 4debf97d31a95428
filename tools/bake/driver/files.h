#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// Throws an Error when the file cannot be read.
std::string readFile(const std::string& path);

/// Creates the folders above the file. Throws an Error when the file cannot be written.
void writeFile(const std::string& path, std::string_view bytes);

/// Every file below a folder, relative to it and sorted. A missing folder has none.
std::vector<std::string> listFiles(const std::string& folder);

/// The line, counted from 1, on which a byte of a text lies.
int lineAt(std::string_view text, size_t offset);

/// Splits at every separator, keeping empty pieces.
std::vector<std::string> split(std::string_view text, char separator);

} // namespace bake
