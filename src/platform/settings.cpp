/*
 * Fills the settings from XML through two tables that pair an element name with a member pointer.
 * read() parses the text, checks the root and passes each child element to take(), which stores
 * the value or returns a fault, and read() puts the line number before that fault. A bad element
 * is skipped while the others still count, but broken XML or a wrong root changes nothing.
 * Redirecting and probing walk the same table of hosts that reading uses.
 */
#include "platform/settings.h"

#include <algorithm>
#include <curl/curl.h>
#include <memory>
#include <pugixml.hpp>
#include <span>

namespace platform {
namespace {

constexpr const char* ROOT = "Settings";

struct Field {
    const char* name;
    std::string Settings::*value;
};

// The order counts: pageToProbe() asks the first entry that is set. Being listed here also means
// that a value is checked as a web address, loses its closing slashes and is replaced by
// pointAllHostsAt().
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

// The result points into the table it was given, and is null for an unknown name. Names must match
// in case too.
const Field* find(std::span<const Field> fields, std::string_view name) {
    const auto found = std::ranges::find(fields, name, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

// What is wrong with the element; nothing if it was taken.
std::string take(Settings& settings, const pugi::xml_node& element) {
    const std::string name = element.name();
    // A view into the parsed document, so it must be copied before the document goes.
    const std::string_view value = element.child_value();
    const Field* host = find(HOSTS, name);
    const Field* field = host ? host : find(OTHERS, name);
    if (!field)
        return "there is no setting <" + name + ">";
    // An empty value skips the check, so the document can unset a host. The page to probe is
    // checked like a host but keeps its closing slash, which may be part of its path.
    if (host || field->value == &Settings::probeUrl)
        if (const std::string fault = value.empty() ? "" : webAddressFault(value); !fault.empty())
            return "<" + name + ">: " + fault + ", and is ignored";
    settings.*field->value = host ? withoutClosingSlash(value) : std::string(value);
    return {};
}

} // namespace

std::string webAddressFault(std::string_view text) {
    const std::string address(text);
    if (!address.starts_with("http://") && !address.starts_with("https://"))
        return address + " does not begin with http:// or https://";
    // curl's own reading, so that what passes here is what a request would reach.
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (const CURLUcode fault = curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0); fault != CURLUE_OK)
        return address + " is not a web address: " + curl_url_strerror(fault);
    return "";
}

std::vector<std::string> Settings::read(std::string_view xml) {
    std::vector<std::string> faults;
    const auto addFault = [&](size_t offset, const std::string& fault) {
        faults.push_back(std::to_string(std::ranges::count(xml.substr(0, offset), '\n') + 1) + ": " + fault);
    };
    pugi::xml_document document;
    // Trimming lets a value stand on a line of its own inside its element. load_buffer parses a
    // copy, so xml is still whole when addFault counts its lines.
    const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed) {
        addFault(parsed.offset, std::string(parsed.description()) + "; the file is ignored");
        return faults;
    }
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != ROOT) {
        addFault(root.offset_debug(),
                 "the root is <" + std::string(root.name()) + ">, not <" + ROOT + ">; the file is ignored");
        return faults;
    }
    // Text between the elements is a child node too, and is passed over without a fault. When a
    // name comes twice, the later valid value wins.
    for (const pugi::xml_node& element : root.children())
        if (const std::string fault = element.type() == pugi::node_element ? take(*this, element) : ""; !fault.empty())
            addFault(element.offset_debug(), fault);
    return faults;
}

// The probe page is cleared so that pageToProbe() falls back to the first host, now this server;
// otherwise the check would still go to the old page. An empty server unsets every host.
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
