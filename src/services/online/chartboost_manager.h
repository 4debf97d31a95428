#pragma once

#include "core/component.h"

// Asks the adverts service for its interstitials. If the game starts offline there are none for the whole run.
class ChartboostManager : public Manager {
public:
    enum Location { LOCATION_LOADING, LOCATION_ENTER, LOCATION_END_CHAPTER, LOCATION_END_BOOK };

    using Manager::Manager;

    // At the first answer of the reachability probe.
    void init();
    // The game never waits for it.
    void showInterstitial(Location location);

private:
    void post(const char* what, const char* location = nullptr);

    bool m_active = false;
};
