#pragma once

#include "bake/driver/error.h"

#include <string_view>
#include <vector>

namespace bake {

/// A line of a phrase or level source, with the indented lines below it joined on.
struct Statement {
    Location source;
    std::string text;
};

/// Leaves out blank lines and those that begin with "#".
std::vector<Statement> statementsOf(const std::string& file, std::string_view text);

} // namespace bake
