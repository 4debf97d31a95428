#include "services/server_links.h"

#include "platform/platform.h"
#include "platform/settings.h"

namespace Constants {
namespace {

using platform::Settings;

struct Environment {
    std::string Settings::*host;
    const char* packageFolder;
    std::string Settings::*applicationKey;
};

// By ServerLink. Both links to the maker's server take its one host, scheme included: the game sends nothing over
// plain HTTP, so the second stage link is not a separate unencrypted one.
constexpr Environment ENVIRONMENTS[] = {
    {&Settings::contentHost, "/ios11/", &Settings::socialKeyProduction},
    {&Settings::contentHost, "/stage/v18/", &Settings::socialKeyStage1},
    {&Settings::makerHost, "/api/qvr/", &Settings::socialKeyStage2},
    {&Settings::makerHost, "/api/qvr/", &Settings::socialKeyDevelopment},
};

const Settings& settings() {
    return platform::current().settings();
}

} // namespace

std::string BASE_URL(ServerLink link) {
    return settings().*ENVIRONMENTS[link].host + ENVIRONMENTS[link].packageFolder;
}

std::string FACEBOOK_APP_KEY(ServerLink link) {
    return settings().*ENVIRONMENTS[link].applicationKey;
}

std::string NEAT_URL() {
    return settings().contentHost + "/";
}

std::string BASE_API_URL() {
    return settings().updateHost + "/index.php";
}

std::string PRODUCTS_DOMAIN() {
    return settings().productsHost + "/";
}

} // namespace Constants
