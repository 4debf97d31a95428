#include "book/top_bar.h"

#include "book/book_art.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "events/game.h"
#include "services/game.h"
#include "social/panels/notifications_panel.h"
#include "ui/text/phrase.h"
#include "ui/widgets/player_displays.h"
#include "ui/widgets/texture_button.h"

#include <array>

namespace {

enum Place { HOME, NOTIFICATIONS, SETTINGS, BUTTON_COUNT };

struct Layout {
    Point life;
    Point level;
    Point coins;
    Point firstButton;
    double buttonPitch;
    Point buttonsFrom;
    std::array<double, BUTTON_COUNT> buttonDelays;
};

constexpr PerDevice<Layout> LAYOUT{
    .phone = {{8, 0}, {130, 14}, {428, 2}, {470, 73}, 66, {0, -120}, {0.8, 1.2, 1}},
    // The coins keep the corner, clear of the level-start popup's banner, so that a player deciding whether to buy a
    // power-up can see them.
    .tablet = {{12, 0}, {136, 8}, {806, 18}, {622, 37}, 68, {440, 0}, {}},
};
constexpr Point FROM_THE_LEFT{-130, 0};
constexpr double SLIDE_TIME = 1;

} // namespace

BookTopBar::BookTopBar(Callback onHome) {
    // A plum strip behind the displays: the player level's light lettering has no plate of its own, and without the
    // strip it is lost on the cream of a phone's open book and crowds the book spines of the shelves, whose pictures
    // (the library, and every book's opened cover) are shared with the menu's doorway and the opening.
    Image* strip = book_art::addFromCorner(*this, "book_top_bar");
    strip->touchable = false;
    slideIn(strip, {}, {0, -strip->height()});

    const auto addDisplays = [this] {
        m_displayLife = add<DisplayLife>();
        slideIn(m_displayLife, LAYOUT->life, FROM_THE_LEFT);
        m_displayLevel = add<DisplayLevel>();
        m_displayLevel->setPosition(LAYOUT->level);
        m_displayCoins = add<DisplayCoins>();
        slideIn(m_displayCoins, LAYOUT->coins, {Constants::GameWidth() - LAYOUT->coins.x, 0});
    };
    // On phones the buttons hang below the displays, which are drawn over them. On tablets they stand level with the
    // coins, whose picture reaches under the settings button, so there they go above.
    if (!Constants::isPhone())
        addDisplays();
    m_backButton = addButton<TextureButton>("button_home", "toopTip_back", HOME, std::move(onHome));
    m_notificationsButton =
        addButton<NotificationButton>("button_notifications", "toopTip_notifications", NOTIFICATIONS,
                                      [] { appBroadcast(events::Game::NOTIFICATION_PANEL); });
    m_settingsButton = addButton<TextureButton>("button_settings", "toopTip_options", SETTINGS,
                                                [] { appBroadcast(events::Game::OPEN_OPTIONS_MENU); });
    if (Constants::isPhone())
        addDisplays();
}

template <class Kind>
Kind* BookTopBar::addButton(std::string_view picture, std::string_view toolTip, int place, Callback onTap) {
    auto* button = add<Kind>(Game::assetsMenu().getTexture(picture), std::move(onTap));
    button->setToolTipText(phrase(toolTip));
    slideIn(button, LAYOUT->firstButton + Point(LAYOUT->buttonPitch * place, 0), LAYOUT->buttonsFrom,
            LAYOUT->buttonDelays[place]);
    return button;
}

void BookTopBar::slideIn(DisplayObject* part, Point to, Point fromOffset, double delay) {
    part->setPosition(to + fromOffset);
    tween(defaultJuggler(), part, SLIDE_TIME).moveTo(to).ease(Ease::OUT).delay(delay);
}
