#include "platform/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_image loads its decoders at first use, which is not safe on two threads at once.
void loadDecoders() {
    [[maybe_unused]] static const int s_loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Bitmap premultiplied(const SDL_Surface& surface) {
    Bitmap bitmap{surface.w, surface.h, std::vector<uint8_t>(size_t{4} * surface.w * surface.h)};
    SDL_PremultiplyAlpha(surface.w, surface.h, SDL_PIXELFORMAT_ARGB8888, surface.pixels, surface.pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), surface.w * 4);
    return bitmap;
}

} // namespace

DecodedImage decodeImage(std::string_view bytes) {
    // SDL premultiplies only ARGB words, but treats the colours alike: our bytes will do where alpha is the top one.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);

    loadDecoders();
    // Pictures also come from the network: keep them away from the many other decoders.
    const bool png = bytes.starts_with("\x89PNG");
    if (!png && !bytes.starts_with("\xFF\xD8"))
        return {{}, "neither a PNG nor a JPEG picture"};

    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(png ? IMG_LoadPNG_RW(source) : IMG_LoadJPG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {{}, SDL_GetError()};
    return {premultiplied(*surface), {}};
}

bool writePng(const std::string& nativeName, const Bitmap& bitmap) {
    loadDecoders();
    std::vector<uint8_t> straight = bitmap.pixels;
    for (size_t pixel = 0; pixel < straight.size(); pixel += 4) {
        const int alpha = straight[pixel + 3];
        if (alpha != 0 && alpha != 255)
            for (size_t at = pixel; at < pixel + 3; ++at)
                straight[at] = static_cast<uint8_t>(std::min(255, (straight[at] * 255 + alpha / 2) / alpha));
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), nativeName.c_str()) == 0;
}

} // namespace platform
