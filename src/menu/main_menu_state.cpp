/*
 * Runs the first screen as a chain of timed steps. Entering builds the layers and plays the logo
 * intro, whose end picks one of three ways: the login panel, waiting for a sign-in, or the main
 * menu. A finished login arrives as an application event and leads to the menu or, in a first
 * session, through the door. Showing either panel and hiding the menu go through deafenMainMenu,
 * so that listeners and fades of the old state can't act on the new one.
 */
#include "menu/main_menu_state.h"

#include "engine/assets/asset_manager.h"
#include "events/facebook_manager_event.h"
#include "events/game.h"
#include "events/main_menu.h"
#include "menu/main/book_unlock_repair.h"
#include "menu/main/library_scene.h"
#include "menu/main/login.h"
#include "menu/main/main_menu.h"
#include "menu/main/menu_scenery.h"
#include "models/books.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"
#include "services/online/flurry_manager.h"
#include "services/online/gift_manager.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/popups/backdrop.h"

namespace {

constexpr double FADE_IN_TIME = 0.8;
constexpr double INTRO_DELAY = 0.2;
constexpr double FIRST_LEVEL_DELAY = 0.25;

constexpr double GLOW_PULSE_TIME = 2;
constexpr double GLOW_LOW = 0.3;

constexpr double LOGO_DELAY = 0.5;
constexpr double LOGO_TIME = 0.7;

constexpr double OVERLAY_TIME = 0.3;
constexpr double OVERLAY_ALPHA = 0.2;
// It darkens for a moment as it goes.
constexpr double OVERLAY_PARTING_ALPHA = 0.63;

constexpr double LOGIN_SLIDE_TIME = 0.5;
constexpr double MENU_FADE_IN_TIME = 0.5;
constexpr double MENU_FADE_OUT_TIME = 0.3;

void playIntroMusic() {
    Game::soundManager().playMusic(QVRSoundManager::MUSIC_INTRO);
}

} // namespace

void MainMenuState::registerScreen() {
    Screens::registry().add(Screens::MAIN_MENU,
                            [](Object& owner, const ScreenArguments&) { return owner.make<MainMenuState>(); });
}

MainMenuState::MainMenuState() {
    Game::analyticCloseSession().state = "MainMenuState";
}

void MainMenuState::enter() {
    State::enter();
    m_sceneContainer = add<LibraryScene>();
    add<MainForeground>();
    m_overlay = add<Backdrop>(0);
    m_overlay->visible = false;
    m_logo = add<LogoMenu>();
    m_logo->visible = false;
    m_doorGlow = m_sceneContainer->makeDoorGlow();
    addChild(m_doorGlow);

    addAppListener(events::FacebookManagerEvent::FACEBOOK_CONNECTED, &MainMenuState::onLoginComplete);
    addAppListener(events::Login::GUEST_CONNECTED, &MainMenuState::onLoginComplete);

    // A veil, since a scene that is itself half clear would show the door through the wall.
    auto* veil = add<Backdrop>(1);
    veil->touchable = false;
    tween(defaultJuggler(), veil, FADE_IN_TIME).fadeTo(0).onComplete([veil] { veil->destroy(); });
    delayCall(&MainMenuState::playGameIntro, INTRO_DELAY);
}

void MainMenuState::onDestroy() {
    // The check works on the saves, so it is skipped if the save manager has gone before this
    // screen.
    if (!Game::saveManager().destroyed())
        checkNewBookUpdate(Game::saveManager(), Game::config().products);
}

void MainMenuState::playGameIntro() {
    tween(defaultJuggler(), m_doorGlow, GLOW_PULSE_TIME).fadeTo(GLOW_LOW).repeat(Tween::ENDLESS).reverse();

    m_logo->setPosition(Constants::center());
    m_logo->setScale(0);
    m_logo->visible = true;
    // The logo waits 0.5 seconds and grows for 0.7, so with the 0.2 of INTRO_DELAY the choice of
    // panel falls about 1.4 seconds after entering.
    tween(defaultJuggler(), m_logo, LOGO_TIME).scaleTo(1).ease(Ease::OUT).delay(LOGO_DELAY).onComplete([this] {
        gameIntroComplete();
    });
}

// A known guest goes straight to the menu. A Facebook player who isn't connected waits for a
// sign-in when online, but offline plays on with the saved data. The web counts as social whatever
// the player's record says, and waits for the sign-in even offline.
void MainMenuState::gameIntroComplete() {
    const SavePlayer* player = Game::services().currentPlayer;
    const bool onWeb = Constants::device() == Constants::WEB;
    if (!onWeb && (!player || Game::saveManager().savePlayers().currentPlayer.empty())) {
        showLoginScreen();
        return;
    }

    // onWeb is tested first because player may be null there; elsewhere the test above has ruled
    // that out.
    const bool social = onWeb || player->type == SavePlayer::TYPE_FACEBOOK;
    if (social && !Game::facebookManager().connected() && (onWeb || Game::isOnline())) {
        awaitSignIn();
        return;
    }
    loadOfflineData();
    showMainMenu();
    playIntroMusic();
}

void MainMenuState::awaitSignIn() {
    // The listeners go in before initFacebook, so that an answer given at once is not missed.
    // deafenMainMenu takes them out whichever way the sign-in ends.
    addAppListener(events::MainMenu::SIGN_IN_ABANDONED, &MainMenuState::showLoginScreen);
    addAppListener(events::MainMenu::LOGOUT, &MainMenuState::showLoginScreen);
    Game::facebookManager().initFacebook();
}

// Only once a run: on the way back from the shelf the progress is loaded already.
void MainMenuState::loadOfflineData() {
    SaveManager& saves = Game::saveManager();
    if (saves.saveProgress())
        return;
    saves.setSaveProgress(Game::currentPlayer().data);
    ++saves.saveProgress()->sessionNumber;
}

void MainMenuState::onLoginComplete() {
    // The progress has to be loaded before the login event arrives. A count of 0 becomes 1 and
    // makes a first session; 1 becomes 2 and gets the menu.
    const bool firstSession = ++Game::saveManager().saveProgress()->sessionNumber <= 1;
    hideLoginScreen();
    hideOverlay();
    if (firstSession) {
        touchable = false;
        // showMainMenu does this on the other branch. Here the listeners of awaitSignIn would
        // otherwise stay active during the delay.
        deafenMainMenu();
        moveLogo();
        delayCall(&MainMenuState::enterFirstLevel, FIRST_LEVEL_DELAY);
    } else {
        showMainMenu();
    }
    playIntroMusic();
}

void MainMenuState::onLogOut() {
    Game::saveManager().logout();
    showLoginScreen();
}

void MainMenuState::moveLogo() {
    m_logoMove.destroy();
    m_logoMove = tween(defaultJuggler(), m_logo, LOGO_TIME).moveTo(Constants::CenterX(), m_fixedLogoY).ease(Ease::OUT);
}

void MainMenuState::showOverlay() {
    // A parting fade left running would hide the overlay again when it completes.
    m_overlayFade.destroy();
    m_overlay->visible = true;
    m_overlayFade = tween(defaultJuggler(), m_overlay, OVERLAY_TIME).fadeTo(OVERLAY_ALPHA);
}

void MainMenuState::hideOverlay() {
    if (!m_overlay->visible)
        return;
    m_overlayFade.destroy();
    m_overlay->alpha = OVERLAY_PARTING_ALPHA;
    m_overlayFade =
        tween(defaultJuggler(), m_overlay, OVERLAY_TIME).fadeTo(0).onComplete([this] { m_overlay->visible = false; });
}

void MainMenuState::initLoginScreen() {
    m_login.destroy();
    m_login = add<Login>();
}

void MainMenuState::showLoginScreen() {
    deafenMainMenu();
    m_mainMenu.destroy();
    moveLogo();
    showOverlay();

    initLoginScreen();
    // The panel starts a whole stage height below the bottom edge, comes to rest 150 below the
    // centre, and is made touchable when it arrives.
    m_login->setPosition(Constants::CenterX(), 2 * Constants::GameHeight());
    Game::soundManager().playSfx(QVRSoundManager::SFX_POPUP_IN);
    // The slide of hideLoginScreen ends by destroying whatever m_login holds, which by now is the
    // new panel.
    m_loginSlide.destroy();
    m_loginSlide = tween(defaultJuggler(), m_login, LOGIN_SLIDE_TIME)
                       .yTo(Constants::CenterY() + m_fixedLoginFieldY)
                       .ease(Ease::OUT)
                       .onComplete([this] { m_login->touchable = true; });
}

void MainMenuState::hideLoginScreen() {
    if (!m_login)
        return;
    m_login->touchable = false;
    Game::soundManager().playSfx(QVRSoundManager::SFX_POPUP_OUT);
    m_loginSlide.destroy();
    m_loginSlide = tween(defaultJuggler(), m_login, LOGIN_SLIDE_TIME)
                       .yTo(2 * Constants::GameHeight())
                       .ease(Ease::OUT)
                       .onComplete([this] { m_login.destroy(); });
}

void MainMenuState::initMainMenu() {
    m_mainMenu.destroy();
    // Callers start the intro music after showMainMenu, so it begins at this player's volume.
    Game::soundManager().setMusicVolume(Game::currentPlayer().musicVolume);
    Game::soundManager().setSfxVolume(Game::currentPlayer().sfxVolume);
    Game::saveManager().calculateLevel();
    Game::flurryManager().setUserId();
    m_mainMenu = add<MainMenu>();
    m_mainMenu->alpha = 0;
}

void MainMenuState::showMainMenu() {
    deafenMainMenu();
    moveLogo();
    initMainMenu();
    // The menu comes alive when the fade ends; until then this menu's log-out, options and scene
    // taps are not connected. If deafenMainMenu destroys the fade earlier, they are not connected
    // at all.
    m_menuFade = tween(defaultJuggler(), m_mainMenu, MENU_FADE_IN_TIME).fadeTo(1).onComplete([this] {
        m_mainMenu->touchable = true;
        addAppListener(events::MainMenu::LOGOUT, &MainMenuState::onLogOut);
        addAppListener(events::MainMenu::OPEN_OPTIONS, [] { appBroadcast(events::Game::OPEN_OPTIONS_MENU); });
        // The connection to the scene's touches is tied to this object, so destroying it is what
        // stops taps from opening the door.
        m_sceneTaps = make<Object>();
        m_sceneContainer->touched.connect(m_sceneTaps, [this](const Touch& touch) { onSceneTouch(touch); });
        Game::giftManager().processNotificationsAndGiftPanels();
    });
}

void MainMenuState::hideMainMenu() {
    killDelayCall(&MainMenuState::enterFirstLevel);
    deafenMainMenu();
    if (m_mainMenu)
        m_menuFade = tween(defaultJuggler(), m_mainMenu, MENU_FADE_OUT_TIME).fadeTo(0).onComplete([this] {
            m_mainMenu.destroy();
        });
}

// Undoes what showMainMenu and awaitSignIn set up. The fade has to go too, since its end would add
// the listeners again.
void MainMenuState::deafenMainMenu() {
    m_menuFade.destroy();
    m_sceneTaps.destroy();
    removeAppListener(events::MainMenu::LOGOUT);
    removeAppListener(events::MainMenu::OPEN_OPTIONS);
    removeAppListener(events::MainMenu::SIGN_IN_ABANDONED);
}

void MainMenuState::onSceneTouch(const Touch& touch) {
    if (touch.ended())
        enterShelf();
}

void MainMenuState::enterShelf() {
    transitionToGame([] { Game::setState(Screens::book()); });
}

void MainMenuState::enterFirstLevel() {
    transitionToGame([] {
        // The purge waits in the callback given to the door animation, because this screen is
        // still on show while the door opens.
        Game::assetsMenu().purge();
        Game::setState(books::FIRST_CHAPTER, {.level = 1});
    });
}

void MainMenuState::transitionToGame(Callback onInside) {
    Game::facebookManager().requestUpdateFriends();
    hideMainMenu();
    // A second tap during the door animation can't start another transition.
    touchable = false;
    m_sceneContainer->playDoorAnimation(*this, std::move(onInside));
}
