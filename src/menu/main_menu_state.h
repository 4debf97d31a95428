#pragma once

#include "core/state.h"

class LibraryScene;
class Login;
class MainMenu;

// The first screen: the library from outside. It sees to it that somebody is logged in, and leads through the door to
// the shelf, or in a player's first session straight to the first level.
class MainMenuState : public State {
public:
    static void registerScreen();

    MainMenuState();

protected:
    void enter() override;
    void onDestroy() override;

private:
    void playGameIntro();
    void gameIntroComplete();
    void awaitSignIn();
    void loadOfflineData();
    void onLoginComplete();
    void onLogOut();

    void moveLogo();
    void showOverlay();
    void hideOverlay();
    void initLoginScreen();
    void showLoginScreen();
    void hideLoginScreen();
    void initMainMenu();
    void showMainMenu();
    void hideMainMenu();
    void deafenMainMenu();

    void onSceneTouch(const Touch& touch);
    void enterShelf();
    void enterFirstLevel();
    // Where it leads (the shelf, `toBook`, or a level of `levelClass`) is what `onInside` does.
    void transitionToGame(Callback onInside);

    // Where the logo rests once it has moved up, and how far below the stage's middle the login panel rests.
    const double m_fixedLogoY = 160;
    const double m_fixedLoginFieldY = 150;

    LibraryScene* m_sceneContainer = nullptr;
    DisplayObject* m_overlay = nullptr;
    DisplayObject* m_logo = nullptr;
    DisplayObject* m_doorGlow = nullptr;
    Handle<Login> m_login;
    Handle<MainMenu> m_mainMenu;
    // A new movement of each of these replaces the one under way.
    Handle<Tween> m_logoMove;
    Handle<Tween> m_overlayFade;
    Handle<Tween> m_loginSlide;
    Handle<Tween> m_menuFade;
    // Lives while a tap on the scene opens the door.
    Handle<Object> m_sceneTaps;
};
