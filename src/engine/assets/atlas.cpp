/*
 * Moves picture files from disk to GPU textures in bands of rows. A worker thread decodes a file
 * into a small queue in PageFile::Stream, and the drawing side empties that queue through
 * PageFile::pour, within a budget of texels. PicturePage pours one file into one texture, a little
 * per frame or all at once when it is drawn early. Reading an atlas only creates names, regions
 * and page objects; decoding starts with startDecoding or the first pour.
 */
#include "engine/assets/atlas.h"

#include "engine/assets/atlas_layout.h"
#include "engine/assets/page_stack.h"
#include "engine/xml/xml_document.h"
#include "platform/files.h"
#include "platform/log.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>

namespace {

// A band is a little over 1 MB, which the heap maps apart and so hands back as soon as it is freed. A worker makes at
// most this many before the first is taken.
constexpr long TEXELS_PER_BAND = 288 * 1024;
constexpr size_t BANDS_AHEAD = 2;

} // namespace

// Shared by the worker and the PageFile. The mutex guards every field below it, and each change
// that the other side may be waiting for is announced through `changed`.
struct PageFile::Stream {
    struct Band {
        platform::Bitmap rows;
        int top;
    };

    std::mutex mutex;
    // Both ways: a band was made or taken, or the decoding has ended.
    std::condition_variable changed;
    std::deque<Band> bands;
    bool finished = false;
    bool unwanted = false;
    std::string error;

    void decode(const std::string& nativeName) {
        std::string fault =
            platform::decodeImageFileInBands(nativeName, TEXELS_PER_BAND, [this](platform::Bitmap rows, int top) {
                return offer(std::move(rows), top);
            });
        // Set after a stop or a fault as well as at a proper end; without it a pour that waits
        // would never wake.
        const std::lock_guard lock(mutex);
        error = std::move(fault);
        finished = true;
        changed.notify_all();
    }

    // False once nobody wants the rest.
    bool offer(platform::Bitmap rows, int top) {
        std::unique_lock lock(mutex);
        // Holds the worker back while BANDS_AHEAD bands lie untaken. Setting `unwanted` must also
        // wake it, or nobody could end a worker whose queue is full.
        changed.wait(lock, [this] { return bands.size() < BANDS_AHEAD || unwanted; });
        if (unwanted)
            return false;
        bands.push_back({std::move(rows), top});
        changed.notify_all();
        return true;
    }
};

PageFile::PageFile(std::string nativeName) : m_nativeName(std::move(nativeName)) {}

// The future of std::async blocks in its destructor until the task ends, so a worker waiting on a
// full queue must be told to stop first.
PageFile::~PageFile() {
    letWorkerGo();
}

// The worker may be waiting for its bands to be taken.
void PageFile::letWorkerGo() {
    if (!m_stream)
        return;
    const std::lock_guard lock(m_stream->mutex);
    m_stream->unwanted = true;
    m_stream->changed.notify_all();
}

void PageFile::rewind() {
    letWorkerGo();
    // The wait is short only because letWorkerGo came before it. The next startDecoding makes a
    // fresh Stream, from the first row and with no old error.
    if (m_worker.valid())
        m_worker.wait();
    m_worker = {};
    m_stream.reset();
}

void PageFile::startDecoding() {
    // The stream stays after decoding has finished, so pour can call this each time without
    // decoding the file twice.
    if (m_stream)
        return;
    m_stream = std::make_shared<Stream>();
    m_worker = std::async(std::launch::async, [stream = m_stream, name = m_nativeName] { stream->decode(name); });
}

bool PageFile::pour(const Rows& into, long& texels, bool wait) {
    startDecoding();
    // The budget is checked before a band, not after, so the last one may overshoot. With 300,000
    // texels and bands of 294,912, the first leaves 5,088, which still admits a second and ends at
    // -289,824.
    while (texels > 0) {
        std::unique_lock lock(m_stream->mutex);
        if (wait)
            m_stream->changed.wait(lock, [this] { return !m_stream->bands.empty() || m_stream->finished; });
        // Bands are emptied before `finished` counts, so the rows made last are not lost when the
        // worker ends early.
        if (m_stream->bands.empty()) {
            if (m_stream->finished && !m_stream->error.empty())
                platform::logErrorOnce("Cannot show " + m_nativeName + ": " + m_stream->error);
            return m_stream->finished;
        }
        Stream::Band band = std::move(m_stream->bands.front());
        m_stream->bands.pop_front();
        m_stream->changed.notify_all();
        // Unlocked before the upload, so that the worker can add its next band meanwhile.
        lock.unlock();
        texels -= long{band.rows.width} * band.rows.height;
        into(std::move(band.rows), band.top);
    }
    // The budget ran out. This is false even if the last band has just been given; the next call
    // with texels to spend finds the queue empty and returns true.
    return false;
}

bool PageFile::failed() const {
    if (!m_stream)
        return false;
    const std::lock_guard lock(m_stream->mutex);
    return m_stream->finished && !m_stream->error.empty();
}

PicturePage::PicturePage(int width, int height, std::shared_ptr<PageFile> file)
    : PouredPage(width, height, nullptr), m_file(std::move(file)) {}

platform::GpuTexture* PicturePage::prepare(platform::Renderer& renderer) {
    if (m_waitsToBeAskedFor && !m_whole)
        platform::logErrorOnce("A picture of " + m_file->nativeName() + " is drawn before its page is asked for");
    // An unlimited budget with waiting: drawing blocks here until the page is whole. The result is
    // null if the file could not be decoded.
    long all = std::numeric_limits<long>::max();
    pour(renderer, all, true);
    return m_texture.get();
}

bool PicturePage::pour(platform::Renderer& renderer, long& texels, bool wait) {
    // A failed page counts as whole too, so it is not decoded again on each draw; release() is
    // what allows another try.
    if (m_whole)
        return true;
    if (!m_texture)
        m_texture = renderer.createTexture({width(), height(), {}});
    m_whole = m_file->pour(
        [this](platform::Bitmap band, int top) {
            // The texture has the height that the atlas states, and a taller file must not write
            // below it.
            cutToRows(band, top, height());
            m_texture->update(0, top, band);
        },
        texels, wait);
    // As if it had never been there, rather than half of it.
    if (m_whole && m_file->failed())
        m_texture.reset();
    return m_whole;
}

void PicturePage::release() {
    m_texture.reset();
    m_whole = false;
    m_file->rewind();
}

void cutToRows(platform::Bitmap& band, int top, int rows) {
    // With 100 rows, a band of 16 that starts at row 90 keeps 10, and one that starts at row 120
    // keeps none.
    band.height = std::clamp(rows - top, 0, band.height);
    if (band.height == 0)
        band.pixels.clear();
}

Atlas readAtlas(const XmlElement& root, const std::string& nativeImageName) {
    // Read before the page is placed, so a malformed atlas throws without having claimed a layer
    // of the stack.
    const AtlasLayout layout = readAtlasLayout(root);
    const PagePlace place = PageStack::place(nativeImageName, layout.width, layout.height);
    Atlas atlas{place.file, place.page};
    for (const AtlasPicture& picture : layout.pictures) {
        // Regions count from the top of the file, so the layer's first row is added: y 40 in a
        // layer that starts at 1024 becomes 1064.
        const Rect& region = picture.region;
        atlas.textures.emplace_back(picture.name,
                                    Texture(place.page, {region.x, region.y + place.top, region.width, region.height},
                                            picture.placement, picture.size, picture.flipX));
    }
    return atlas;
}

void checkAtlas(const XmlElement& root) {
    if (root.name() != ATLAS_ROOT)
        root.fail("an atlas is a <" + std::string(ATLAS_ROOT) + ">");
    // The layout is dropped; the call is made for the errors it throws.
    readAtlasLayout(root);
}
