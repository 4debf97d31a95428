/*
 * Declares a coin event that carries no amount, only the signal.
 */
#pragma once

#include "core/events/event.h"

namespace events::DisplayCoins {

inline constexpr Event<void()> UPDATE_COINS{"DisplayCoins_UPDATE_COINS"};

} // namespace events::DisplayCoins
