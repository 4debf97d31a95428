#pragma once

#include "core/events/event.h"

// What the parts of the win summary tell it.
namespace events::Summary {

// The newest part has finished its show.
inline constexpr Event<void()> PROCESS_NEXT_STEP{"Summary.PROCESS_NEXT_STEP"};
// Queues a reward text (summary/win/rewards.h) to be shown at the end.
inline constexpr Event<void(std::string reward)> PUSH_REWARD{"Summary.PUSH_REWARD"};
// Shows the next reward of the queue, if there is one.
inline constexpr Event<void()> CHECK_REWARD{"Summary.CHECK_REWARD"};

} // namespace events::Summary
