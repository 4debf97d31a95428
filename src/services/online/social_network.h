#pragma once

#include "engine/http_call.h"
#include "services/online/wire.h"

// Speaks to the social network: the session, graph requests and dialogs. The access token is kept in memory only, and
// travels in a header, where no log of addresses sees it.
class SocialNetwork : public Object {
public:
    // A sign-in that is refused without a reason counts as cancelled.
    enum class SignIn { OPENED, CANCELLED, FAILED };
    // Null when no reply came, or one that is no JSON.
    using Reply = std::function<void(const wire::Json&)>;

    static bool isSupported();

    bool isSessionOpen() const { return !m_token.empty(); }
    void openSession(Object& owner, std::function<void(SignIn)> onEnd);
    void closeSession() { m_token.clear(); }

    // The path is given by its segments, which may hold anything: other players write some of them. A reply that
    // is longer than `longestReply` fails, and is logged as every failure is.
    void graph(Object& owner, const std::string& method, const std::vector<std::string>& path,
               const platform::HttpFields& parameters, Reply onReply = nullptr,
               size_t longestReply = platform::HttpRequest{}.maxBodyBytes) const;
    void dialog(Object& owner, const std::string& name, const platform::HttpFields& parameters, Reply onReply) const;

    // Pictures are public.
    static std::string pictureUrl(const std::string& id, int width, int height);

private:
    std::string m_token;
};
