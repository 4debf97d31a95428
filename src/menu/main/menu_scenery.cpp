/*
 * Draws the scenery over the library: a logo that rides a sine of the frame count, and three
 * shadow pictures along the left, bottom and right edges that shrink onto the stage together.
 */
#include "menu/main/menu_scenery.h"

#include "events/game.h"
#include "ui/widgets/pictures.h"

#include <cmath>

namespace {

constexpr double BOB_HEIGHT = 3;
constexpr double BOB_FRAMES_PER_RADIAN = 20;

constexpr double FOREGROUND_FIRST_SCALE = 1.2;
constexpr double FOREGROUND_SETTLE_TIME = 2;

} // namespace

LogoMenu::LogoMenu() {
    Image* logo = addPicture(*this, "game_logo");
    // A full swing takes 2π × 20, about 126 updates. The picture moves inside this component, so
    // its owner can move and scale the whole meanwhile.
    addAppListener(events::Game::UPDATE,
                   [this, logo] { logo->y = std::sin(++m_frames / BOB_FRAMES_PER_RADIAN) * BOB_HEIGHT; });
}

void MainForeground::awake() {
    SpriteComponent::awake();
    if (Constants::isPhone())
        return;

    const auto addShadow = [this](const char* name) { return add<Image>(Game::assetsMenu().getTexture(name)); };
    Image* left = addShadow("main_menu_shadow_1");
    left->setHeight(Constants::GameHeight());
    left->x = -1;
    Image* bottom = addShadow("main_menu_shadow_2");
    bottom->setPosition(Constants::CenterX() - bottom->width() / 2, Constants::GameHeight() - bottom->height());
    Image* right = addShadow("main_menu_shadow_3");
    right->setHeight(Constants::GameHeight());
    right->x = Constants::GameWidth() + 1 - right->width();

    // Pivot and position at the same point leave the layer in place, yet make it scale about the
    // middle of the stage.
    setPivot(Constants::CenterX(), Constants::CenterY());
    setPosition(Constants::center());
    setScale(FOREGROUND_FIRST_SCALE);
    tween(defaultJuggler(), this, FOREGROUND_SETTLE_TIME).scaleTo(1).ease(Ease::OUT);
}
