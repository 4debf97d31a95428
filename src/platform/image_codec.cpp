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

// libpng's read state, and what the decoding has come to. Kept out of the frame that calls setjmp, where whatever
// changes after the call is undefined once libpng jumps back.
struct PngReading {
    explicit PngReading(std::string_view file) : bytes(file) {
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngReading::fail, &PngReading::ignore);
        if (png)
            info = png_create_info_struct(png);
        if (info)
            png_set_read_fn(png, this, &PngReading::read);
    }
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    static void fail(png_structp png, png_const_charp message) {
        static_cast<PngReading*>(png_get_error_ptr(png))->error = message;
        png_longjmp(png, 1);
    }
    static void ignore(png_structp, png_const_charp) {}
    static void read(png_structp png, png_bytep into, size_t length) {
        auto* reading = static_cast<PngReading*>(png_get_io_ptr(png));
        if (length > reading->bytes.size())
            png_error(png, "the file ends early");
        std::copy_n(reading->bytes.data(), length, into);
        reading->bytes.remove_prefix(length);
    }

    std::string_view bytes;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string error;
    Bitmap band;
    int top = 0;
};

// Red first, premultiplied, as the rest of the game wants them.
void premultiply(Bitmap& bitmap) {
    // SDL premultiplies only ARGB words, but treats the colours alike: our bytes will do where alpha is the top one.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    SDL_PremultiplyAlpha(bitmap.width, bitmap.height, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), bitmap.width * 4);
}

// Row by row into bands: the whole picture is never in memory unless a band is asked to hold it.
std::string decodePng(std::string_view bytes, long texelsPerBand, const BandSink& sink) {
    const auto reading = std::make_unique<PngReading>(bytes);
    if (!reading->info)
        return "there is no memory to decode it";
    png_structp png = reading->png;
    png_infop info = reading->info;
    if (setjmp(png_jmpbuf(png)))
        return reading->error;

    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (std::max(width, height) > LONGEST_SIDE)
        return "the picture is too large";
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // The passes of an interlaced picture each visit every band, so it is decoded whole.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const long rows = passes > 1 ? height : std::clamp<long>(texelsPerBand / width, 1, height);

    for (reading->top = 0; reading->top < static_cast<int>(height); reading->top += static_cast<int>(rows)) {
        const int bandRows = static_cast<int>(std::min<long>(rows, height - reading->top));
        reading->band = blankBitmap(static_cast<int>(width), bandRows);
        for (int pass = 0; pass < passes; ++pass)
            for (int row = 0; row < bandRows; ++row)
                png_read_row(png, reading->band.pixels.data() + size_t{4} * width * row, nullptr);
        premultiply(reading->band);
        if (!sink(std::move(reading->band), reading->top))
            return {};
    }
    png_read_end(png, nullptr);
    return {};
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
    if (!bytes.starts_with("\x89PNG"))
        return bytes.starts_with("\xFF\xD8") ? decodeJpeg(bytes) : DecodedImage{{}, "neither a PNG nor a JPEG picture"};
    DecodedImage image;
    image.error = decodePng(bytes, long{LONGEST_SIDE} * LONGEST_SIDE, [&image](Bitmap whole, int) {
        image.bitmap = std::move(whole);
        return true;
    });
    if (!image.error.empty())
        image.bitmap = {};
    return image;
}

std::string decodeImageInBands(std::string_view bytes, long texelsPerBand, const BandSink& sink) {
    if (bytes.starts_with("\x89PNG"))
        return decodePng(bytes, texelsPerBand, sink);
    DecodedImage image = decodeImage(bytes);
    if (image.error.empty())
        sink(std::move(image.bitmap), 0);
    return image.error;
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
