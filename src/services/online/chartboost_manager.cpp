/*
 * Requests to the adverts service are posted as forms, and their answers are not looked at.
 * Whether any go out is decided once in init, so until it has run, showInterstitial sends nothing.
 */
#include "services/online/chartboost_manager.h"

#include "engine/http_call.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "services/game.h"

namespace {

// In the order of Location.
constexpr const char* LOCATIONS[] = {"Loading", "Menu", "EndChapter", "EndBook"};

} // namespace

void ChartboostManager::init() {
    // Set before the posts below, which are dropped while it is false.
    m_active = Constants::device() != Constants::WEB && Game::isOnline() &&
               !platform::current().settings().advertsHost.empty();
    if (Game::isIOS() || Game::isAndroid())
        post("session");
    for (const char* location : LOCATIONS)
        post("cache", location);
}

void ChartboostManager::showInterstitial(Location location) {
    // The enum value is the index, so LOCATION_END_CHAPTER, which is 2, sends "EndChapter".
    post("show", LOCATIONS[location]);
}

void ChartboostManager::post(const char* what, const char* location) {
    if (!m_active)
        return;
    const platform::Settings& settings = platform::current().settings();
    platform::HttpFields fields{{"id", Game::isIOS() ? settings.advertsIdIOS : settings.advertsIdAndroid}};
    if (location)
        fields.emplace_back("location", location);
    else
        fields.emplace_back("signature",
                            Game::isIOS() ? settings.advertsSignatureIOS : settings.advertsSignatureAndroid);
    make<HttpCall>(HttpRequest::postForm(settings.advertsHost + "/adverts/" + what, fields));
}
