#pragma once

#include "core/events/event.h"

class Gem;

// They name no sender: where two volleys fly at once, only each one's onComplete tells them apart.
namespace events::FxHyperMatch {

// A shot has landed.
inline constexpr Event<void()> HYPER_EFFECT_SHOOT{"FxHyperMatch.ON_SHOOT"};
// Half a second later, its gem is handed back. `addPowerup` is true for the volley's last five.
inline constexpr Event<void(::Gem* gem, bool addPowerup)> HYPER_EFFECT_PROGRESS{"FxHyperMatch.HYPER_EFFECT_PROGRESS"};
inline constexpr Event<void()> HYPER_EFFECT_COMPLETE{"FxHyperMatch.HYPER_EFFECT_COMPLETE"};

} // namespace events::FxHyperMatch
