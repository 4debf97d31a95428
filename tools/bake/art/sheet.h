#pragma once

#include "bake/device.h"
#include "bake/driver/plan.h"

namespace bake {

struct SheetRequest {
    /// Each is an .svg or .art file, a piece of a package folder, the beginning of a name, or a manifest line.
    std::vector<std::string> subjects;
    Device device = Device::TABLET;
    /// The most frames shown of each run and animation.
    int frames = 8;
    double zoom = 1;
    int threads = 1;
};

/// A contact sheet as a PNG, drawn straight from the sources.
std::string contactSheet(const Plan& plan, const SheetRequest& request);

} // namespace bake
