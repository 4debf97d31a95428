/*
 * Draws the interface toolkit on sheets laid over the main menu and has a Studio take a picture of
 * each: first the text styles, sixteen to a sheet, then one sheet of widgets. The scene's function
 * starts a guest game, shows the menu and then calls the page functions in turn. The pages share
 * the list of samples and the plum sheet they begin from, which is added to the runtime's stage. A
 * style sheet is destroyed once its picture is taken, so the next begins clear of it.
 */
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "models/save/save_players.h"
#include "playtest/gallery/scene.h"
#include "services/game.h"
#include "services/screens.h"
#include "social/profile_picture.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/internet_monitor_icon.h"
#include "ui/widgets/player_displays.h"
#include "ui/widgets/powerup_animation.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/ribbon_button.h"
#include "ui/widgets/sliders/slider.h"
#include "ui/widgets/texture_button.h"
#include "ui/widgets/title_banner.h"
#include "ui/widgets/tool_tip.h"

#include <algorithm>
#include <fmt/core.h>

namespace playtest {
namespace {

constexpr Color PLUM = 0x542C68;
constexpr Color PARCHMENT = 0xFFF2D6;
// Must divide by COLUMNS without a remainder, because the rows are found by whole division. With 3
// columns there would be 5 rows, and the sixteenth style would land in a fourth column, beyond the
// right edge of the sheet.
constexpr int STYLES_A_PAGE = 16;
constexpr int COLUMNS = 2;
constexpr double NAME_HEIGHT = 16;
// Kept free at the left, right and bottom of a cell; at the top, the strip of NAME_HEIGHT takes
// its place.
constexpr double MARGIN = 6;

// Each style with a phrase from where the game uses it.
struct Sample {
    const char* name;
    // A reference, not a copy: the style must outlive the list, which lasts as long as the
    // program.
    const TextFieldStyle& style;
    const char* key;
};

// Built at the first call and kept from then on. The order here decides the cell and page of each
// style, so an entry put in the middle moves all those after it, and the pictures change with
// them. The 43 entries fill two pages and 11 cells of a third.
const std::vector<Sample>& samples() {
    using namespace Styles;
    static const std::vector<Sample> all = {
        {"buttonBlue", buttonBlue, "options"},
        {"buttonGreen", buttonGreen, "play"},
        {"ribbonButton", ribbonButton, "returnToGame"},
        {"topHudScore", topHudScore, "titleLevel"},
        {"topHudTimer", topHudTimer, "titleLevel"},
        {"toolTips", toolTips, "toopTip_creditsBack"},
        {"whiteBlack", whiteBlack, "tapToSeeMore"},
        {"whiteBlack20", whiteBlack20, "friendsSignIn"},
        {"whiteBlack14", whiteBlack14, "notyou"},
        {"pt20WhiteBlack", pt20WhiteBlack, "loading"},
        {"mainObjective", mainObjective, "mainObjective"},
        {"yellowOrangeBanner", yellowOrangeBanner, "objectivesCompleteThis"},
        {"yellowDarkBanner", yellowDarkBanner, "storyComplete"},
        {"bannerPowerupSelection", bannerPowerupSelection, "titleLevel"},
        {"smallBlue", smallBlue, "tapToSeeMore"},
        {"go", go, "play"},
        {"bigYellowOrange", bigYellowOrange, "storyComplete"},
        {"darkLightYellow", darkLightYellow, "downloading"},
        {"lightDarkGrey", lightDarkGrey, "titleLevel"},
        {"bonusCount", bonusCount, "titleLevel"},
        {"bonusMatch", bonusMatch, "match"},
        {"bigYellow", bigYellow, "mainObjective"},
        {"summaryLevel", summaryLevel, "titleLevel"},
        {"bigBlueGreen", bigBlueGreen, "roundComplete"},
        {"blueGreenLose", blueGreenLose, "quitRound"},
        {"smallBlueGreen", smallBlueGreen, "mainObjective"},
        {"smallBlueGreen48", smallBlueGreen48, "roundComplete"},
        {"bigDarkYellowOrange", bigDarkYellowOrange, "quitRound"},
        {"powerupReward", powerupReward, "okay"},
        {"bookTitle", bookTitle, "storyComplete"},
        {"blockedChapterTitle", blockedChapterTitle, "optionsTutorials"},
        {"blockedChapterText", blockedChapterText, "unlockByCompletingPerviousBook"},
        {"loadingBook", loadingBook, "loading"},
        {"lockedBook", lockedBook, "unlockByCompletingPerviousBook"},
        {"gameVersion", gameVersion, "options"},
        {"portraitLevel", portraitLevel, "titleLevel"},
        {"portraitName", portraitName, "guestName"},
        {"portraitRank", portraitRank, "optionsCredits"},
        {"notificationCellTitle", notificationCellTitle, "notificationItemUnlock"},
        {"notificationCellItem", notificationCellItem, "notificationItemUnlock"},
        {"notificationCellTap", notificationCellTap, "tapToEnter"},
        {"selectAll", selectAll, "selectAll"},
        {"search", search, "search"},
    };
    return all;
}

// Dark letters on parchment, light ones on plum, as the game sets them.
Color backdropFor(Color text) {
    // Weights of 3, 6 and 1 for red, green and blue give 0 for black and 2550 for white. Pure red
    // comes to 765 and gets parchment; pure green comes to 1530 and gets plum.
    const int lightness = ((text >> 16) & 0xFF) * 3 + ((text >> 8) & 0xFF) * 6 + (text & 0xFF);
    return lightness < 1000 ? PARCHMENT : PLUM;
}

// The stage holds the sprite, and the caller gets only a reference to it. The quad goes in first
// so that what the caller adds is drawn over it, and it hides the menu beneath.
Sprite& sheet() {
    Sprite& page = *runtime().stage().add<Sprite>();
    page.add<Quad>(Constants::GameWidth(), Constants::GameHeight(), PLUM);
    return page;
}

// Expects `first` to be a multiple of STYLES_A_PAGE, since the number in the picture's name is
// worked out from it: 32 gives styles-3.
void stylePage(Studio& studio, int first) {
    Sprite& page = sheet();
    const int rows = STYLES_A_PAGE / COLUMNS;
    const Point cell{Constants::GameWidth() / COLUMNS, Constants::GameHeight() / static_cast<double>(rows)};
    // The last page is seldom full: from 32, it stops at 43 rather than 48.
    const int end = std::min<int>(first + STYLES_A_PAGE, static_cast<int>(samples().size()));
    for (int i = first; i < end; ++i) {
        const Sample& sample = samples()[i];
        // Cells fill downwards, then across: with 8 rows, the tenth style of a page, at offset 9,
        // goes to column 1, row 1.
        const int column = (i - first) / rows;
        const int row = (i - first) % rows;
        const Point corner{cell.x * column, cell.y * row};
        // A pixel short on each side, so the plum of the sheet shows as a line around parchment
        // cells.
        page.add<Quad>(cell.x - 2, cell.y - 2, backdropFor(sample.style.color))
            ->setPosition(corner.x + 1, corner.y + 1);
        const TextFieldStyle label{.size = 12, .color = 0x808080};
        page.add<TextField>(cell.x, NAME_HEIGHT, sample.name, label)->at(corner.x + MARGIN, corner.y);
        // At its own size, and brought down to the cell where it is larger, as the largest titles are: shrunk into
        // a box, a line keeps a height a little above its type's and would run out of the cell.
        const Rect room{corner.x + MARGIN, corner.y + NAME_HEIGHT, cell.x - 2 * MARGIN, cell.y - NAME_HEIGHT - MARGIN};
        auto* text = page.add<TextField>(upperPhrase(sample.key, 12), sample.style);
        const Point natural = text->boxSize();
        // The 1.0 keeps small styles from being enlarged. In a cell 80 high the room is 80 - 16 -
        // 6 = 58, so a box 116 high is halved if its width allows that much.
        text->setScale(std::min({1.0, room.width / natural.x, room.height / natural.y}));
        text->centeredAt(room.center().x, room.center().y);
    }
    studio.snap(fmt::format("styles-{}", first / STYLES_A_PAGE + 1), 1);
    page.destroy();
}

// Every widget of the toolkit, each at a size that the screens use.
void widgetPage(Studio& studio) {
    Sprite& page = sheet();
    const double w = Constants::GameWidth(), h = Constants::GameHeight();
    // Takes shares of the stage's width and height, so the layout stretches with the stage: on one
    // of 600 by 800, (0.5, 0.08) is (300, 64).
    const auto at = [&](double x, double y) { return Point{w * x, h * y}; };

    // Narrow enough for three abreast on a phone.
    const int wide = static_cast<int>(std::min(220.0, w * 0.3));
    // The buttons get empty callbacks, as this page only shows them and presses none.
    page.add<BaseButton>(phrase("play"), Callback{}, wide, 80)->setPosition(at(0.17, 0.08));
    page.add<BaseButton>(phrase("options"), Callback{}, wide, 80, BaseButton::COLOR_BLUE)->setPosition(at(0.5, 0.08));
    page.add<BaseButton>(phrase("connect"), Callback{}, wide, 60, BaseButton::COLOR_SMALL_BLUE, BaseButton::ICON_FB, 24)
        ->setPosition(at(0.83, 0.08));
    page.add<BaseButton>("1000", Callback{}, wide, 70, BaseButton::COLOR_GOLD, BaseButton::ICON_COIN)
        ->setPosition(at(0.17, 0.2));
    page.add<BaseButton>(phrase("friendsSignIn"), Callback{}, static_cast<int>(wide * 1.2), 60, BaseButton::COLOR_BLUE,
                         BaseButton::ICON_SMALL_FB, 20)
        ->setPosition(at(0.52, 0.2));
    page.add<TextureButton>(Game::assets().getTexture("ui_common_close_button"))->setPosition(at(0.8, 0.2));
    page.add<TextureButton>(Game::assetsMenu().getTexture("friends_bar_arrow"), Callback{}, true)
        ->setPosition(at(0.92, 0.2));

    // A long title takes a smaller size to keep its letters apart on the arch, as the level's start does.
    const auto banner = [&](TitleBanner::Cloth cloth, const std::string& title, double y) {
        // Goes both to the fitting and to the banner: with two different angles, the letters would
        // be sized for another arch than the one they are set on.
        constexpr double HALF_ANGLE = 6;
        const TextFieldStyle style =
            CurvedText::fitted(title, Styles::bannerPowerupSelection, TitleBanner::ARCH_RADIUS, HALF_ANGLE);
        page.add<TitleBanner>(cloth, title, style, HALF_ANGLE)->setPosition(at(0.5, y));
    };
    banner(TitleBanner::RED, upperPhrase("titleLevel", 24), 0.32);
    banner(TitleBanner::BLUE, upperPhrase("mainObjective"), 0.44);
    page.add<RibbonButton>(upperPhrase("returnToGame"))->setPosition(at(0.15, 0.5));
    auto* curved = page.add<CurvedText>(upperPhrase("objectivesCompleteThis"), Styles::yellowOrangeBanner, 1400, -8, 8);
    curved->centerPivot();
    curved->setPosition(at(0.62, 0.58));

    auto* slider =
        page.add<Slider>(Game::assetsMenu().getTexture("ui_slider_handle"), Slider::Track{w * 0.25, 0, 1}, 0.6);
    slider->setPosition(at(0.35, 0.67));
    auto* bar = page.add<ProgressBar>(static_cast<int>(w * 0.3), 16);
    // Neither empty nor full, so that both parts of the bar are in the picture.
    bar->setRatio(0.4);
    bar->setPosition(at(0.65, 0.66));

    page.add<DisplayLife>()->setPosition(at(0.05, 0.74));
    // Below the coins, whose box reaches across the middle of a phone.
    page.add<DisplayLevel>()->setPosition(at(0.45, 0.78));
    // Measured back from the right edge by its own width, where a share of the stage would leave a
    // gap or an overhang that changes with the width.
    page.add<DisplayCoins>()->setPosition(w - DisplayCoins::WIDTH, h * 0.74);
    page.add<PowerupAnimation>("powerup_bomb", at(0.3, 0.9));
    page.add<ProfilePicture>(SavePlayer::GUEST_ID, 80)->setPosition(at(0.45, 0.9));
    page.add<InternetMonitorIcon>()->setPosition(at(0.58, 0.9));
    // One rectangle serves the quad and the tool tip, so the tip has something visible to belong
    // to and the two move together.
    const Rect target{w * 0.7, h * 0.86, 60, 30};
    page.add<Quad>(target.width, target.height, PARCHMENT)->setPosition(target.x, target.y);
    page.add<ZK_ToolTip>(phrase("toopTip_creditsBack"), target);
    // The displays grow in one after another.
    studio.snap("widgets", 3);
}

// The guest game and the menu come before the pages, since the widgets include a guest's portrait
// and take textures from Game::assetsMenu().
void toolkit(Studio& studio) {
    studio.startAsGuest();
    Game::setState(Screens::MAIN_MENU);
    studio.wait(3);
    for (int first = 0; first < static_cast<int>(samples().size()); first += STYLES_A_PAGE)
        stylePage(studio, first);
    widgetPage(studio);
}

} // namespace

// Hands over the name and the function only; nothing is drawn until the scene is run.
std::vector<Scene> toolkitScenes() {
    return {{"toolkit", toolkit}};
}

} // namespace playtest
