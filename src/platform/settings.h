#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Every host, application id and key. In the settings file each is an element of its own name below the root:
// <Settings><backendHost>https://example.org</backendHost></Settings>. A host is a scheme and a name, without a
// closing slash. With none set, nothing leaves the machine.
struct Settings {
    // The page whose answer means "online". When empty, the first host that is set is asked.
    std::string probeUrl;
    std::string contentHost;
    std::string makerHost;
    std::string updateHost;
    std::string productsHost;
    std::string geolocationHost;
    std::string backendHost;
    std::string socialHost;
    std::string analyticsHost;
    std::string advertsHost;

    std::string saveCipherKey = "XvoRPbqn";
    std::string socialKeyProduction = "820416357190284";
    std::string socialKeyStage1 = "731502846093715";
    std::string socialKeyStage2 = "915063728402637";
    std::string socialKeyDevelopment = "648207391552806";
    std::string backendApplicationId;
    std::string backendRestKey;
    // Whom the social network is asked to sign in, and the game's page there, which posts link to.
    std::string socialAccount;
    std::string socialPage;
    std::string analyticsKeyIOS;
    std::string analyticsKeyAndroid;
    std::string advertsIdIOS;
    std::string advertsIdAndroid;
    std::string advertsSignatureIOS;
    std::string advertsSignatureAndroid;

    // Takes the values that the document names. Returns what is wrong with it, each fault as "line: what".
    std::vector<std::string> read(std::string_view xml);
    void pointAllHostsAt(std::string_view server);
    // Empty when no host is set.
    std::string pageToProbe() const;
    bool anyHostSet() const { return !pageToProbe().empty(); }
};

// What keeps the text from being a host or a page to ask; empty if nothing does.
std::string webAddressFault(std::string_view text);

} // namespace platform
