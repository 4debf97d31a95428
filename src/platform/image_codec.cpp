#include "platform/image_codec.h"

#include "platform/files.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <png.h>
#include <zlib.h>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_image loads its decoders at first use, which is not safe on two threads at once.
void loadDecoders() {
    [[maybe_unused]] static const int s_loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

constexpr std::string_view PNG_SIGNATURE = "\x89PNG";

// Beyond what graphics cards take; a small file can claim any size.
constexpr png_uint_32 LONGEST_SIDE = 8192;

// Where a picture's bytes come from: memory, or a file read as the decoding goes.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // All of `into`, or false and the reason in `fault`.
    virtual bool fill(uint8_t* into, size_t length) = 0;

    std::string fault;
};

class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string_view bytes) : m_bytes(bytes) {}

    bool fill(uint8_t* into, size_t length) override {
        if (length > m_bytes.size()) {
            fault = "the file ends early";
            return false;
        }
        std::copy_n(m_bytes.data(), length, into);
        m_bytes.remove_prefix(length);
        return true;
    }

private:
    std::string_view m_bytes;
};

// A block at a time, since libpng asks for a few bytes at a time.
class FileSource : public ByteSource {
public:
    // After the bytes already read from it.
    FileSource(NativeFile& file, std::string_view start)
        : m_file(file), m_block(std::max(BLOCK, start.size())), m_end(start.size()) {
        std::ranges::copy(start, m_block.begin());
    }

    bool fill(uint8_t* into, size_t length) override {
        while (length > 0) {
            if (m_next == m_end) {
                m_next = 0;
                m_end = m_file.read(reinterpret_cast<char*>(m_block.data()), m_block.size());
                if (m_end == 0) {
                    fault = m_file.fault().empty() ? "the file ends early" : m_file.fault();
                    return false;
                }
            }
            const size_t count = std::min(length, m_end - m_next);
            std::copy_n(m_block.data() + m_next, count, into);
            m_next += count;
            into += count;
            length -= count;
        }
        return true;
    }

private:
    static constexpr size_t BLOCK = 1 << 16;

    NativeFile& m_file;
    std::vector<uint8_t> m_block;
    size_t m_next = 0;
    size_t m_end = 0;
};

// libpng's read state, and what the decoding has come to. Kept out of the frame that calls setjmp, where whatever
// changes after the call is undefined once libpng jumps back.
struct PngReading {
    explicit PngReading(ByteSource& from) : source(from) {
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
        ByteSource& source = static_cast<PngReading*>(png_get_io_ptr(png))->source;
        if (!source.fill(into, length))
            png_error(png, source.fault.c_str());
    }

    ByteSource& source;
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
std::string decodePng(ByteSource& bytes, long texelsPerBand, const BandSink& sink) {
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
    if (!bytes.starts_with(PNG_SIGNATURE))
        return bytes.starts_with("\xFF\xD8") ? decodeJpeg(bytes) : DecodedImage{{}, "neither a PNG nor a JPEG picture"};
    DecodedImage image;
    MemorySource source(bytes);
    image.error = decodePng(source, long{LONGEST_SIDE} * LONGEST_SIDE, [&image](Bitmap whole, int) {
        image.bitmap = std::move(whole);
        return true;
    });
    if (!image.error.empty())
        image.bitmap = {};
    return image;
}

std::string decodeImageInBands(std::string_view bytes, long texelsPerBand, const BandSink& sink) {
    if (bytes.starts_with(PNG_SIGNATURE)) {
        MemorySource source(bytes);
        return decodePng(source, texelsPerBand, sink);
    }
    DecodedImage image = decodeImage(bytes);
    if (image.error.empty())
        sink(std::move(image.bitmap), 0);
    return image.error;
}

std::string decodeImageFileInBands(const std::string& nativeName, long texelsPerBand, const BandSink& sink) {
    NativeFile file(nativeName);
    std::string start(PNG_SIGNATURE.size(), '\0');
    start.resize(file.read(start.data(), start.size()));
    if (!file.fault().empty())
        return file.fault();
    if (start != PNG_SIGNATURE) {
        // Only PNG decodes as it is read.
        for (char block[1 << 16]; const size_t count = file.read(block, sizeof block);)
            start.append(block, count);
        return file.fault().empty() ? decodeImageInBands(start, texelsPerBand, sink) : file.fault();
    }
    FileSource source(file, start);
    return decodePng(source, texelsPerBand, sink);
}

std::string pngStructureFault(std::string_view bytes) {
    constexpr std::string_view FULL_SIGNATURE("\x89PNG\r\n\x1a\n", 8);
    // Its length, its type, its data and its checksum.
    constexpr size_t FRAME = 12;
    if (!bytes.starts_with(FULL_SIGNATURE))
        return "it is no PNG picture";
    const auto number = [&](size_t at) {
        uint32_t value = 0;
        for (size_t byte = at; byte < at + 4; ++byte)
            value = value << 8 | static_cast<uint8_t>(bytes[byte]);
        return value;
    };
    bool hasPixels = false;
    for (size_t at = FULL_SIGNATURE.size(); at + FRAME <= bytes.size();) {
        const uint32_t length = number(at);
        if (length > bytes.size() - at - FRAME)
            return "it ends early";
        const std::string_view chunk = bytes.substr(at + 4, 4 + length);
        const std::string_view type = chunk.substr(0, 4);
        if (crc32(0, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(chunk.size())) !=
            number(at + 4 + chunk.size()))
            return "its " + std::string(type) + " chunk is damaged";
        if (at == FULL_SIGNATURE.size() && type != "IHDR")
            return "it does not begin with its header";
        hasPixels |= type == "IDAT";
        if (type == "IEND")
            return hasPixels ? "" : "it holds no pixels";
        at += FRAME + length;
    }
    return "it ends early";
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
