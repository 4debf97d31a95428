#pragma once

#include "platform/options.h"

#include <iosfwd>

namespace playtest {

// Has the bot play in a process that is killed at a random moment, again and again on the same files. Throws a Failure
// unless each leaves a whole save with every level won so far, from which the next starts without an error.
void playWithKills(const platform::Options& options, int kills, std::ostream& output);

} // namespace playtest
