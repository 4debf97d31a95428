#include "platform/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <png.h>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_image loads its decoders at first use, which is not safe on two threads at once.
void loadDecoders() {
    [[maybe_unused]] static const int s_loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Beyond what graphics cards take; a small file can claim any size.
constexpr png_uint_32 LONGEST_SIDE = 8192;

Bitmap blankBitmap(int width, int height) {
    return {width, height, std::vector<uint8_t>(size_t{4} * width * height)};
}

// Straight into the bitmap: by way of SDL_image, a page would be in memory twice.
DecodedImage decodePng(std::string_view bytes) {
    // SDL premultiplies only ARGB words, but treats the colours alike: our bytes will do where alpha is the top one.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);

    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return {{}, image.message};
    if (std::max(image.width, image.height) > LONGEST_SIDE) {
        png_image_free(&image);
        return {{}, "the picture is too large"};
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = blankBitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    uint8_t* pixels = bitmap.pixels.data();
    if (!png_image_finish_read(&image, nullptr, pixels, 0, nullptr))
        return {{}, image.message};
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, pixels, bitmap.width * 4,
                         SDL_PIXELFORMAT_ARGB8888, pixels, bitmap.width * 4);
    return {std::move(bitmap), {}};
}

DecodedImage decodeJpeg(std::string_view bytes) {
    loadDecoders();
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_LoadJPG_RW(source), SDL_FreeSurface);
    SDL_RWclose(source);
    if (surface)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {{}, SDL_GetError()};
    Bitmap bitmap = blankBitmap(surface->w, surface->h);
    std::copy_n(static_cast<const uint8_t*>(surface->pixels), bitmap.pixels.size(), bitmap.pixels.begin());
    return {std::move(bitmap), {}};
}

} // namespace

// Pictures also come from the network: they are kept away from SDL_image's many other decoders.
DecodedImage decodeImage(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG"))
        return decodePng(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return decodeJpeg(bytes);
    return {{}, "neither a PNG nor a JPEG picture"};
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
