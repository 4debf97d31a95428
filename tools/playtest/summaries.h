#pragma once

#include "playtest/session.h"

// The screens that close a level.
namespace playtest {

enum class Outcome { WON, LOST };

// None while no summary shows.
std::optional<Outcome> shownSummary();
Outcome waitForSummary(Session& session);
// Reports each objective of the running level as reached, and waits for the summary.
void winLevel(Session& session);

// Watches the summary to its end, closes its rewards and takes the way back to the book, all by touch. Returns the
// rewards as it met them.
std::vector<std::string> leaveSummary(Session& session);

} // namespace playtest
