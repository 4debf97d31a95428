#pragma once

#include "engine/display/texture.h"
#include "platform/image_codec.h"

#include <future>

class XmlElement;

// The picture file behind a page. A worker decodes it a band of rows at a time, and waits while a few bands are not
// yet taken, so that a page is never in memory twice.
class PageFile {
public:
    using Rows = std::function<void(platform::Bitmap band, int top)>;

    explicit PageFile(std::string nativeName);
    ~PageFile();
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    void startDecoding();
    bool started() const { return m_stream != nullptr; }
    const std::string& nativeName() const { return m_nativeName; }
    // Lets go of what has been decoded, so that the next pour decodes the file again.
    void rewind();
    // Gives `into` the bands decoded so far, with the row where each starts, until `texels` are spent. Waits for each
    // band if `wait`. True once every band has been given, or the file has turned out to be no picture, which is
    // logged.
    bool pour(const Rows& into, long& texels, bool wait);
    bool failed() const;

private:
    struct Stream;

    void letWorkerGo();

    std::string m_nativeName;
    std::shared_ptr<Stream> m_stream;
    std::future<void> m_worker;
};

// A page whose texels come from picture files.
class PouredPage : public TexturePage {
public:
    using TexturePage::TexturePage;

    // Moves decoded rows to the GPU until `texels` are spent, waiting for the workers only if `wait`. True once all of
    // them are there.
    virtual bool pour(platform::Renderer& renderer, long& texels, bool wait) = 0;

    // While it waits to be asked for, a picture of it that is drawn comes late: its page is decoded on the spot.
    void waitToBeAskedFor(bool waits) { m_waitsToBeAskedFor = waits; }

protected:
    bool m_waitsToBeAskedFor = false;
};

// A page of its own. Until all of its file is in, drawing from it waits for the rest.
class PicturePage : public PouredPage {
public:
    PicturePage(int width, int height, std::shared_ptr<PageFile> file);

    platform::GpuTexture* prepare(platform::Renderer& renderer) override;
    bool pour(platform::Renderer& renderer, long& texels, bool wait) override;
    void release() override;
    // All its texels are on the GPU.
    bool whole() const { return m_whole; }

private:
    std::shared_ptr<PageFile> m_file;
    std::unique_ptr<platform::GpuTexture> m_texture;
    bool m_whole = false;
};

// Where a picture file's texels go: onto that page, from that row down.
struct PagePlace {
    std::shared_ptr<PageFile> file;
    std::shared_ptr<PouredPage> page;
    int top = 0;
};

// The named pictures on one page.
struct Atlas {
    std::shared_ptr<PageFile> file;
    std::shared_ptr<PouredPage> page;
    std::vector<std::pair<std::string, Texture>> textures;
};

inline constexpr std::string_view ATLAS_ROOT = "TextureAtlas";

// Reads no pixels. Throws an XmlError for a picture that does not lie on the page.
Atlas readAtlas(const XmlElement& root, const std::string& nativeImageName);
// The same checks, and that it is an atlas at all, with no page made.
void checkAtlas(const XmlElement& root);

// Every row of a picture but those below `rows`, which belong to someone else.
void cutToRows(platform::Bitmap& band, int top, int rows);
