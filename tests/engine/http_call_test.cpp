/*
 * Sends real HTTP requests to a loopback server whose routes echo, redirect, stall, trickle or
 * break off, and checks what HttpCall and probeReachability make of each. Both are asynchronous,
 * so fetch and probe start one and step the engine until its callback has filled a local optional.
 * A call belongs to an Object, so the later tests also destroy that owner before and during the
 * answer. The stalling routes wait on one shared future, which the fixture's destructor makes
 * ready.
 */
#include "engine/http_call.h"
#include "platform/settings.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <future>

namespace {

using httplib::Request;
using httplib::Response;

class HttpCallTest : public EngineTest {
protected:
    HttpCallTest() {
        // Puts method, content type, key and body in one line with single spaces between them; a
        // missing header is an empty string, so its spaces stay.
        const auto echo = [](const Request& request, Response& response) {
            response.body = request.method + " " + request.get_header_value("Content-Type") + " " +
                            request.get_header_value("X-Key") + " " + request.body;
        };
        server.Get("/echo", echo).Post("/echo", echo).Delete("/echo", echo);
        server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/echo"); });
        server.Get("/file", [](const Request&, Response& response) { response.set_redirect("file:///etc/hostname"); });
        server.Get("/large", [](const Request&, Response& response) { response.body.assign(LARGE, '\0'); });
        // Holds its server thread without sending anything until the fixture is torn down.
        server.Get("/silent", [this](const Request&, Response&) { m_released.wait(); });
        // A byte every tenth of a second, which no silence time-out ever notices.
        server.Get("/trickle", [this](const Request&, Response& response) {
            // A whole answer would take 1000 times 0.1 s, about 100 s, so a test that ends sooner
            // was ended by the client's own limit. Returning false once the future is ready stops
            // the sending.
            response.set_content_provider(1000, "text/plain", [this](size_t, size_t, httplib::DataSink& sink) {
                return m_released.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready &&
                       sink.write("x", 1);
            });
        });
        server.Get("/broken", [](const Request&, Response& response) {
            // Announces 100 bytes, sends 4 and gives up, so the client sees the connection end in
            // the middle of a body.
            response.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        host = server.start();
    }
    // Runs before the members are destroyed, so handlers still waiting are let go before the
    // server itself goes down.
    ~HttpCallTest() override { m_release.set_value(); }

    // The callback writes to a local through a reference, which is sound because the loop does not
    // leave before the answer is there. The loop has no limit of its own and relies on the call's
    // time-outs to end it.
    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        owner.make<HttpCall>(request, [&](const HttpResponse& response) { answer = response; });
        // The callback must come from a later step, never from within make, so that callers can
        // finish their own set-up first.
        EXPECT_FALSE(answer) << "answered within the call";
        while (!answer)
            step();
        return *answer;
    }

    bool probe() {
        std::optional<bool> answer;
        probeReachability(owner, [&](bool reachable) { answer = reachable; });
        while (!answer)
            step();
        return *answer;
    }

    static constexpr size_t LARGE = 3'000'000;
    std::promise<void> m_release;
    // Must stand after m_release, which it is initialised from, and before server, so that it
    // outlives the handlers that wait on it.
    std::shared_future<void> m_released = m_release.get_future();
    LoopbackServer server;
    std::string host;
};

TEST_F(HttpCallTest, SendsEachKindOfRequest) {
    HttpRequest json = HttpRequest::postJson(host + "/echo", R"({"a":1})");
    json.headers.emplace_back("X-Key", "k");
    EXPECT_EQ(fetch(json).body, R"(POST application/json k {"a":1})");
    // Names and values are percent-encoded, a space as %20 and an ampersand inside a value as %26,
    // while an empty value keeps its equals sign. The two spaces before the body surround the
    // missing X-Key.
    EXPECT_EQ(fetch(HttpRequest::postForm(host + "/echo", {{"a b", "1&2"}, {"c", ""}})).body,
              "POST application/x-www-form-urlencoded  a%20b=1%262&c=");
    EXPECT_THAT(fetch({.url = host + "/echo", .method = "DELETE"}).body, testing::StartsWith("DELETE"));
    // The redirect is followed to /echo, where both headers and the body are empty, which leaves
    // only the three separators.
    EXPECT_EQ(fetch(HttpRequest::get(host + "/moved")).body, "GET   ");
    // An error page is still an answer: it carries its status, unlike the failures below, which
    // have status 0.
    EXPECT_EQ(fetch(HttpRequest::get(host + "/nothing")).status, 404);
}

TEST_F(HttpCallTest, FailuresComeWithoutAStatusAndWithAReason) {
    // In turn: silence, a body cut short, a redirect from HTTP to a file, a header value with a
    // line break in it, and an address without scheme or host.
    const HttpRequest failing[] = {
        {.url = host + "/silent", .timeoutSeconds = 0.05},
        {.url = host + "/broken"},
        {.url = host + "/file"},
        {.url = host + "/echo", .headers = {{"X-Key", "k\r\nX-Other: 1"}}},
        {.url = "ios11/package.png"},
    };
    for (const HttpRequest& request : failing) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_NE(response.error, "") << request.url;
    }
}

TEST_F(HttpCallTest, AnAnswerThatTakesTooLongOrIsTooLongFails) {
    // The trickle sends a byte every 0.1 s, so its silence limit of 0.3 s never runs out and only
    // the 0.6 s deadline can end it. The large body is one byte over its limit.
    const std::pair<HttpRequest, std::string> failing[] = {
        {{.url = host + "/silent", .timeoutSeconds = 0.3}, "No byte came for 0.3 s"},
        {{.url = host + "/trickle", .timeoutSeconds = 0.3, .deadlineSeconds = 0.6}, "The answer took more than 0.6 s"},
        {{.url = host + "/large", .maxBodyBytes = LARGE - 1}, "The answer is longer than 2999999 bytes"},
    };
    for (const auto& [request, error] : failing) {
        const HttpResponse response = fetch(request);
        EXPECT_EQ(std::pair(response.status, response.error), std::pair(0, error)) << request.url;
    }
    // The limit is inclusive: a body of exactly maxBodyBytes passes.
    EXPECT_EQ(fetch({.url = host + "/large", .maxBodyBytes = LARGE}).body.size(), LARGE);
}

TEST_F(HttpCallTest, ReportsProgressUpToTheWholeBody) {
    size_t size = 0;
    std::pair<uint64_t, uint64_t> last;
    const Handle<HttpCall> call =
        owner.make<HttpCall>(HttpRequest{.url = host + "/large", .maxBodyBytes = LARGE},
                             [&](const HttpResponse& response) { size = response.body.size(); });
    call->progressed.connect(&owner, [&](uint64_t received, uint64_t total) { last = {received, total}; });
    // The handle empties when the call is gone, by which time both the answer and the last
    // progress report must have come.
    while (call)
        step();
    EXPECT_EQ(size, LARGE);
    EXPECT_EQ(last, std::pair(LARGE, LARGE));
}

TEST_F(HttpCallTest, EndsWithItsOwnerAlsoInsideItsOwnReport) {
    const auto unwanted = [](const HttpResponse&) { ADD_FAILURE() << "a cancelled call answered"; };
    Object* early = owner.make<Object>();
    early->make<HttpCall>(HttpRequest::get(host + "/echo"), unwanted);
    // Nothing has stepped yet, so the request must be withdrawn at once and not at the end of the
    // frame.
    early->destroy();
    EXPECT_FALSE(machine.http().busy());

    Object* late = owner.make<Object>();
    // Destroys the owner, and with it the call, while that call is still emitting its own signal.
    // The answer must not follow, although the transfer had already begun.
    late->make<HttpCall>(HttpRequest::get(host + "/echo"), unwanted)->progressed.connect(late, [&] {
        late->destroy();
    });
    while (machine.http().busy())
        step();
}

TEST_F(HttpCallTest, TheProbeNeedsAHostThatAnswers) {
    EXPECT_FALSE(probe());
    machine.settings().pointAllHostsAt(host + "/");
    EXPECT_TRUE(probe());
    machine.settings().probeUrl = "http://127.0.0.1:1/";
    EXPECT_FALSE(probe());
    // Its answer is due within its own time, however the server sends it.
    machine.settings().probeUrl = host + "/trickle";
    // The full body would take about 100 s, so bytes that keep coming must not prolong the probe.
    EXPECT_FALSE(probe());
}

} // namespace
