/*
 * Reads the input as settings, then checks the reported faults, the hosts taken and the page to
 * probe. Pointing all hosts at one server comes last, since it replaces what the input set.
 */
#include "platform/settings.h"
#include "fuzz/target.h"

// The input is a settings file. What it sets is what a request may be sent to.
void fuzz(std::string_view input) {
    platform::Settings settings;
    // Faults are returned beside whatever was taken, so the checks below also run on a file that
    // has some.
    const std::vector<std::string> faults = settings.read(input);
    for (const std::string& fault : faults)
        require(!fault.empty() && std::isdigit(static_cast<unsigned char>(fault.front())), "a fault names its line");
    for (const std::string* host : {&settings.probeUrl, &settings.contentHost, &settings.backendHost,
                                    &settings.socialHost, &settings.updateHost, &settings.geolocationHost})
        require(host->empty() || platform::webAddressFault(*host).empty(), "a host that is taken is a web address");
    const std::string page = settings.pageToProbe();
    require(page.empty() == !settings.anyHostSet(), "a host that is set is probed");
    settings.pointAllHostsAt("http://127.0.0.1:1");
    require(settings.pageToProbe() == "http://127.0.0.1:1/", "one server stands for all");
}
