#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace playtest {

class Session;

// Plays one command a line in a started session; blank lines and those that begin with "#" are passed over. Throws a
// Failure that names the line.
void runScript(Session& session, std::string_view script, std::string_view name, std::ostream& output);

// The commands and their arguments, a line each.
std::string describeCommands();

} // namespace playtest
