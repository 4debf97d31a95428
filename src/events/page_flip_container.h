#pragma once

#include "core/events/event.h"

namespace events::PageFlipContainer {

// The pages' pictures have just been drawn again: the open book shows them at once.
inline constexpr Event<void()> UPDATE_TEXTURES{"PageFlipContainer.UPDATE_TEXTURES"};
// A leaf that a finger turned has been let go, and starts to settle.
inline constexpr Event<void()> END_TOUCH{"PageFlipContainer.END_TOUCH"};
// A leaf starts to turn by itself; in a long opening, each of them.
inline constexpr Event<void()> OPEN_PAGE{"PageFlipContainer.OPEN_PAGE"};

} // namespace events::PageFlipContainer
