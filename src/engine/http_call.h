#pragma once

#include "engine/lifetime/signal.h"
#include "platform/http.h"

using platform::HttpRequest;
using platform::HttpResponse;

// A request under way: make<HttpCall>(HttpRequest::get(url), [this](const HttpResponse& response) { ... }).
// The answer comes in a later turn, and the call then destroys itself. Destroying it, or its owner, cancels it.
class HttpCall : public Object {
public:
    explicit HttpCall(const HttpRequest& request, platform::Http::Done onDone = {});

    // Bytes received and expected; the latter is 0 while it is not known.
    Signal<uint64_t, uint64_t> progressed;

private:
    void onDestroy() override;

    platform::Http::Id m_id;
};

// Asks once whether the internet can be reached, and answers in a later turn. With no host set, the answer is no.
void probeReachability(Object& owner, std::function<void(bool reachable)> onAnswer);
