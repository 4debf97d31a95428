#include "platform/settings.h"

#include <pugixml.hpp>

namespace platform {
namespace {

struct Field {
    const char* name;
    std::string Settings::*value;
};

constexpr Field HOSTS[] = {
    {"contentHost", &Settings::contentHost},         {"makerHost", &Settings::makerHost},
    {"updateHost", &Settings::updateHost},           {"productsHost", &Settings::productsHost},
    {"geolocationHost", &Settings::geolocationHost}, {"backendHost", &Settings::backendHost},
    {"socialHost", &Settings::socialHost},           {"analyticsHost", &Settings::analyticsHost},
    {"advertsHost", &Settings::advertsHost},
};

constexpr Field OTHERS[] = {
    {"probeUrl", &Settings::probeUrl},
    {"saveCipherKey", &Settings::saveCipherKey},
    {"socialKeyProduction", &Settings::socialKeyProduction},
    {"socialKeyStage1", &Settings::socialKeyStage1},
    {"socialKeyStage2", &Settings::socialKeyStage2},
    {"socialKeyDevelopment", &Settings::socialKeyDevelopment},
    {"backendApplicationId", &Settings::backendApplicationId},
    {"backendRestKey", &Settings::backendRestKey},
    {"socialAccount", &Settings::socialAccount},
    {"socialPage", &Settings::socialPage},
    {"analyticsKeyIOS", &Settings::analyticsKeyIOS},
    {"analyticsKeyAndroid", &Settings::analyticsKeyAndroid},
    {"advertsIdIOS", &Settings::advertsIdIOS},
    {"advertsIdAndroid", &Settings::advertsIdAndroid},
    {"advertsSignatureIOS", &Settings::advertsSignatureIOS},
    {"advertsSignatureAndroid", &Settings::advertsSignatureAndroid},
};

std::string withoutClosingSlash(std::string_view host) {
    return std::string(host.substr(0, host.find_last_not_of('/') + 1));
}

} // namespace

bool Settings::read(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata))
        return false;
    for (const Field& field : HOSTS)
        if (const auto element = document.document_element().child(field.name))
            this->*field.value = withoutClosingSlash(element.child_value());
    for (const Field& field : OTHERS)
        if (const auto element = document.document_element().child(field.name))
            this->*field.value = element.child_value();
    return true;
}

void Settings::pointAllHostsAt(std::string_view server) {
    probeUrl.clear();
    for (const Field& field : HOSTS)
        this->*field.value = withoutClosingSlash(server);
}

std::string Settings::pageToProbe() const {
    if (!probeUrl.empty())
        return probeUrl;
    for (const Field& field : HOSTS)
        if (!(this->*field.value).empty())
            return this->*field.value + "/";
    return {};
}

} // namespace platform
