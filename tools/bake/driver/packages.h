#pragma once

#include "bake/driver/plan.h"

#include <cstdint>
#include <map>

namespace bake {

/// The download package that a baked file belongs to: a chapter id or a book's folder. Empty for a file that ships
/// with the application.
std::string downloadPackageOf(const std::string& path);

/// Whether it is only for the content server: no installation has it.
bool isServerPath(const std::string& path);

/// Where a baked file lies below the baked folder: under "app/", "packages/" or "server/".
std::string installedPath(const std::string& path);

/// The download descriptor of each device kind, from the paths and sizes of all baked files.
Outputs downloadDescriptors(const std::map<std::string, std::uintmax_t>& sizes);

} // namespace bake
