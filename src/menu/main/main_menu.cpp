#include "menu/main/main_menu.h"

#include "events/facebook_manager_event.h"
#include "events/game.h"
#include "events/internet_monitor_icon.h"
#include "events/main_menu.h"
#include "menu/main/social_login.h"
#include "menu/window.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"
#include "services/online/flurry_manager.h"
#include "services/save/save_manager.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"

namespace {

// From the bottom right corner of the stage.
constexpr Point PLAYER_TAB_INSET{200, 80};
// From the bottom left corner.
constexpr Point OPTIONS_INSET{200, 40};

constexpr double GREETING_Y = -20;
constexpr double GREETING_ALONE_Y = 25;
constexpr double GREETING_MARGIN = 20;
// Twenty broad letters would run off the stage beside the tab: the name is cut to what lies between the tab's middle
// and the stage's edge, on either side.
constexpr double GREETING_ROOM = 2 * PLAYER_TAB_INSET.x - GREETING_MARGIN;
constexpr double LOG_OUT_Y = 20;
constexpr double CONNECT_Y = 40;

constexpr double BUTTON_SCALE = 0.8;
constexpr Point INVITATION_OFFSET{10, 55};
constexpr double INVITATION_RADIUS = 800;
constexpr Point VERSION_SIZE{200, 30};

void connectLate() {
    Game::flurryManager().lateConnectFacebook("mainMenu_playerTab");
    Game::facebookManager().initFacebook();
}

} // namespace

PlayerTab::PlayerTab(const std::string& loggedPlayer) {
    if (socialLoginIsOffered()) {
        m_guest = add<Sprite>();
        auto* connect = m_guest->add<BaseButton>(phrase("connect"), connectLate, 300, 60, BaseButton::COLOR_BLUE,
                                                 BaseButton::ICON_FB);
        connect->y = CONNECT_Y;
        connect->setBaseScale(BUTTON_SCALE);
        addLogOut();
    }
    setLoggedPlayer(loggedPlayer);
    addAppListener(events::FacebookManagerEvent::FACEBOOK_CONNECTED, [this] { setLoggedPlayer(""); });
}

void PlayerTab::setLoggedPlayer(const std::string& name) {
    const SavePlayer& player = Game::currentPlayer();
    // The guest's record is named in English; the guest is greeted in the player's own language.
    const std::string shown = player.type == SavePlayer::TYPE_GUEST ? phrase("guestName")
                              : name.empty()                        ? player.name
                                                                    : name;
    m_greeting.destroy();
    const TextFieldStyle style = shadowed(24);
    const auto greeting = [](const std::string& name) { return phrase("hello") + name; };
    m_greeting = add<TextField>(cutNameToFit(utf8::substring(shown, 0, MAX_NAME_LENGTH), greeting, style,
                                             {.size = {GREETING_ROOM, style.size + GREETING_MARGIN}}, style.size),
                                style);
    m_greeting->autoSized(AutoSize::NONE);
    m_greeting->setWidth(m_greeting->boxSize().x + GREETING_MARGIN);
    m_greeting->centeredAt(0, socialLoginIsOffered() ? GREETING_Y : GREETING_ALONE_Y);
    if (m_guest) {
        m_guest->visible = player.type == SavePlayer::TYPE_GUEST;
        m_social->visible = player.type == SavePlayer::TYPE_FACEBOOK;
    }
}

void PlayerTab::addLogOut() {
    m_social = add<Sprite>();
    m_social->y = LOG_OUT_Y;
    m_social->add<TextField>(110, 20, upperPhrase("notyou"), shadowed(16))->aligned(HAlign::RIGHT)->at(-115, -10);
    // Neither shows again: the menu goes back to the login panel.
    const auto logOut = [this] {
        m_social->visible = m_guest->visible = false;
        appBroadcast(events::PlayerTab::LOGOUT);
    };
    m_social->add<BaseButton>("Log Out", logOut, 110, 29, BaseButton::COLOR_SMALL_BLUE, BaseButton::ICON_SMALL_FB, 14)
        ->x = 60;
}

void PlayerTab::awake() {
    SpriteComponent::awake();
    touchable = true;
}

MainMenu::MainMenu() {
    initMainMenuUI();
}

// The player's volumes and level are taken by the menu's screen just before it builds this.
void MainMenu::initMainMenuUI() {
    const std::string text = upperPhrase(Constants::device() == Constants::WEB ? "clickToEnter" : "tapToEnter");
    const int halfAngle = 8 + static_cast<int>(utf8::length(text)) / 3;
    auto* invitation = add<CurvedText>(text, shadowed(36), INVITATION_RADIUS, -halfAngle, halfAngle);
    invitation->centerPivot();
    invitation->setPosition(Constants::center() + INVITATION_OFFSET);
    // A tap on the words is a tap on the scene beneath.
    invitation->touchable = false;

    addAppListener(events::PlayerTab::LOGOUT, [] { appBroadcast(events::MainMenu::LOGOUT); });
    add<PlayerTab>(Game::saveManager().saveProgress()->playerName)
        ->setPosition(Constants::GameWidth() - PLAYER_TAB_INSET.x, Constants::GameHeight() - PLAYER_TAB_INSET.y);

    auto* options = add<BaseButton>(
        phrase("options"), [] { appBroadcast(events::MainMenu::OPEN_OPTIONS); }, 300, 60);
    options->setPosition(OPTIONS_INSET.x, Constants::GameHeight() - OPTIONS_INSET.y);
    options->setBaseScale(BUTTON_SCALE);
    appBroadcast(events::MainMenu::UI_INIT_COMPLETE);

    add<TextField>(VERSION_SIZE.x, VERSION_SIZE.y, "version: " + std::string(Constants::VERSION), Styles::gameVersion)
        ->aligned(HAlign::RIGHT, VAlign::BOTTOM)
        ->at(Constants::GameWidth() - VERSION_SIZE.x, Constants::GameHeight() - VERSION_SIZE.y)
        ->touchable = false;
    // The version ends in the stage's corner, where the offline icon would stand on it.
    appBroadcast(events::InternetMonitorIcon::CORNER_TAKEN, true);
}

void MainMenu::onDestroy() {
    appBroadcast(events::InternetMonitorIcon::CORNER_TAKEN, false);
}
