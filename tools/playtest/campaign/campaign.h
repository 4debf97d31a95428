#pragma once

#include "platform/options.h"

#include <iosfwd>
#include <string>

namespace playtest {

// Plays a new game by touch alone until that level is won and left, or with no id every level of the shelf. Prints the
// id of each as it is won. True unless an error was logged; throws a Failure when it gets no further.
bool playCampaign(const platform::Options& options, const std::string& lastLevel, std::ostream& output);

} // namespace playtest
