#pragma once

#include "core/events/event.h"

namespace events::SummaryObjective {
// The main objective's progress was written. It may lie above the target at that moment.
inline constexpr Event<void()> UPDATE_MAIN_OBJECTIVE_PROGRSS{"SummaryObjective.UPDATE_MAIN_OBJECTIVE_PROGRSS"};
} // namespace events::SummaryObjective

namespace events::SummaryObjectives {
// An objective's bar has been checked, and the stars that it earned have landed.
inline constexpr Event<void()> PROCESS_NEXT_OBJECTIVE{"SummaryObjectives_PROCESS_NEXT_OBJECTIVE"};
} // namespace events::SummaryObjectives
