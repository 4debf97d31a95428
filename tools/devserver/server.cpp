/*
 * Answers HTTP requests on the loopback address from one State, which the HTTP library's threads
 * and the public methods share under its mutex. A GET, POST or DELETE goes to handle, which logs
 * it, looks for a scripted fault, and either answers falsely at once or has route work out the
 * true answer, which some faults then alter. route picks files, backend functions or the social
 * network by the path. The constructor returns once the server is listening; the destructor must
 * wake the waiting requests before it can join the listener.
 */
#include "devserver/server.h"

#include "devserver/backend.h"
#include "devserver/social.h"

#include <fmt/core.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <random>

namespace devserver {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* HOST = "127.0.0.1";
constexpr const char* JSON_TYPE = "application/json";
constexpr const char* BYTES_TYPE = "application/octet-stream";
constexpr int THREADS = 32;
constexpr int LARGEST_PORTRAIT = 512;
constexpr auto TRICKLE_PAUSE = std::chrono::milliseconds(500);
// Days of them.
constexpr size_t TRICKLED_BLANKS = 1'000'000;

// What follows a prefix of the path; none if the path does not begin so.
std::optional<std::string> below(const Request& request, std::string_view prefix) {
    // For the prefix "/ios11/", the path "/ios11/a.zip" gives "a.zip". A path equal to the prefix
    // gives an empty string, which still counts as a match.
    return request.path.starts_with(prefix) ? std::optional(request.path.substr(prefix.size())) : std::nullopt;
}

// A name that contains ".." gets the same 404 as a file that cannot be opened.
void serveFile(const std::string& folder, const std::string& name, Response& response) {
    std::ifstream file(folder + "/" + name, std::ios::binary);
    if (name.find("..") != std::string::npos || !file)
        response.status = 404;
    else
        response.set_content(std::string(std::istreambuf_iterator<char>(file), {}), BYTES_TYPE);
}

const char* const HOTSPOT_PAGE =
    "<html><head><title>Guest network</title></head>"
    "<body><form action=\"/login\">Please log in to use the internet.</form></body></html>";
constexpr size_t DEEPEST_NESTING = 100'000;
// What DAMAGE leaves of the true answer: enough for its kind to show in its first bytes.
constexpr size_t KEPT_BYTES = 16;

// The same noise each time, so that a failing test fails again.
void damage(std::string& body) {
    // Seeded by the length alone, so two bodies of one length get the same noise. A body of 16
    // bytes or fewer stays whole.
    std::minstd_rand noise(body.size());
    for (size_t at = KEPT_BYTES; at < body.size(); ++at)
        body[at] = static_cast<char>(noise());
}

// Promises the whole body, sends half of it and hangs up.
void cutShort(Response& response) {
    // Moved out of the response, so that the provider alone supplies the body. Returning false
    // from the provider is what makes the library give up the connection before the promised
    // length is reached.
    const std::string body = std::exchange(response.body, {});
    response.set_content_provider(body.size(), BYTES_TYPE, [body](size_t, size_t, httplib::DataSink& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
    });
}

// Works in place through objects and arrays at any depth: {"level": 3} becomes {"level": "3"}.
// Keys, texts, booleans and null stay as they are.
void quoteNumbers(Json& value) {
    if (value.is_number())
        value = value.dump();
    else if (value.is_structured())
        for (Json& inner : value)
            quoteNumbers(inner);
}

// Without a length, so that only the client can end it.
void sendEndlessly(Response& response) {
    const std::string body = std::exchange(response.body, {});
    // The library calls this again and again. The first call sends the true body and sets begun,
    // which is why the lambda is mutable; later calls send 64 KiB of noise. An empty body goes
    // straight to the noise.
    response.set_chunked_content_provider(BYTES_TYPE, [body, begun = false](size_t, httplib::DataSink& sink) mutable {
        static const std::string NOISE(size_t{1} << 16, 'z');
        const std::string& next = std::exchange(begun, true) || body.empty() ? NOISE : body;
        return sink.write(next.data(), next.size());
    });
}

} // namespace

struct Server::State {
    struct ScriptedFault {
        Fault fault;
        // How many more requests it is for: 0 when used up, negative for no limit.
        int count;
    };

    explicit State(const Options& options)
        : content(options.contentFolder.empty() ? BAKED_DIR : options.contentFolder), database(options.database) {}

    void handle(const Request& request, Response& response);
    void trickle(Response& response);
    Fault takeFault(const std::string& path);
    void route(const Request& request, Response& response);
    void serveBackend(const std::string& function, const Request& request, Response& response);
    void serveSocial(const Request& request, Response& response);

    const std::string content;
    // Both keys are made anew for each server, so a settings file from an earlier run gets 401
    // from the backend's functions.
    const std::string applicationId = randomKey(40);
    const std::string restKey = randomKey(40);
    httplib::Server http;
    std::thread listener;
    int port = 0;

    // Guards all that follows: requests are handled one at a time.
    std::mutex mutex;
    // Notified only by the destructor. Waiting on it gives up the mutex, so other requests are
    // served while one hangs or is slow.
    std::condition_variable released;
    bool stopping = false;
    // Must stay before social, which holds a reference to it: members are built in this order and
    // destroyed in reverse.
    Database database;
    Social social{database};
    std::map<std::string, ScriptedFault> faults;
    std::vector<LoggedRequest> log;
    std::string updateRecord;
    std::map<std::string, std::string> updateFiles;
    // Seconds added to the real time for the backend functions called from here. The calls that
    // Social makes itself do not see it.
    int clockOffset = 0;
};

void Server::State::handle(const Request& request, Response& response) {
    // A unique_lock, as the waits below must release it. The request is logged before a fault is
    // chosen, so even one that hangs or fails shows up in requests().
    std::unique_lock lock(mutex);
    log.push_back({request.method, request.target, request.body});
    switch (const Fault fault = takeFault(request.path)) {
    case Fault::HANG:
        // Lasts until the server is destroyed, and then ends as a 500 so that the thread is freed.
        released.wait(lock, [this] { return stopping; });
        [[fallthrough]];
    case Fault::FAIL:
        response.status = 500;
        return;
    case Fault::EMPTY:
        return response.set_content("{}", JSON_TYPE);
    case Fault::GARBAGE:
        return response.set_content("\xFF\xFE[{\"result\": oops", JSON_TYPE);
    case Fault::CANCEL:
        return response.set_content(R"({"cancelled": true})", JSON_TYPE);
    case Fault::DIALOG_ERROR:
        return response.set_content(R"({"error_code": 4201, "error_message": "The dialog was refused"})", JSON_TYPE);
    case Fault::HOTSPOT:
        return response.set_content(HOTSPOT_PAGE, "text/html");
    case Fault::DEEP:
        return response.set_content(std::string(DEEPEST_NESTING, '[') + std::string(DEEPEST_NESTING, ']'), JSON_TYPE);
    case Fault::SLOW:
        // True only when the server is stopping, and then the request is dropped unrouted.
        // Otherwise the request takes effect after the wait, not before it.
        if (released.wait_for(lock, std::chrono::seconds(SLOW_SECONDS), [this] { return stopping; }))
            return;
        [[fallthrough]];
    default:
        // Malformed JSON, a number that does not parse or a failed query ends up here as a 400
        // with the error's text.
        try {
            route(request, response);
        } catch (const std::exception& error) {
            response.status = 400;
            response.set_content(error.what(), "text/plain");
        }
        // By now the request has taken effect, and what follows changes only the reply. BULKY and
        // OVERSIZED add the blanks that are missing: a body of 1,000 bytes gets 2,097,152 - 1,000
        // = 2,096,152 for BULKY. The std::min keeps the unsigned subtraction from wrapping when
        // the body is already larger.
        if (fault == Fault::CUT)
            cutShort(response);
        else if (fault == Fault::LOSE_REPLY)
            response.status = 502;
        else if (fault == Fault::TRICKLE)
            trickle(response);
        else if (fault == Fault::DAMAGE)
            damage(response.body);
        else if (fault == Fault::ENDLESS)
            sendEndlessly(response);
        else if (fault == Fault::BULKY || fault == Fault::OVERSIZED)
            response.set_content(response.body + std::string((fault == Fault::BULKY ? BULKY_BYTES : OVERSIZED_BYTES) -
                                                                 std::min(response.body.size(), BULKY_BYTES),
                                                             ' '),
                                 JSON_TYPE);
        else if (fault == Fault::OTHER_PLAYER) {
            Json answer = Json::parse(response.body);
            answer["result"]["playerData"]["facebookId"] = "6666";
            // Set directly rather than through set_content, which keeps the content type that
            // route chose.
            response.body = answer.dump();
        } else if (fault == Fault::QUOTED_NUMBERS) {
            Json answer = Json::parse(response.body);
            quoteNumbers(answer);
            response.body = answer.dump();
        }
    }
}

// Sent after the handler has returned, so that other requests are served meanwhile. Blanks follow the answer, which
// leave a document as it was, for as long as the client waits.
void Server::State::trickle(Response& response) {
    // Runs under handle's lock, but the provider runs after that lock is gone and so takes the
    // mutex itself.
    const std::string body = std::exchange(response.body, {});
    const std::string type = response.get_header_value("Content-Type");
    response.set_content_provider(body.size() + TRICKLED_BLANKS, type,
                                  [this, body](size_t offset, size_t, httplib::DataSink& sink) {
                                      // The wait frees the mutex for the half second between bytes
                                      // and ends early when the server stops. The offset counts
                                      // the bytes already sent: for a body of 2 bytes, offsets 0
                                      // and 1 send it and offset 2 begins the blanks.
                                      std::unique_lock lock(mutex);
                                      if (released.wait_for(lock, TRICKLE_PAUSE, [this] { return stopping; }))
                                          return false;
                                      return sink.write(offset < body.size() ? &body[offset] : " ", 1);
                                  });
}

// The caller holds the mutex. Where several texts match, the first in the map's alphabetical order
// wins, not the longest: "/1/" comes before "/1/functions/". Entries that are used up or set to
// NONE are passed over, so a later one may still match.
Fault Server::State::takeFault(const std::string& path) {
    for (auto& [part, scripted] : faults) {
        if (scripted.count != 0 && scripted.fault != Fault::NONE && path.find(part) != std::string::npos) {
            // Takes 1 from a positive count and 0 from a negative one: 2 becomes 1, while -1 stays
            // -1.
            scripted.count -= scripted.count > 0;
            return scripted.fault;
        }
    }
    return Fault::NONE;
}

void Server::State::route(const Request& request, Response& response) {
    if (const auto function = below(request, "/1/functions/"))
        return serveBackend(*function, request, response);
    if (const auto file = below(request, "/ios11/"))
        return serveFile(content + "/packages", *file, response);
    if (const auto file = below(request, "/tutorial_images/"))
        return serveFile(content + "/server/tutorial_images", *file, response);
    if (const auto file = below(request, "/package_external_xmls/")) {
        // Published files hide baked ones of the same name.
        if (updateFiles.contains(*file))
            return response.set_content(updateFiles[*file], BYTES_TYPE);
        return serveFile(content + "/app/package_external_xmls", *file, response);
    }
    // Until an update is published, the client's own version is sent back: version=12 gives <upx
    // v="12"/>.
    if (request.path == "/index.php") {
        const std::string nothingNew = fmt::format(R"(<upx v="{}"/>)", std::stoi(request.get_param_value("version")));
        return response.set_content(updateRecord.empty() ? nothingNew : updateRecord, "text/xml");
    }
    if (request.path == "/json/")
        return response.set_content(R"({"country": "Wonderland"})", JSON_TYPE);
    // These only need to be in the log.
    if (request.path == "/" || below(request, "/analytics/") || below(request, "/adverts/"))
        return response.set_content("{}", JSON_TYPE);
    serveSocial(request, response);
}

void Server::State::serveBackend(const std::string& function, const Request& request, Response& response) {
    // Checked before the body is parsed, so a request with wrong keys changes nothing. A call that
    // yields no reply becomes a 404 below.
    if (request.get_header_value("X-Parse-Application-Id") != applicationId ||
        request.get_header_value("X-Parse-REST-API-Key") != restKey) {
        response.status = 401;
    } else if (const auto reply = devserver::callBackend(database, function, Json::parse(request.body),
                                                         std::time(nullptr) + clockOffset)) {
        response.set_content(reply->dump(), JSON_TYPE);
    } else {
        response.status = 404;
    }
}

void Server::State::serveSocial(const Request& request, Response& response) {
    // Comes before the token is looked at, so pictures need no sign-in. The whole path serves as
    // the id, which gives each account's picture its own steady face. Sides are clamped to 1 to
    // 512: width=9999 gives 512 and width=0 gives 1.
    if (request.path.ends_with("/picture")) {
        const auto side = [&](const char* name) {
            return request.has_param(name) ? std::clamp(std::stoi(request.get_param_value(name)), 1, LARGEST_PORTRAIT)
                                           : 50;
        };
        return response.set_content(drawPortrait(request.path, side("width"), side("height")), "image/png");
    }
    // What follows the first space is the token: "Bearer abc" gives "abc". Without a space, find
    // returns npos, npos + 1 wraps to 0, and the whole header is taken.
    const std::string credentials = request.get_header_value("Authorization");
    const Social::Reply reply =
        social.handle(request.method, request.path, request.params, credentials.substr(credentials.find(' ') + 1));
    response.status = reply.status;
    response.set_content(reply.body.dump(), JSON_TYPE);
}

// The friends and the crowd are added before the listener thread exists, so this needs no lock.
// The lambdas may keep a reference to the state, as it lives on the heap until the destructor has
// joined that thread.
Server::Server(const Options& options) : m_state(std::make_unique<State>(options)) {
    State& state = *m_state;
    if (options.madeUpFriends)
        state.social.addMadeUpFriends();
    state.social.addCrowd(options.crowd);

    const auto handler = [&state](const Request& request, Response& response) { state.handle(request, response); };
    state.http.Get(".*", handler).Post(".*", handler).Delete(".*", handler);
    // A request under HANG or TRICKLE holds its thread for as long as it lasts, so others need
    // threads to spare. The library deletes the pool.
    state.http.new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    // A connection left open would keep a thread, and keep the server from stopping.
    state.http.set_keep_alive_max_count(1);
    state.http.set_tcp_nodelay(true);
    // Either way of binding leaves -1 on failure, which the next check turns into an exception.
    state.port = options.port == 0                             ? state.http.bind_to_any_port(HOST)
                 : state.http.bind_to_port(HOST, options.port) ? options.port
                                                               : -1;
    if (state.port < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", HOST, options.port));
    state.listener = std::thread([&state] { state.http.listen_after_bind(); });
    // Stopping a server that has not begun to listen would be lost.
    while (!state.http.is_running())
        std::this_thread::yield();
}

Server::~Server() {
    {
        // Set under the mutex, so that no request can find it false and then miss the
        // notification. The waiters have to be woken before the join, which lasts until their
        // handlers have returned.
        const std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->released.notify_all();
    m_state->http.stop();
    m_state->listener.join();
}

std::string Server::url() const {
    return fmt::format("http://{}:{}", HOST, m_state->port);
}

std::string Server::settings() const {
    std::string xml = "<Settings>\n";
    const auto add = [&xml](std::string_view name, const std::string& value) {
        xml += fmt::format("  <{0}>{1}</{0}>\n", name, value);
    };
    // All the hosts are this one server, and route tells the services apart by path.
    for (const char* host : {"contentHost", "makerHost", "updateHost", "productsHost", "geolocationHost", "backendHost",
                             "socialHost", "analyticsHost", "advertsHost"})
        add(host, url());
    add("backendApplicationId", m_state->applicationId);
    add("backendRestKey", m_state->restKey);
    return xml + "</Settings>\n";
}

// Both are replaced under one lock, so no request sees the new record with the old files. The
// files are keyed by what follows "/package_external_xmls/"; an empty record brings back the
// answer that nothing is new.
void Server::publishUpdate(std::string record, std::map<std::string, std::string> files) {
    const std::lock_guard lock(m_state->mutex);
    m_state->updateRecord = std::move(record);
    m_state->updateFiles = std::move(files);
}

// Replaces what was set for the same text, with its remaining count. An empty text matches every
// path.
void Server::setFault(const std::string& pathPart, Fault fault, int count) {
    const std::lock_guard lock(m_state->mutex);
    m_state->faults[pathPart] = {fault, count};
}

// Passes by the keys, the log and the faults. Errors reach the caller as exceptions instead of a
// 400.
void Server::callBackend(const std::string& function, const std::string& jsonBody) {
    const std::lock_guard lock(m_state->mutex);
    devserver::callBackend(m_state->database, function, Json::parse(jsonBody),
                           std::time(nullptr) + m_state->clockOffset);
}

// Adds up over calls: 60 and then 30 puts the clock 90 seconds ahead.
void Server::advanceClock(int seconds) {
    const std::lock_guard lock(m_state->mutex);
    m_state->clockOffset += seconds;
}

// Returns copies, as the log may grow as soon as the lock is released. This searches the target
// with its query, whereas faults look at the path alone.
std::vector<LoggedRequest> Server::requests(const std::string& targetPart) const {
    const std::lock_guard lock(m_state->mutex);
    std::vector<LoggedRequest> matching;
    for (const LoggedRequest& request : m_state->log)
        if (request.target.find(targetPart) != std::string::npos)
            matching.push_back(request);
    return matching;
}

} // namespace devserver
