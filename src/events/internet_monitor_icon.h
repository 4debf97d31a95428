#pragma once

#include "core/events/event.h"

namespace events::InternetMonitorIcon {

// A level's bottom bar on a phone leaves the icon room beside its pause button, at this x; the next screen takes it
// back.
inline constexpr Event<void(std::optional<double> x)> ROOM_IN_LEVEL{"InternetMonitorIcon.ROOM_IN_LEVEL"};

} // namespace events::InternetMonitorIcon
