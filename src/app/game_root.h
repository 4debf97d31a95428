#pragma once

#include "core/component.h"
#include "models/config/public_config.h"
#include "models/config/qvr_config.h"

class GameIntro;
class InternetMonitor;

// The root of the display list. It makes and owns all that Game hands out, runs the start-up sequence, sends the frame
// updates and handles the trips to the background.
class GameRoot : public SpriteComponent {
public:
    void start();
    // Whether the start-up sequence has come to the main menu.
    bool started() const { return m_started; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    // The start-up sequence, in order.
    void createManagers();
    void startFirstLoading();
    void onLoadComplete();
    void delayedCreation();
    void enterMainMenu();

    void showLoadingProgress();
    void readConfiguration();
    void update();
    void deactivate();
    void activate();

    SpriteContainer* m_mainContainer = nullptr;
    InternetMonitor* m_internet = nullptr;
    Handle<GameIntro> m_splash;
    QVRConfig m_config;
    PublicConfig m_publicConfig;
    bool m_started = false;
};
