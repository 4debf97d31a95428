#include "menu/main/main_menu.h"

#include "events/game.h"
#include "events/main_menu.h"
#include "menu/main/social_login.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"
#include "services/online/flurry_manager.h"
#include "services/save/save_manager.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"

namespace {

struct Layout {
    Point options;
    Point playerTab;
};
constexpr PerDevice<Layout> LAYOUT{.phone = {{170, 905}, {470, 865}}, .tablet = {{200, 728}, {824, 688}}};

constexpr double BUTTON_SCALE = 0.8;
constexpr Point INVITATION_OFFSET{10, 55};
constexpr double INVITATION_RADIUS = 800;
constexpr Point VERSION_SIZE{200, 30};
constexpr double VERSION_MARGIN = 4;
constexpr Color INK = 0x2A1640;

// With a thick edge, since the scene beneath is light in places.
TextFieldStyle onScene(double size) {
    const double edge = size / 5;
    return {.size = size,
            .nativeFilters = {GlowFilter{.color = INK, .blurX = edge, .blurY = edge, .strength = 20},
                              DropShadowFilter{.distance = 2, .angle = 90, .color = INK}}};
}

void connectLate() {
    Game::flurryManager().lateConnectFacebook("mainMenu_playerTab");
    Game::facebookManager().initFacebook();
}

} // namespace

PlayerTab::PlayerTab(const std::string& loggedPlayer) {
    const SavePlayer& player = Game::currentPlayer();
    const std::string name = utf8::substring(loggedPlayer.empty() ? player.name : loggedPlayer, 0, MAX_NAME_LENGTH);
    add<TextField>(330, 34, phrase("hello") + name, onScene(24))->centeredAt(0, socialLoginIsOffered() ? -8 : 25);
    if (!socialLoginIsOffered())
        return;

    if (player.type == SavePlayer::TYPE_FACEBOOK) {
        addLogOut();
        return;
    }
    auto* connect =
        add<BaseButton>(phrase("connect"), connectLate, 300, 60, BaseButton::COLOR_BLUE, BaseButton::ICON_FB);
    connect->y = 40;
    connect->setBaseScale(BUTTON_SCALE);
}

void PlayerTab::addLogOut() {
    auto* line = add<Sprite>();
    line->y = 30;
    line->add<TextField>(110, 20, upperPhrase("notyou"), onScene(16))->aligned(HAlign::RIGHT)->at(-115, -10);
    const auto logOut = [line] {
        line->visible = false;
        appBroadcast(events::PlayerTab::LOGOUT);
    };
    line->add<BaseButton>("Log Out", logOut, 110, 29, BaseButton::COLOR_SMALL_BLUE, BaseButton::ICON_SMALL_FB, 14)->x =
        60;
}

void PlayerTab::awake() {
    SpriteComponent::awake();
    touchable = true;
}

MainMenu::MainMenu() {
    const std::string text = upperPhrase(Constants::device() == Constants::WEB ? "clickToEnter" : "tapToEnter");
    const int halfAngle = 8 + static_cast<int>(utf8::length(text)) / 3;
    auto* invitation = add<CurvedText>(text, onScene(36), INVITATION_RADIUS, -halfAngle, halfAngle);
    invitation->centerPivot();
    invitation->setPosition(Constants::center() + INVITATION_OFFSET);

    addAppListener(events::PlayerTab::LOGOUT, [] { appBroadcast(events::MainMenu::LOGOUT); });
    add<PlayerTab>(Game::saveManager().saveProgress()->playerName)->setPosition(LAYOUT->playerTab);

    auto* options = add<BaseButton>(
        phrase("options"), [] { appBroadcast(events::Game::OPEN_OPTIONS_MENU); }, 300, 60);
    options->setPosition(LAYOUT->options);
    options->setBaseScale(BUTTON_SCALE);

    add<TextField>(VERSION_SIZE.x, VERSION_SIZE.y, "version: " + std::string(Constants::VERSION), Styles::gameVersion)
        ->aligned(HAlign::RIGHT, VAlign::BOTTOM)
        ->at(Constants::GameWidth() - VERSION_SIZE.x - VERSION_MARGIN, Constants::GameHeight() - VERSION_SIZE.y)
        ->touchable = false;
}
