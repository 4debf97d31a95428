#include "services/online/social_network.h"

#include "engine/strings.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "services/server_links.h"

namespace {

// Empty, and so never sent, if a segment could be taken for a step up the path.
std::string urlOf(const std::vector<std::string>& path) {
    std::string url = platform::current().settings().socialHost;
    for (const std::string& segment : path) {
        if (segment.empty() || segment == "." || segment == "..")
            return {};
        url += "/" + platform::urlEncode(segment);
    }
    return url;
}

} // namespace

bool SocialNetwork::isSupported() {
    return !platform::current().settings().socialHost.empty();
}

void SocialNetwork::openSession(Object& owner, std::function<void(SignIn)> onEnd) {
    const platform::HttpFields parameters{{"client_id", Constants::FACEBOOK_APP_KEY()},
                                          {"scope", "publish_actions, email"},
                                          {"account", platform::current().settings().socialAccount}};
    dialog(owner, "oauth", parameters, [this, onEnd = std::move(onEnd)](const wire::Json& reply) {
        m_token = wire::text(reply, "access_token");
        // It goes into a header, where a line break would start another.
        if (m_token.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            m_token.clear();
        // No answer at all is a failure whose reason, the status or the transport's error, is written to the log; an
        // answer without a token that gives no reason is as good as cancelled.
        const bool failed = reply.is_null() || !wire::text(reply, "error").empty();
        onEnd(isSessionOpen()                  ? SignIn::OPENED
              : wire::flag(reply, "cancelled") ? SignIn::CANCELLED
              : failed                         ? SignIn::FAILED
                                               : SignIn::CANCELLED);
    });
}

void SocialNetwork::graph(Object& owner, const std::string& method, const std::vector<std::string>& path,
                          const platform::HttpFields& parameters, Reply onReply, size_t longestReply) const {
    HttpRequest request =
        method == "POST" ? HttpRequest::postForm(urlOf(path), parameters) : HttpRequest{urlOf(path), method};
    if (method != "POST" && !parameters.empty())
        request.url += "?" + platform::urlEncode(parameters);
    if (isSessionOpen())
        request.headers.emplace_back("Authorization", "Bearer " + m_token);
    request.maxBodyBytes = longestReply;

    const std::string asked = method + " " + strings::join(path, "/");
    owner.make<HttpCall>(request, [asked, onReply = std::move(onReply)](const HttpResponse& response) {
        if (!response.ok())
            platform::logInfo("the social network's answer to " + asked + " is not taken: " +
                              (response.error.empty() ? "status " + std::to_string(response.status) : response.error));
        if (onReply)
            onReply(response.ok() ? wire::parse(response.body) : wire::Json());
    });
}

void SocialNetwork::dialog(Object& owner, const std::string& name, const platform::HttpFields& parameters,
                           Reply onReply) const {
    graph(owner, "POST", {"dialog", name}, parameters, std::move(onReply));
}

std::string SocialNetwork::pictureUrl(const std::string& id, int width, int height) {
    return urlOf({id, "picture"}) + "?width=" + std::to_string(width) + "&height=" + std::to_string(height);
}
