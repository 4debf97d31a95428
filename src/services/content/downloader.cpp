/*
 * Works through a list of files with one request in flight at a time: each answer is checked,
 * stored and counted before the next request starts. The first fault ends the run, and files
 * stored before it stay on the disk.
 */
#include "services/content/downloader.h"

#include "engine/animation/juggler.h"
#include "engine/http_call.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "services/content/content_check.h"

Downloader::Downloader(std::vector<Item> items, Limits limits, std::function<void(bool)> onEnd)
    : m_items(std::move(items)), m_limits(limits), m_onEnd(std::move(onEnd)) {
    if (m_items.empty())
        defaultJuggler().delayCall(this, 0, [this] { end(true); });
    else
        fetchNext();
}

void Downloader::fetchNext() {
    // The index moves on before the answer comes, so the callback finds it already at the next
    // item. The captured reference holds because m_items does not change after construction.
    const Item& item = m_items[m_next++];
    HttpRequest request = HttpRequest::get(item.url);
    request.deadlineSeconds = m_limits.seconds;
    request.maxBodyBytes = m_limits.bytes;
    auto* call = make<HttpCall>(request, [this, &item](const HttpResponse& response) {
        // Read before it replaces anything, so that a bad answer leaves the old file, or none.
        std::string fault = !response.error.empty() ? response.error
                            : !response.ok()        ? "the server answered " + std::to_string(response.status)
                                                    : content_check::faultIn(item.file, response.body);
        if (fault.empty() && !platform::current().files().write(item.file, response.body))
            fault = "it could not be stored";
        if (!fault.empty()) {
            platform::logInfo("could not fetch " + item.file.relative + ": " + fault);
            return end(false);
        }
        platform::returnFreedMemory();
        m_bytesLoaded += static_cast<double>(response.body.size());
        bytesLoaded.emit(m_bytesLoaded);
        m_next < m_items.size() ? fetchNext() : end(true);
    });
    // Progress within a file is added to the sizes of those already stored: after files of 300 and
    // 200 bytes, 50 received of the third report 550.
    call->progressed.connect(
        this, [this](uint64_t received, uint64_t) { bytesLoaded.emit(m_bytesLoaded + static_cast<double>(received)); });
}

void Downloader::end(bool complete) {
    destroy();
    m_onEnd(complete);
}
