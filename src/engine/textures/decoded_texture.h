#pragma once

#include "engine/display/texture.h"

#include <string_view>

// The picture in a downloaded PNG or JPEG, at one texel a pixel. Any other bytes give a texture that draws nothing.
Texture decodeTexture(std::string_view bytes);
