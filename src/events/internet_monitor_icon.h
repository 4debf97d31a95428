#pragma once

#include "core/events/event.h"

namespace events::InternetMonitorIcon {

// A level's bottom bar on a phone leaves the icon room beside its pause button, at this x; the next screen takes it
// back.
inline constexpr Event<void(std::optional<double> x)> ROOM_IN_LEVEL{"InternetMonitorIcon.ROOM_IN_LEVEL"};
// The main menu's version stands in the corner while the menu shows, and the icon then stands above it.
inline constexpr Event<void(bool taken)> CORNER_TAKEN{"InternetMonitorIcon.CORNER_TAKEN"};

} // namespace events::InternetMonitorIcon
