#pragma once

#include "core/events/event.h"

namespace events::ParseManager {

// What the backend should hear of. Its client drops both for the guest and while offline.
inline constexpr Event<void(std::string playerId, std::string levelId, int score, std::string objectives, int state,
                            int tries)>
    SUBMIT_SCORE{"ParseManager.SUBMIT_SCORE"};
inline constexpr Event<void()> UPDATE_PLAYER_DATA{"ParseManager.UPDATE_PLAYER_DATA"};

} // namespace events::ParseManager
