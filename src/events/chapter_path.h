#pragma once

#include "core/events/event.h"

namespace events::ChapterPath {

// Every map's portrait, where it shows, glides there, ending a little above the point.
inline constexpr Event<void(double x, double y)> MOVE_PORTRAIT{"ChapterPath.MOVE_PORTRAIT"};

} // namespace events::ChapterPath
