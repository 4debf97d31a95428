#include "platform/ogg_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <algorithm>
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

// Bytes in memory, read by vorbisfile as if they were a file.
struct MemoryOgg {
    static size_t read(void* into, size_t size, size_t count, void* source) {
        auto& self = *static_cast<MemoryOgg*>(source);
        const size_t length = std::min(size * count, self.bytes.size() - self.at);
        std::copy_n(self.bytes.data() + self.at, length, static_cast<char*>(into));
        self.at += length;
        return size == 0 ? 0 : length / size;
    }

    std::string_view bytes;
    size_t at = 0;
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

std::string oggFault(std::string_view bytes) {
    MemoryOgg source{bytes};
    // Without a seek, vorbisfile reads the stream once from its start, which is all that a check needs.
    const ov_callbacks callbacks{&MemoryOgg::read, nullptr, nullptr, nullptr};
    OggVorbis_File file;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        return "it is no Ogg Vorbis sound";
    std::string fault;
    char block[4096];
    for (long count = 1; count > 0 && fault.empty();) {
        count = ov_read(&file, block, sizeof block, 0, 2, 1, nullptr);
        if (count < 0)
            fault = "the sound is damaged";
    }
    ov_clear(&file);
    return fault;
}

} // namespace platform
