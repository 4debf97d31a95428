#pragma once

#include "core/events/event.h"

namespace events::ChapterPage {

// A leaf is about to turn: every page brings the pictures of itself up to date.
inline constexpr Event<void()> UPDATE_RENDERER{"ChapterPage.UPDATE_RENDERER"};

} // namespace events::ChapterPage
