#pragma once

#include "core/component.h"

class AssetManager;

// The splash that covers the first loading: the publisher's logo, the maker's, and then the game's with a loading word.
// It has an asset store of its own, since no other is loaded yet.
class GameIntro : public SpriteComponent {
public:
    static constexpr double LOGO_TIME = 3;
    static constexpr double APPEAR_TIME = 0.4;
    static constexpr double HIDE_TIME = 0.3;

    GameIntro();

    // Fades out from whatever step it has reached, and destroys the splash.
    void hide();

protected:
    void awake() override;

private:
    void playLogos();
    void showGameLogo();

    // Only the splash's own pictures draw from it, so nothing outside can reach it; it goes with the splash.
    AssetManager* m_assets;
    bool m_hiding = false;
};
