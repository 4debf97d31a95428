#include "engine/textures/decoded_texture.h"

#include "platform/image_codec.h"

Texture decodeTexture(std::string_view bytes) {
    platform::Bitmap bitmap = platform::decodeImage(bytes).bitmap;
    if (bitmap.pixels.empty())
        return {};
    const int width = bitmap.width;
    const int height = bitmap.height;
    // The page asks for its pixels once at the most.
    return Texture(std::make_shared<TexturePage>(width, height,
                                                 [bitmap = std::move(bitmap)]() mutable { return std::move(bitmap); }));
}
