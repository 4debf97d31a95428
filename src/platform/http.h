#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    // "GET", "POST" or "DELETE".
    std::string method = "GET";
    HttpFields headers;
    std::string body;
    // The request fails after this long without a byte, and after its deadline however steadily the bytes come.
    double timeoutSeconds = 30;
    // As long as a player is ever asked to wait for a server, by the connecting popup.
    double deadlineSeconds = 60;
    // An answer that is longer fails. Room for any document or picture that a server sends; a download says more.
    size_t maxBodyBytes = size_t{1} << 20;

    static HttpRequest get(std::string url);
    static HttpRequest postForm(std::string url, const HttpFields& fields);
    static HttpRequest postJson(std::string url, std::string json);
};

struct HttpResponse {
    // 0 when no whole answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;
    // An answer came, but longer than the request allows, and was cut off.
    bool tooLong = false;

    bool ok() const { return status >= 200 && status < 300; }
};

std::string urlEncode(std::string_view text);
// "+" is a blank.
std::string urlDecode(std::string text);
// "a=1&b=2", for a form or a query.
std::string urlEncode(const HttpFields& fields);

// Runs requests side by side without blocking. Game code uses HttpCall, which has an owner.
class Http {
public:
    using Id = uint64_t;
    using Done = std::function<void(const HttpResponse&)>;
    // The total is 0 while it is not known.
    using Progress = std::function<void(uint64_t received, uint64_t total)>;

    // A TLS server must show a certificate from these, a file of them in PEM, or from the system's when none is given.
    explicit Http(std::string trustedCertificates = {});
    ~Http();

    // The functions are only ever called from poll.
    Id start(const HttpRequest& request, Done onDone, Progress onProgress = {});
    // Nothing more is heard of the request. One that has ended is ignored.
    void cancel(Id id);
    void poll();
    bool busy() const;
    // Sleeps until the network has something for poll, or for this long.
    void wait(double seconds);

private:
    struct Transfer;
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
