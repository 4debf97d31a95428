#pragma once

#include "platform/renderer.h"

#include <string>
#include <string_view>

namespace platform {

// A picture, or an empty bitmap and the reason.
struct DecodedImage {
    Bitmap bitmap;
    std::string error;
};

// PNG or JPEG. Safe on any thread, and so it logs nothing: the caller knows the file's name.
DecodedImage decodeImage(std::string_view bytes);

[[nodiscard]] bool writePng(const std::string& nativeName, const Bitmap& bitmap);

} // namespace platform
