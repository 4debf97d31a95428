#include "services/content/downloader.h"

#include "engine/animation/juggler.h"
#include "engine/http_call.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace {

// A hotspot's login page or a server's excuse, stored as a picture, would spoil its chapter for good.
bool looksRight(const platform::Path& file, std::string_view bytes) {
    const std::string extension = file.extension();
    if (extension == ".png")
        return bytes.starts_with("\x89PNG");
    if (extension == ".ogg")
        return bytes.starts_with("OggS");
    if (extension == ".xml" || extension == ".pex")
        return bytes.substr(0, 16).find('<') != std::string_view::npos;
    return !bytes.empty();
}

} // namespace

Downloader::Downloader(std::vector<Item> items, Limits limits, std::function<void(bool)> onEnd)
    : m_items(std::move(items)), m_limits(limits), m_onEnd(std::move(onEnd)) {
    if (m_items.empty())
        defaultJuggler().delayCall(this, 0, [this] { end(true); });
    else
        fetchNext();
}

void Downloader::fetchNext() {
    const Item& item = m_items[m_next++];
    HttpRequest request = HttpRequest::get(item.url);
    request.deadlineSeconds = m_limits.seconds;
    request.maxBodyBytes = m_limits.bytes;
    auto* call = make<HttpCall>(request, [this, &item](const HttpResponse& response) {
        if (!response.ok() || !looksRight(item.file, response.body) ||
            !platform::current().files().write(item.file, response.body)) {
            platform::logInfo("could not fetch " + item.file.relative +
                              (response.error.empty() ? "" : ": " + response.error));
            return end(false);
        }
        m_bytesLoaded += static_cast<double>(response.body.size());
        progressed.emit(m_bytesLoaded);
        m_next < m_items.size() ? fetchNext() : end(true);
    });
    call->progressed.connect(
        this, [this](uint64_t received, uint64_t) { progressed.emit(m_bytesLoaded + static_cast<double>(received)); });
}

void Downloader::end(bool complete) {
    destroy();
    m_onEnd(complete);
}
