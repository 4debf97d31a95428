#pragma once

#include "devserver/database.h"

#include <optional>

namespace devserver {

// Runs one of the backend's functions at a time given in seconds of Unix time. None if there is no such function; a
// body that lacks what the function needs throws.
std::optional<Json> callBackend(Database& database, const std::string& function, const Json& body, int64_t now);

} // namespace devserver
