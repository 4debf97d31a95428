#pragma once

#include "core/events/event.h"

class Gem;

namespace events::InGamePowerupA {
// Its gem has been tapped.
inline constexpr Event<void()> HIDE{"InGamePowerupA.HIDE"};
} // namespace events::InGamePowerupA

namespace events::InGamePowerupB {
// Its target has been picked.
inline constexpr Event<void(::Gem* target)> START{"InGamePowerupB.START"};
} // namespace events::InGamePowerupB
