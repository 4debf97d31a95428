#pragma once

#include "core/events/event.h"

namespace events::InternetMonitorIcon {

// A level's bottom bar on a phone leaves the icon room beside its pause button, at this x; the next screen takes it
// back.
inline constexpr Event<void(std::optional<double> x)> ROOM_IN_LEVEL{"InternetMonitorIcon.ROOM_IN_LEVEL"};
// The main menu's version, or an open book's bookmarks and the ground beneath it, reach into the corner while they
// show, and the icon then stands above them.
inline constexpr Event<void(bool taken)> CORNER_TAKEN{"InternetMonitorIcon.CORNER_TAKEN"};

} // namespace events::InternetMonitorIcon
