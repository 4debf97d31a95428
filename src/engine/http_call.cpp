#include "engine/http_call.h"

#include "platform/platform.h"
#include "platform/settings.h"

namespace {

// Nothing loads before the first probe has answered.
constexpr double PROBE_TIMEOUT = 4;

} // namespace

HttpCall::HttpCall(const HttpRequest& request, platform::Http::Done onDone) {
    const auto finish = [this, onDone = std::move(onDone)](const HttpResponse& response) {
        destroy();
        if (onDone)
            onDone(response);
    };
    const auto report = [this](uint64_t received, uint64_t total) { progressed.emit(received, total); };
    m_id = platform::current().http().start(request, whileAlive(*this, finish), whileAlive(*this, report));
}

void HttpCall::onDestroy() {
    platform::current().http().cancel(m_id);
}

void probeReachability(Object& owner, std::function<void(bool reachable)> onAnswer) {
    HttpRequest request = HttpRequest::get(platform::current().settings().pageToProbe());
    request.timeoutSeconds = request.deadlineSeconds = PROBE_TIMEOUT;
    // Any answer proves the way there, also "not found" from a host that has no front page.
    owner.make<HttpCall>(
        request, [onAnswer = std::move(onAnswer)](const HttpResponse& response) { onAnswer(response.status != 0); });
}
