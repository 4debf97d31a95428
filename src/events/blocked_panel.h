#pragma once

#include "core/events/event.h"

#include <string>

// The panel through which friends help to unlock a chapter. No screen shows one, but data files may speak to the pages
// through these.
namespace events::BlockedPanel {
// A chapter page came into view: whether its chapter waits to be unlocked, and which it is.
inline constexpr Event<void(bool show, std::string chapterId, std::string bookId, int page)> ACTIVE{
    "BlockedPanel.ACTIVE"};
// A download covers the book.
inline constexpr Event<void()> HIDE{"BlockedPanel.HIDE"};
// The chapter was unlocked: its page looks for its package.
inline constexpr Event<void(std::string chapterId)> UNLOCK{"BlockedPanel.UNLOCK"};
} // namespace events::BlockedPanel
