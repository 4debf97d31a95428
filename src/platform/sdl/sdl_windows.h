#pragma once

#include "platform/window.h"

namespace platform {

// A resizable window on the user's desktop.
std::unique_ptr<Window> makeDesktopWindow();

// A window that needs no display and hears no input. It opens at the stage's own size.
std::unique_ptr<Window> makeUnseenWindow(bool watched);

} // namespace platform
