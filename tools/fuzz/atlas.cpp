#include "engine/assets/atlas_layout.h"
#include "engine/display/texture.h"
#include "fuzz/target.h"
#include "platform/image_codec.h"

#include <memory>

namespace {

// A small band, so that a picture of a few rows comes in several.
constexpr long TEXELS_PER_BAND = 4096;

void useDescription(std::string_view text) {
    std::optional<AtlasLayout> layout;
    try {
        layout = readAtlasLayout(XmlDocument(text, "input").root());
    } catch (const XmlError&) {
        return;
    }
    const auto page = std::make_shared<TexturePage>(layout->width, layout->height, nullptr);
    for (const AtlasPicture& picture : layout->pictures) {
        const Rect& region = picture.region;
        require(region.x >= 0 && region.y >= 0 && region.right() <= layout->width && region.bottom() <= layout->height,
                "a picture lies on its page");
        // What drawing asks of a picture: where its corners lie, and a part of it.
        const Texture texture(page, region, picture.placement, picture.size, picture.flipX);
        texture.pageCoordinates({texture.width(), texture.height()});
        texture.subTexture({0, 0, texture.width() / 2, texture.height() / 2});
    }
}

void usePicture(std::string_view bytes) {
    int rows = 0;
    int width = 0;
    platform::decodeImageInBands(bytes, TEXELS_PER_BAND, [&](platform::Bitmap band, int top) {
        require(top == rows, "each band begins where the last one ended");
        require(rows == 0 || band.width == width, "every band is as wide as the picture");
        require(band.pixels.size() == size_t{4} * band.width * band.height, "a band holds all of its texels");
        width = band.width;
        rows += band.height;
        return true;
    });
}

} // namespace

// The input is a downloaded atlas: its description, then a NUL and its picture, which the game reads as they come.
void fuzz(std::string_view input) {
    const size_t end = input.find('\0');
    useDescription(input.substr(0, end));
    if (end != input.npos)
        usePicture(input.substr(end + 1));
}
