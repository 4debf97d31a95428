/*
 * Builds the menu over a paused level as one sprite, m_menu, which grows in, slides away and
 * slides back as a whole over a fixed backdrop. Continuing only broadcasts that the pause is over.
 * Quitting and restarting both end in giveUp(), which lays a QuitScreen over the rest. A restart
 * first sends the menu off and asks for the power-ups in a ChapterPopups, and the menu returns if
 * that is closed. Through the handles m_slide and m_popup a new slide or popup replaces the one
 * before.
 */
#include "summary/pause/pause_menu.h"

#include "book/popup/chapter_popups.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/textures/render_texture.h"
#include "events/chapter_popups.h"
#include "events/chapter_state.h"
#include "events/keyboard_manager.h"
#include "hud/objective/summary_objective.h"
#include "services/game.h"
#include "services/keyboard_manager.h"
#include "services/save/save_manager.h"
#include "summary/pause/quit_screen.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/ribbon_button.h"
#include "ui/widgets/scale9_image.h"

namespace {

struct Layout {
    double panelWidth;
    double barScale;
    double ribbonX;
    double ribbonScale;
};
constexpr PerDevice<Layout> LAYOUT{.phone = {680, 0.8, 230, 0.7}, .tablet = {778, 0.8, 245, 1}};

constexpr double PANEL_HEIGHT = 370;
constexpr Rect PANEL_GRID{68, 159, 74, 75};
constexpr double BANNER_OVERLAP = 60;
// In the menu's own coordinates, where the panel reaches from -185 to 185: the bars lie at -77, 13
// and 103, and a fourth at 193 would be past the lower edge.
constexpr double FIRST_BAR_Y = -77;
constexpr double BAR_PITCH = 90;
constexpr double RIBBON_Y = 160;
constexpr double CONTINUE_Y = 180;

constexpr double BACKDROP_ALPHA = 0.8;
constexpr double SLIDE_TIME = 0.6;
// Below its first place, where the menu comes back to from the level-start popup.
constexpr double RETURN_DROP = 60;
// Beyond the bottom edge of the stage, where the menu goes for a restart.
constexpr double RESTART_DROP = 50;

// Of the banner, from its top.
constexpr Rect STRIP{0, 60, 400, 40};
constexpr Point SUBTITLE_SIZE{400, 50};
constexpr double SUBTITLE_Y = 95;
constexpr double TITLE_TOP = 2;

void resume() {
    appBroadcast(events::ChapterState::UNPAUSE);
}

} // namespace

void PauseMenu::awake() {
    SpriteComponent::awake();
    touchable = true;
    KeyboardManager::closeOnBackKey(this, resume);

    // Outside m_menu, so it stays put and covers the stage while the menu grows and slides.
    auto* backdrop = add<Quad>(Constants::GameWidth(), Constants::GameHeight(), BLACK);
    backdrop->alpha = 0;
    tween(defaultJuggler(), backdrop, 0.2).fadeTo(BACKDROP_ALPHA);

    m_menu = add<Sprite>();
    m_menu->setPosition(Constants::center());
    buildMenu();
    m_menu->setScale(0.3);
    tween(defaultJuggler(), m_menu, 0.4).scaleTo(1).ease(Ease::OUT);
}

// Children are drawn in the order in which they are added, so the panel covers what reaches under
// it of the ribbons, and the banner and the gold button lie over the panel.
void PauseMenu::buildMenu() {
    // A restart takes one life and needs another.
    if (Game::saveManager().life() > 1)
        addRibbon("restartRound", -1, [this] { offerRestart(); });
    addRibbon("quitRound", 1, [this] {
        // With no function to go on with, the quit screen's button leads back to the book.
        giveUp({});
        slideAway(Constants::GameHeight() + Constants::CenterX());
    });

    // On a phone the panel is 40 px wider than the stage. There its picture is the other panels' one with the frame
    // drawn 24 px inside the sides, so that the frame shows whole; those panels keep theirs, which their contents fill.
    const Texture panel = Game::assets().getTexture(Constants::isPhone() ? "ui_pause_bg_scale9" : "ui_menu_bg_scale9");
    m_menu->add<Scale9Image>(panel, PANEL_GRID, LAYOUT->panelWidth, PANEL_HEIGHT)->centerPivot();

    double barY = FIRST_BAR_Y;
    for (const ObjectiveItem* objective : m_objectives) {
        SummaryObjective* bar = m_menu->addChild(SummaryObjective::forRunningLevel(*this, *objective));
        bar->setScale(LAYOUT->barScale);
        bar->y = std::exchange(barY, barY + BAR_PITCH);
        bar->simpleUpdate();
    }

    auto* banner = m_menu->add<Image>(drawBanner());
    banner->setPivot(banner->width() / 2, banner->height());
    // The pivot is at the banner's foot, which lands at 60 - 185 = -125, so its lowest 60 lie over
    // the panel.
    banner->y = BANNER_OVERLAP - PANEL_HEIGHT / 2;

    m_menu->add<BaseButton>(phrase("continue"), resume, 290, 76, BaseButton::COLOR_GOLD, BaseButton::NO_ICON, 42)->y =
        CONTINUE_Y;
}

void PauseMenu::addRibbon(std::string_view phraseKey, int side, Callback onPress) {
    auto* ribbon = m_menu->add<RibbonButton>(upperPhrase(phraseKey), std::move(onPress));
    ribbon->setPosition(side * LAYOUT->ribbonX, RIBBON_Y);
    ribbon->setBaseScale(LAYOUT->ribbonScale);
}

// One picture in place of a ribbon, a strip, a subtitle and every letter of the title.
Texture PauseMenu::drawBanner() {
    auto* group = make<Sprite>();
    auto* strip = group->add<Quad>(STRIP.width, STRIP.height, 0x33204A);
    auto* ribbon = group->add<Image>(Game::assets().getTexture("ui_blue_banner_1"));
    ribbon->scaleX = 1.1;
    const double middle = ribbon->width() / 2;
    strip->setPosition(middle - STRIP.width / 2, STRIP.y);

    const TextFieldStyle& small = Styles::ribbonButton;
    group
        ->add<TextField>(SUBTITLE_SIZE.x, SUBTITLE_SIZE.y, upperPhrase("currentObjective"),
                         small.withSize(18).withSpacing(4, small.lineSpacing))
        ->centeredAt(middle, SUBTITLE_Y);
    auto* title = group->add<CurvedText>(upperPhrase("gamePaused"),
                                         TextFieldStyle{.size = 40, .nativeFilters = {DropShadowFilter{.distance = 2}}},
                                         1450, -8, 7);
    title->setPivot(title->width() / 2, 0);
    title->setPosition(middle, TITLE_TOP);

    // As high as the lowest part reaches, not just the ribbon: the strip alone ends at 60 + 40 =
    // 100. The group never comes onto the stage, so it has to be destroyed by hand once it is
    // drawn.
    RenderTexture banner(ribbon->width(), group->bounds().bottom());
    banner.draw(*group);
    group->destroy();
    return banner.texture();
}

void PauseMenu::slideAway(double toY) {
    m_menu->touchable = false;
    m_slide.destroy();
    m_slide = tween(defaultJuggler(), m_menu, SLIDE_TIME).yTo(toY).ease(Ease::OUT).onComplete([this] {
        m_menu->visible = false;
    });
}

void PauseMenu::slideBack() {
    m_menu->visible = m_menu->touchable = true;
    // A slide still under way would pull the menu towards its own goal. Ending it also drops its
    // onComplete, which would hide the menu that has just come back.
    m_slide.destroy();
    m_slide = tween(defaultJuggler(), m_menu, SLIDE_TIME).yTo(Constants::CenterY() + RETURN_DROP).ease(Ease::OUT);
}

void PauseMenu::offerRestart() {
    const std::string chapterId = appBroadcast(events::ChapterState::GET_CHAPTER_ID).valueOr("");
    const int level = appBroadcast(events::ChapterState::GET_CHAPTER_LEVEL).valueOr(1);
    // A popup from an earlier try may still be on its way out.
    m_popup.destroy();
    slideAway(Constants::GameHeight() + Constants::CenterY() + RESTART_DROP);

    auto* popup = add<ChapterPopups>(chapterId, level, false);
    m_popup = popup;
    popup->onCloseCallback = [this, popup] {
        popup->transitionOut();
        slideBack();
    };
    popup->addAppListener(events::ChapterPopups::ON_PLAY,
                          [this, popup, chapterId, level](const std::vector<std::string>& powerups) {
                              // Before anything else, so that a second press cannot give up twice
                              // and cost two lives.
                              popup->removeAppListener(events::ChapterPopups::ON_PLAY);
                              // Runs only when the quit screen's button is pressed, when the popup
                              // and the event's arguments may be gone, so it holds copies.
                              giveUp([=] { Game::setState(chapterId, {.level = level, .powerups = powerups}); });
                              popup->transitionOut();
                          });
    popup->transitionIn({Constants::CenterX(), -Constants::CenterY()});
}

void PauseMenu::giveUp(Callback onContinue) {
    // There is no way back into the level from here.
    removeAppListener(events::KeyboardManager::DESTROY_POPUPS_AND_WINDOWS);
    // Made first and added last, because the screen reads onContinue as it reaches the stage; a
    // function set after that would be ignored.
    auto* quit = make<QuitScreen>();
    quit->onContinue = std::move(onContinue);
    addChild(quit);
}
