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
// Its character needs the board undarkened.
inline constexpr Event<void()> FADE_MASK{"InGamePowerupB.FADE_MASK"};
// Its character has finished.
inline constexpr Event<void()> HIDE{"InGamePowerupB.HIDE"};
} // namespace events::InGamePowerupB

namespace events::PowerupTarget {
inline constexpr Event<void()> HIDE{"PowerupTarget.HIDE"};
} // namespace events::PowerupTarget
