#pragma once

#include "engine/display/texture.h"
#include "platform/image_codec.h"

#include <future>

class XmlElement;

// The picture file behind a page. It is decoded when its pixels are wanted, unless a worker was set on it earlier.
class PageFile {
public:
    explicit PageFile(std::string nativeName) : m_nativeName(std::move(nativeName)) {}

    void startDecoding();
    // A worker is still at it, so taking the pixels would mean waiting.
    bool busy() const;
    void waitForWorker() const;
    // Empty, and logged, if the file is no picture.
    platform::Bitmap takePixels();

private:
    std::string m_nativeName;
    std::future<platform::DecodedImage> m_decoding;
    bool m_taken = false;
};

// Where a picture file's texels go: onto that page, from that row down.
struct PagePlace {
    std::shared_ptr<PageFile> file;
    std::shared_ptr<TexturePage> page;
    int top = 0;
};

// The named pictures on one page.
struct Atlas {
    std::shared_ptr<PageFile> file;
    std::shared_ptr<TexturePage> page;
    std::vector<std::pair<std::string, Texture>> textures;
};

// Reads no pixels. Throws an XmlError for a picture that does not lie on the page.
Atlas readAtlas(const XmlElement& root, const std::string& nativeImageName);
