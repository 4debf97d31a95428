/*
 * Runs HTTP requests side by side over a curl multi handle and hands their answers to callbacks.
 * start puts a Transfer into the map in State, with a curl handle of its own unless the request is
 * refused. poll then works in two steps: perform lets curl move bytes into the bodies and marks
 * the transfers that ended, and report applies the time limits and calls the callbacks. Since
 * those run after curl has returned, they may start or cancel requests. curl does no work between
 * polls, so poll must be called repeatedly while busy, with wait to sleep in between.
 */
#include "platform/http.h"

#include "platform/clock.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/core.h>
#include <map>
#include <optional>

namespace platform {
namespace {

// One more redirect than this ends the transfer with a curl error, which finish turns into the
// response's error text.
constexpr long MAX_REDIRECTS = 5;

// Why a request must not be sent, if so.
std::optional<std::string> objectionTo(const HttpRequest& request) {
    // Given a bare path, as when a host is not set, curl would look its first folder up as a host.
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://"))
        return "No host is set for this request";
    // A line break ends a header, so "x\r\nA: b" as a value would send a second header, A. Name
    // and value can be searched as one text, since either character alone is enough to refuse.
    for (const auto& [name, value] : request.headers)
        if ((name + value).find_first_of("\r\n") != std::string::npos)
            return "A header holds a line break";
    return std::nullopt;
}

} // namespace

HttpRequest HttpRequest::get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::postForm(std::string url, const HttpFields& fields) {
    return {std::move(url), "POST", {{"Content-Type", "application/x-www-form-urlencoded"}}, urlEncode(fields)};
}

HttpRequest HttpRequest::postJson(std::string url, std::string json) {
    return {std::move(url), "POST", {{"Content-Type", "application/json"}}, std::move(json)};
}

std::string urlEncode(std::string_view text) {
    // A length of 0 would make curl measure the text itself.
    if (text.empty())
        return {};
    // The result is curl's own memory and must go back through curl_free. A blank becomes "%20"
    // and not "+": "a b&c" gives "a%20b%26c".
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped.get();
}

std::string urlDecode(std::string text) {
    // Before the unescaping, so that an escaped plus survives: "a+b%2Bc" becomes "a b%2Bc" and
    // then "a b+c".
    std::replace(text.begin(), text.end(), '+', ' ');
    int length = 0;
    const std::unique_ptr<char, decltype(&curl_free)> plain(
        curl_easy_unescape(nullptr, text.c_str(), static_cast<int>(text.size()), &length), curl_free);
    // Built with the length, since "%00" decodes to a null byte that would otherwise end the text.
    // Text that curl cannot decode gives an empty string.
    return plain ? std::string(plain.get(), length) : "";
}

std::string urlEncode(const HttpFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields)
        text += (text.empty() ? "" : "&") + urlEncode(name) + "=" + urlEncode(value);
    return text;
}

struct Http::Transfer {
    ~Transfer() {
        if (easy) {
            // The handle leaves the multi handle before it is cleaned up, and the header list is
            // freed last, because curl reads it in place for as long as the handle uses it.
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
    }

    void send(CURLM* through, const HttpRequest& request, const std::string& trustedCertificates);
    void finish(CURLcode result);
    void fail(std::string error);
    uint64_t expectedBytes() const;
    static size_t appendToBody(char* bytes, size_t, size_t count, void* transfer);

    Done onDone;
    Progress onProgress;
    double timeout = 0;
    double deadline = 0;
    size_t maxBodyBytes = 0;
    double started = 0;
    double lastHeard = 0;
    size_t reportedBytes = 0;
    bool finished = false;
    HttpResponse response;
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
};

// Hands curl the address of this Transfer twice, for appendToBody and for perform, so the object
// must stay where it is until its handle is gone. The shared pointer in the map sees to that.
void Http::Transfer::send(CURLM* through, const HttpRequest& request, const std::string& trustedCertificates) {
    multi = through;
    easy = curl_easy_init();
    if (!trustedCertificates.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, trustedCertificates.c_str());
    for (const auto& [name, value] : request.headers)
        headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for its timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Refused before its first byte when the server says how long it is.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    if (request.method == "GET") {
        // Only here: the other requests carry keys, which must not follow a redirect to another host.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // What was asked for over TLS is not let down to plain text on its way.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                         request.url.starts_with("https://") ? "https" : "http,https");
    } else {
        // Replaces just the method's name. The fields below make curl send a body, so a DELETE
        // goes out with one too, even if it is empty.
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Must come before the copy: without a size, curl would copy up to the first null byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    curl_multi_add_handle(multi, easy);
}

// Called by curl within perform. Taking fewer bytes than offered makes curl end the transfer with
// CURLE_WRITE_ERROR. With a limit of 10 and 8 bytes held, 2 more are taken, but 3 are refused
// whole and the body stays at 8.
size_t Http::Transfer::appendToBody(char* bytes, size_t, size_t count, void* transfer) {
    auto& body = static_cast<Transfer*>(transfer)->response.body;
    if (body.size() + count > static_cast<Transfer*>(transfer)->maxBodyBytes)
        return 0;
    body.append(bytes, count);
    return count;
}

void Http::Transfer::fail(std::string error) {
    finished = true;
    response.error = std::move(error);
}

// Records how curl ended the transfer; onDone waits for report. A write error can be read as too
// long an answer because appendToBody refuses bytes for no other reason. An answer such as 404 is
// no curl error: it gets its status and leaves the error empty.
void Http::Transfer::finish(CURLcode result) {
    if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) {
        response.tooLong = true;
        return fail(fmt::format("The answer is longer than {} bytes", maxBodyBytes));
    }
    finished = true;
    if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
        return;
    }
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
}

uint64_t Http::Transfer::expectedBytes() const {
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // curl gives -1 for a length the server did not tell, which becomes the 0 that Progress takes
    // as unknown.
    return length > 0 ? static_cast<uint64_t>(length) : 0;
}

struct Http::State {
    ~State() {
        // Their destructors take their handles out of the multi handle, so it must still exist.
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    void perform();
    void report(Id id);

    std::string trustedCertificates;
    // Made for the first request, so that a game with no hosts never starts curl.
    CURLM* multi = nullptr;
    std::map<Id, std::shared_ptr<Transfer>> transfers;
    Id lastId = 0;
    // The network takes real time, also under a simulated game.
    Clock clock{Clock::Kind::REAL};
};

void Http::State::perform() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        char* transfer = nullptr;
        // The pointer that send stored leads from curl's handle back to its Transfer.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        reinterpret_cast<Transfer*>(transfer)->finish(message->data.result);
    }
}

void Http::State::report(Id id) {
    const auto found = transfers.find(id);
    if (found == transfers.end())
        return;
    // Held here, since its own functions may cancel it.
    const std::shared_ptr<Transfer> transfer = found->second;
    // Silence is measured from the last poll that found the body longer, or from the start;
    // headers do not count. With a timeout of 30 and the last growth seen at 12, a poll at 42.5
    // fails the request.
    const double now = clock.elapsedSeconds();
    if (transfer->response.body.size() > transfer->reportedBytes) {
        transfer->reportedBytes = transfer->response.body.size();
        transfer->lastHeard = now;
        if (transfer->onProgress)
            transfer->onProgress(transfer->reportedBytes, transfer->expectedBytes());
    } else if (!transfer->finished && now - transfer->lastHeard > transfer->timeout) {
        transfer->fail(fmt::format("No byte came for {} s", transfer->timeout));
    }
    // A server that sends a byte now and then is no better than a silent one.
    if (!transfer->finished && now - transfer->started > transfer->deadline)
        transfer->fail(fmt::format("The answer took more than {} s", transfer->deadline));
    // erase returns 0 if onProgress has cancelled the request, and onDone is then not called.
    // Otherwise the entry is gone before onDone runs, so busy no longer counts it there.
    if (transfer->finished && transfers.erase(id) && transfer->onDone)
        transfer->onDone(transfer->response);
}

Http::Http(std::string trustedCertificates) : m_state(std::make_unique<State>()) {
    m_state->trustedCertificates = std::move(trustedCertificates);
}

Http::~Http() = default;

Http::Id Http::start(const HttpRequest& request, Done onDone, Progress onProgress) {
    auto transfer = std::make_shared<Transfer>();
    transfer->onDone = std::move(onDone);
    transfer->onProgress = std::move(onProgress);
    transfer->timeout = request.timeoutSeconds;
    transfer->deadline = request.deadlineSeconds;
    transfer->maxBodyBytes = request.maxBodyBytes;
    transfer->started = transfer->lastHeard = m_state->clock.elapsedSeconds();
    if (const auto objection = objectionTo(request)) {
        // A refused request is stored as already finished, so its onDone also comes from the next
        // poll and not from within start.
        transfer->finished = true;
        transfer->response.error = *objection;
    } else {
        if (!m_state->multi) {
            // curl's global setup is done once for the whole program, however many Http objects
            // there are.
            [[maybe_unused]] static const CURLcode s_started = curl_global_init(CURL_GLOBAL_DEFAULT);
            m_state->multi = curl_multi_init();
        }
        transfer->send(m_state->multi, request, m_state->trustedCertificates);
    }
    m_state->transfers[++m_state->lastId] = std::move(transfer);
    return m_state->lastId;
}

void Http::cancel(Id id) {
    m_state->transfers.erase(id);
}

void Http::poll() {
    if (!busy())
        return;
    // There is no multi handle if all requests so far were refused; those still need their report.
    if (m_state->multi)
        m_state->perform();
    // The ids are copied because callbacks may change the map. A request started by one is first
    // reported in the next poll, and one cancelled by another is no longer found.
    std::vector<Id> ids;
    for (const auto& entry : m_state->transfers)
        ids.push_back(entry.first);
    for (const Id id : ids)
        m_state->report(id);
}

bool Http::busy() const {
    return !m_state->transfers.empty();
}

void Http::wait(double seconds) {
    // curl takes whole milliseconds: 0.25 becomes 250, and less than 0.001 does not sleep.
    if (m_state->multi && busy())
        curl_multi_poll(m_state->multi, nullptr, 0, static_cast<int>(seconds * 1000), nullptr);
}

} // namespace platform
