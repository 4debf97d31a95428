#include "services/constants.h"

#include "engine/lifetime/run_wide.h"

namespace Constants {
namespace {

RunWide<Device> s_device{TABLET};

} // namespace

Device device() {
    return *s_device;
}

void setDevice(Device kind) {
    *s_device = kind;
}

} // namespace Constants
