/*
 * Keeps the run's device kind, a tablet until setDevice() changes it, and the player's address
 * behind functions that reach them.
 */
#include "services/constants.h"

#include "engine/lifetime/run_wide.h"

namespace Constants {
namespace {

RunWide<Device> s_device{TABLET};
RunWide<std::string> s_playerEmail;

} // namespace

Device device() {
    return *s_device;
}

void setDevice(Device kind) {
    *s_device = kind;
}

bool debugMode() {
    return DEBUG_MODE;
}

std::string& playerEmail() {
    return *s_playerEmail;
}

} // namespace Constants
