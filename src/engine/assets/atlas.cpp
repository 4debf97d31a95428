#include "engine/assets/atlas.h"

#include "engine/assets/page_stack.h"
#include "engine/xml/xml_document.h"
#include "platform/files.h"
#include "platform/log.h"

namespace {

platform::DecodedImage decodeFile(const std::string& nativeName) {
    const auto bytes = platform::readNativeFile(nativeName);
    return bytes ? platform::decodeImage(*bytes) : platform::DecodedImage{{}, "it cannot be read"};
}

Texture readPicture(const XmlElement& element, const PagePlace& place, Point pageSize, double pageScale) {
    const double scale = element.number("scale", pageScale);
    if (scale <= 0)
        element.fail("a picture needs a scale above 0");
    const Rect region(element.number("x"), element.number("y"), element.number("width"), element.number("height"));
    if (region.x < 0 || region.y < 0 || region.right() > pageSize.x || region.bottom() > pageSize.y)
        element.fail("the picture does not lie on its page");

    const Rect placement(element.number("frameX") / scale, element.number("frameY") / scale, region.width / scale,
                         region.height / scale);
    const Point size(element.number("frameWidth", region.width) / scale,
                     element.number("frameHeight", region.height) / scale);
    return {place.page,
            {region.x, region.y + place.top, region.width, region.height},
            placement,
            size,
            element.flag("flipX")};
}

} // namespace

void PageFile::startDecoding() {
    if (!m_taken && !m_decoding.valid())
        m_decoding = std::async(std::launch::async, decodeFile, m_nativeName);
}

bool PageFile::busy() const {
    return m_decoding.valid() && m_decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void PageFile::waitForWorker() const {
    if (m_decoding.valid())
        m_decoding.wait();
}

platform::Bitmap PageFile::takePixels() {
    m_taken = true;
    platform::DecodedImage image = m_decoding.valid() ? m_decoding.get() : decodeFile(m_nativeName);
    if (!image.error.empty())
        platform::logErrorOnce("Cannot show " + m_nativeName + ": " + image.error);
    return std::move(image.bitmap);
}

Atlas readAtlas(const XmlElement& root, const std::string& nativeImageName) {
    const int width = root.integer("width");
    const int height = root.integer("height");
    const double scale = root.number("scale", 1);
    if (width <= 0 || height <= 0 || scale <= 0)
        root.fail("an atlas needs a width, a height and a scale above 0");

    const PagePlace place = PageStack::place(nativeImageName, width, height);
    Atlas atlas{place.file, place.page};
    for (const XmlElement& element : root.children("SubTexture"))
        atlas.textures.emplace_back(element.text("name"), readPicture(element, place, Point(width, height), scale));
    return atlas;
}
