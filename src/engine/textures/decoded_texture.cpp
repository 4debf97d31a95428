#include "engine/textures/decoded_texture.h"

#include "platform/image_codec.h"

Texture decodeTexture(std::string_view bytes) {
    const platform::Bitmap bitmap = platform::decodeImage(bytes).bitmap;
    if (bitmap.pixels.empty())
        return {};
    return Texture(std::make_shared<TexturePage>(bitmap.width, bitmap.height, [bitmap] { return bitmap; }));
}
