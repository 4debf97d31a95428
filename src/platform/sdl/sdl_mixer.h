#pragma once

#include "platform/mixer.h"

namespace platform {

// Null, with a note in the log, on a machine that has no audio device.
std::unique_ptr<Mixer> openSdlMixer();

} // namespace platform
