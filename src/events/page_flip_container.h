#pragma once

#include "core/events/event.h"

namespace events::PageFlipContainer {

// The pages' pictures have just been brought up to date: the open book draws them again at once.
inline constexpr Event<void()> UPDATE_TEXTURES{"PageFlipContainer.UPDATE_TEXTURES"};

} // namespace events::PageFlipContainer
