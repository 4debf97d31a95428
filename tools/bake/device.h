#pragma once

namespace bake {

enum class Device { TABLET, PHONE };

inline constexpr Device DEVICES[] = {Device::TABLET, Device::PHONE};

/// What the content of one device kind is baked for.
struct DeviceFacts {
    const char* name;
    const char* textureFolder;
    int stageWidth;
    int stageHeight;
    int texelsPerPixel;
};

constexpr DeviceFacts facts(Device device) {
    return device == Device::TABLET ? DeviceFacts{"tablet", "1x", 1024, 768, 2}
                                    : DeviceFacts{"phone", "2x", 640, 960, 1};
}

} // namespace bake
