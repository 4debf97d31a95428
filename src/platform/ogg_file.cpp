#include "platform/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <bit>
#include <vorbis/vorbisfile.h>

namespace platform {
namespace {

// Open for as long as it is in scope, if it could be opened.
struct OpenOgg {
    explicit OpenOgg(const std::string& name) : open(ov_fopen(name.c_str(), &file) == 0) {}
    ~OpenOgg() {
        if (open)
            ov_clear(&file);
    }

    OggVorbis_File file;
    bool open;
};

} // namespace

std::optional<Samples> decodeOgg(const std::string& nativeName) {
    OpenOgg ogg(nativeName);
    if (!ogg.open)
        return std::nullopt;
    const vorbis_info* info = ov_info(&ogg.file, -1);
    Samples samples{info->channels, static_cast<int>(info->rate), {}};

    constexpr int BYTES_PER_SAMPLE = 2;
    constexpr int SIGNED = 1;
    char block[4096];
    while (const long count = ov_read(&ogg.file, block, sizeof block, std::endian::native == std::endian::big,
                                      BYTES_PER_SAMPLE, SIGNED, nullptr)) {
        if (count < 0)
            return std::nullopt;
        samples.bytes.insert(samples.bytes.end(), block, block + count);
    }
    return samples;
}

std::optional<double> oggSeconds(const std::string& nativeName) {
    OpenOgg ogg(nativeName);
    return ogg.open ? std::optional(ov_time_total(&ogg.file, -1)) : std::nullopt;
}

} // namespace platform
