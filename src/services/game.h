#pragma once

#include "services/constants.h"
#include "services/screens.h"

class AssetManager;
class ChartboostManager;
class DebugContainer;
class FlurryManager;
class GiftManager;
class IXmlManager;
class KeyboardManager;
class LifeTimeManager;
class LoadingManager;
class ParseManager;
class QVRSoundManager;
class SaveManager;
class StateMachine;
class VuzuFacebookManager;
struct PublicConfig;
struct QVRConfig;
struct SavePlayer;
struct VidirovavoCloseSession;

// How every part of the game reaches what lives for the whole run. The root object in src/app makes and owns all that.
class Game {
public:
    // Each pointer is null until start-up has come to it.
    struct Services {
        AssetManager* assets = nullptr;
        AssetManager* assetsMenu = nullptr;
        AssetManager* assetsBook = nullptr;
        AssetManager* assetsInGame = nullptr;
        IXmlManager* xmlManager = nullptr;
        LoadingManager* loadingManager = nullptr;
        FlurryManager* flurryManager = nullptr;
        ChartboostManager* chartboostManager = nullptr;
        // The one social manager there is, so no IFacebookManager stands between.
        VuzuFacebookManager* facebookManager = nullptr;
        ParseManager* parseManager = nullptr;
        GiftManager* giftManager = nullptr;
        KeyboardManager* keyboardManager = nullptr;
        // Only in a build with the developer tools.
        DebugContainer* debugContainer = nullptr;
        VidirovavoCloseSession* analyticCloseSession = nullptr;
        QVRConfig* config = nullptr;
        PublicConfig* publicConfig = nullptr;
        QVRSoundManager* soundManager = nullptr;
        StateMachine* stateMachine = nullptr;
        SaveManager* saveManager = nullptr;
        LifeTimeManager* lifeTimeManager = nullptr;
        SavePlayer* currentPlayer = nullptr;

        std::string currentState;
        std::string shownScreen;
        Constants::InternetStatus internetStatus = Constants::INTERNET_NOT_VERIFIED;
        int updateCount = 0;
        bool isIOS = false;
        bool isAndroid = false;
        std::string locale = "en";
        std::string country;
        // No install motive is ever known to the game, so it keeps none to read; and a tooltip, which only a pointer
        // that can rest shows, needs no layer of the root's.
    };

    // For whoever sets one, or may run before it exists.
    static Services& services();

    // Kept for the whole run; the menus'; the open book's; the level's.
    static AssetManager& assets() { return *services().assets; }
    static AssetManager& assetsMenu() { return *services().assetsMenu; }
    static AssetManager& assetsBook() { return *services().assetsBook; }
    static AssetManager& assetsInGame() { return *services().assetsInGame; }

    static IXmlManager& xmlManager() { return *services().xmlManager; }
    static LoadingManager& loadingManager() { return *services().loadingManager; }
    static FlurryManager& flurryManager() { return *services().flurryManager; }
    static ChartboostManager& chartboostManager() { return *services().chartboostManager; }
    static VuzuFacebookManager& facebookManager() { return *services().facebookManager; }
    static ParseManager& parseManager() { return *services().parseManager; }
    static GiftManager& giftManager() { return *services().giftManager; }
    static KeyboardManager& keyboardManager() { return *services().keyboardManager; }
    static DebugContainer* debugContainer() { return services().debugContainer; }
    static VidirovavoCloseSession& analyticCloseSession() { return *services().analyticCloseSession; }
    static QVRConfig& config() { return *services().config; }
    static PublicConfig& publicConfig() { return *services().publicConfig; }
    static QVRSoundManager& soundManager() { return *services().soundManager; }
    static SaveManager& saveManager() { return *services().saveManager; }
    static LifeTimeManager& lifeTimeManager() { return *services().lifeTimeManager; }
    static SavePlayer& currentPlayer() { return *services().currentPlayer; }

    // The screen last given to setState. The first main menu is not, so only shownScreen knows of that one.
    static const std::string& currentState() { return services().currentState; }
    static const std::string& shownScreen() { return services().shownScreen; }
    static Constants::InternetStatus internetStatus() { return services().internetStatus; }
    static bool isOnline() { return internetStatus() == Constants::INTERNET_ON; }
    static int updateCount() { return services().updateCount; }
    static bool isIOS() { return services().isIOS; }
    static bool isAndroid() { return services().isAndroid; }
    static const std::string& locale() { return services().locale; }
    static const std::string& country() { return services().country; }

    // Changes the screen at once, after emptying the default clock. The caller has usually been destroyed on return.
    static void setState(std::string_view screen, const ScreenArguments& arguments = {});
    // Only the last step of that: the old screen goes and the new one is entered.
    static void showScreen(std::string_view screen, const ScreenArguments& arguments = {});
    // Gives up the social login, without forgetting the player, and returns to the main menu.
    static void gotoToLogin();
};
