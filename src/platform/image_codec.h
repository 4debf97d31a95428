#pragma once

#include "platform/renderer.h"

#include <functional>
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

// Takes each band of rows with the row where it starts, and may stop the decoding by returning false.
using BandSink = std::function<bool(Bitmap band, int top)>;
// The same, a band of about `texelsPerBand` at a time, so that the whole picture need never be in memory. The bands
// that come before a fault are given all the same; the fault is returned, or nothing.
std::string decodeImageInBands(std::string_view bytes, long texelsPerBand, const BandSink& sink);
// The same from a file, which is read as the decoding goes, so that not even the file need be in memory whole.
std::string decodeImageFileInBands(const std::string& nativeName, long texelsPerBand, const BandSink& sink);

// Why the bytes are no whole PNG file, by its chunks and their checksums alone; empty if they are one. A file that was
// damaged or replaced fails this as surely as a decoding, in a hundredth of the time.
std::string pngStructureFault(std::string_view bytes);

[[nodiscard]] bool writePng(const std::string& nativeName, const Bitmap& bitmap);

} // namespace platform
