#include "engine/assets/atlas.h"

#include "engine/xml/xml_document.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

platform::DecodedImage decodeFile(const std::string& nativeName) {
    const auto bytes = platform::readNativeFile(nativeName);
    return bytes ? platform::decodeImage(*bytes) : platform::DecodedImage{{}, "it cannot be read"};
}

Texture readPicture(const XmlElement& element, const std::shared_ptr<TexturePage>& page, double scale) {
    const Rect region(element.number("x"), element.number("y"), element.number("width"), element.number("height"));
    if (region.x < 0 || region.y < 0 || region.right() > page->width() || region.bottom() > page->height())
        element.fail("the picture does not lie on its page");

    const Rect placement(element.number("frameX") / scale, element.number("frameY") / scale, region.width / scale,
                         region.height / scale);
    const Point size(element.number("frameWidth", region.width) / scale,
                     element.number("frameHeight", region.height) / scale);
    return {page, region, placement, size, element.flag("flipX")};
}

} // namespace

void PageFile::startDecoding() {
    if (!m_taken && !m_decoding.valid())
        m_decoding = std::async(std::launch::async, decodeFile, m_nativeName);
}

bool PageFile::busy() const {
    return m_decoding.valid() && m_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

platform::Bitmap PageFile::takePixels() {
    m_taken = true;
    platform::DecodedImage image = m_decoding.valid() ? m_decoding.get() : decodeFile(m_nativeName);
    if (!image.error.empty())
        platform::logErrorOnce("Cannot show " + m_nativeName + ": " + image.error);
    return std::move(image.bitmap);
}

Atlas readAtlas(const XmlElement& root, std::string nativeImageName) {
    const int width = root.integer("width");
    const int height = root.integer("height");
    const double scale = root.number("scale", 1);
    if (width <= 0 || height <= 0 || scale <= 0)
        root.fail("an atlas needs a width, a height and a scale above 0");

    Atlas atlas;
    atlas.file = std::make_shared<PageFile>(std::move(nativeImageName));
    atlas.page = std::make_shared<TexturePage>(width, height, [file = atlas.file] { return file->takePixels(); });
    for (const XmlElement& element : root.children("SubTexture"))
        atlas.textures.emplace_back(element.text("name"), readPicture(element, atlas.page, scale));
    return atlas;
}
