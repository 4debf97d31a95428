/*
 * Turns probes of the network into the shared internet status, the icon and two signals.
 * onAnswer() records each result; the first one of either kind lets the start-up go on, and if it
 * is reachable the country is looked up too.
 */
#include "app/internet_monitor.h"

#include "engine/http_call.h"
#include "engine/runtime.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "services/game.h"
#include "ui/widgets/internet_monitor_icon.h"

#include <nlohmann/json.hpp>

InternetMonitor::InternetMonitor() {
    runtime().networkChanged.connect(this, [this] { probe(); });
    probe();
}

void InternetMonitor::probe() {
    // A probe of the old network could time out after the new one has answered. The very first must get through,
    // though.
    if (Game::internetStatus() != Constants::INTERNET_NOT_VERIFIED)
        m_probe.destroy();
    m_probe = make<Object>();
    // The callback carries its own handle, because m_probe may point to a later probe by then:
    // until the first answer, older probes are left running beside the new one.
    probeReachability(*m_probe, [this, probe = m_probe](bool reachable) {
        probe.destroy();
        onAnswer(reachable);
    });
}

void InternetMonitor::onAnswer(bool reachable) {
    // Stored before the signals go out, so listeners already read the new status.
    const Constants::InternetStatus before =
        std::exchange(Game::services().internetStatus, reachable ? Constants::INTERNET_ON : Constants::INTERNET_OFF);
    updateIcon();
    if (before == Constants::INTERNET_OFF && reachable)
        cameBack.emit();
    if (before == Constants::INTERNET_NOT_VERIFIED) {
        if (reachable)
            lookUpCountry();
        firstAnswered.emit();
    }
}

void InternetMonitor::lookUpCountry() {
    const HttpRequest request{.url = platform::current().settings().geolocationHost + "/json/",
                              .headers = {{"Content-Type", "application/json"}}};
    make<HttpCall>(request, [](const HttpResponse& response) {
        // Parses without exceptions: a malformed body gives a discarded value, in which contains()
        // finds nothing, so the country stays as it was.
        const auto answer = nlohmann::json::parse(response.body, nullptr, false);
        if (response.ok() && answer.contains("country") && answer["country"].is_string())
            Game::services().country = answer["country"].get<std::string>();
    });
}

void InternetMonitor::addIconTo(Sprite& parent) {
    m_icon = parent.add<InternetMonitorIcon>();
    updateIcon();
}

void InternetMonitor::updateIcon() {
    if (m_icon)
        m_icon->visible = Game::internetStatus() == Constants::INTERNET_OFF;
}
