/*
 * Builds the popups that offer to post a win. Each subclass hands SharePopup a callback that opens
 * its own dialog, then fills the panel, whose children are placed from its middle. Three of them
 * start with addBubble(), which has to come before addRibbon() because the ribbon moves the title
 * made there; BeatLevelPopup draws a window of its own. The share button posts and then closes,
 * while the close button only closes.
 */
#include "social/share/share_popups.h"

#include "core/pellar_utils.h"
#include "engine/text/text_field.h"
#include "services/online/facebook_manager.h"
#include "social/common.h"
#include "social/profile_picture.h"
#include "ui/popups/backdrop.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/scale9_image.h"
#include "ui/widgets/title_banner.h"

namespace {

// Heights are counted from the middle of the panel.
constexpr Rect BUBBLE_GRID{132, 117, 30, 7};
constexpr double BUBBLE_HEIGHT = 400;
constexpr double NARROW = 460;
constexpr double WIDE = 500;
// This is -200 + 22 = -178, which puts the lower ornament at -178 + 215 = 37.
constexpr double TOP_DESIGN_Y = -BUBBLE_HEIGHT / 2 + 22;
constexpr double BOTTOM_DESIGN_Y = TOP_DESIGN_Y + 215;
constexpr double RIBBON_STRETCH = 0.9;
// The least; a longer title takes more of the band rather than crowd its letters together.
constexpr double RIBBON_HALF_ANGLE = 6;
// The arc is made 12% longer than the letters need, which leaves some band at both ends.
constexpr double RIBBON_LETTER_ROOM = 1.12;
constexpr double RIBBON_RADIUS = 1200;
constexpr double LEVEL_UP_RADIUS = 700;
constexpr double TITLE_HALF_ANGLE = 8;
// The wider panel's ornaments are drawn wider with it.
constexpr double PASS_TOP_DESIGN_STRETCH = 1.17;
constexpr double PASS_BOTTOM_DESIGN_STRETCH = 1.2;
constexpr double TITLE_Y = -136;
// Clear of the band of a ribbon, which hangs two thirds of its height into the panel.
constexpr double TITLE_UNDER_RIBBON_Y = -104;
constexpr double RIVALS_Y = -5;
constexpr double RIVAL_X = 132;
// Clear of the share button, which stands a third of its height up into the panel.
constexpr double PLEA_Y = 96;
// With a height of 102 the share button's middle stands 34 px above the panel's bottom edge, at
// 200 - 34 = 166.
constexpr Point BUTTON_SIZE{200, 102};
constexpr double PASS_BUTTON_HEIGHT = 70;
constexpr double PASS_BUTTON_WIDEST = 300;
constexpr double PASS_BUTTON_LETTER = 40;
constexpr double CLOSE_INSET = 22;
// The middle star stands on the panel's middle.
constexpr Point SIDE_STAR{104, 22};
constexpr double LEVEL_ON_STAR_Y = 4;
constexpr double LEVEL_UP_PLEA_SPACING = 1;

constexpr Rect WINDOW_GRID{68, 159, 74, 75};
constexpr Point WINDOW_SIZE{500, 320};
constexpr double WINDOW_TEXT_X = 65;
constexpr Point BEAT_TITLE{320, 80};
constexpr Point BEAT_TEXT{320, 240};
constexpr double HERO_RIGHT_EDGE = -92;
// The window is 320 px high and placed by its middle, so its top starts 180 - 160 = 20 px below
// the stage, out of sight.
constexpr double WINDOW_BELOW_STAGE = 180;
constexpr double WINDOW_TIME = 0.5;

TextFieldStyle plain(double size) {
    return {.size = size, .nativeFilters = {DropShadowFilter{.distance = 2}}};
}

// A picture between a first name and a score, laid out from the backing's top left corner and centred on the
// backing's middle.
class FaceBookScoreCell : public Sprite {
public:
    static constexpr int IMAGE_SIZE = 80;
    static constexpr Point IMAGE_AT{28, 6};
    static constexpr Point RIBBON_AT{-2, -24};
    static constexpr double NAME_Y = -14;
    static constexpr double SCORE_Y = 83;
    static constexpr double TEXT_HEIGHT = 24;

    FaceBookScoreCell(const std::string& name, int score, const std::string& id) {
        const double width = add<Image>(Game::assets().getTexture("newHighscore_friendBacker"))->width();
        auto* picture = add<ProfilePicture>(id, IMAGE_SIZE);
        // A ProfilePicture is centred on its position, so half its size is added to the corner:
        // {28, 6} becomes {68, 46}.
        picture->setPosition(IMAGE_AT + Point{IMAGE_SIZE / 2.0, IMAGE_SIZE / 2.0});
        add<Image>(Game::assets().getTexture("newHighscore_nameRibbon"))->setPosition(RIBBON_AT);
        const TextBox nameBox{.size = {width + 1, TEXT_HEIGHT}};
        add<TextField>(nameBox.size.x, nameBox.size.y,
                       cutNameToFit(social::shortName(name), Styles::portraitName, nameBox, Styles::SMALLEST_NAME),
                       Styles::portraitName)
            ->at(0, NAME_Y);
        // A score of 0 is left blank, which PassFriendPopUp uses to show two rivals without
        // scores.
        add<TextField>(width, TEXT_HEIGHT, score == 0 ? "" : std::to_string(score), Styles::portraitLevel)
            ->at(0, SCORE_Y);
        // Child 0 is the backing, so it has to be added first. The pivot is taken from it alone,
        // because the ribbon and the name stick out above it and would shift the middle.
        setPivot(width / 2, getChildAt(0)->height() / 2);
    }
};

} // namespace

// The backdrop is added before the panel and so lies beneath it.
SharePopup::SharePopup(double backdropAlpha, Callback post)
    : m_backdrop(add<Backdrop>(backdropAlpha)), m_panel(add<Sprite>()), m_post(std::move(post)) {
    m_panel->setPosition(Constants::center());
}

void SharePopup::awake() {
    SpriteComponent::awake();
    touchable = true;
}

// Sets the panel's x anew: at a width of 460 its middle comes to 250 - 230 = 20 px left of the
// stage's. The title and both ornaments are kept in members, so that addRibbon() and the
// subclasses can adjust them afterwards.
void SharePopup::addBubble(double width, BaseButton::Look look, Point buttonSize, double pleaSpacing) {
    // Its left edge stands where the wide panel's would, so the narrow one sits a little left of the middle.
    m_panel->x = (Constants::GameWidth() - WIDE) / 2 + width / 2;
    auto* bubble = m_panel->add<Scale9Image>(Game::assets().getTexture("tutorial_bubble"), BUBBLE_GRID);
    // The bubble's rounded corners would look pinched if they were ever squeezed.
    bubble->setScaleIfSmaller(false);
    bubble->setSize(width, BUBBLE_HEIGHT);
    bubble->centerPivot();
    m_crest = addPicture(*m_panel, "window_topDesign", {0, TOP_DESIGN_Y});
    m_divider = addPicture(*m_panel, "window_bottomDesign", {0, BOTTOM_DESIGN_Y});

    const TextFieldStyle style{
        .size = 26,
        .color = 0xFFD904,
        .nativeFilters = {BevelFilter{1, 90, WHITE, 1, WHITE, 0, 0, 0, 1}, DropShadowFilter{.distance = 2}}};
    auto* title =
        m_panel->add<CurvedText>(upperPhrase("congratulations"), style, 1100, -TITLE_HALF_ANGLE, TITLE_HALF_ANGLE);
    title->centerPivot();
    title->y = TITLE_Y;
    m_title = title;
    m_panel
        ->add<TextField>(width - 110, 40, upperPhrase("shareYourProgressOnFacebook"),
                         plain(15).withSpacing(pleaSpacing))
        ->centeredAt(0, PLEA_Y);

    // Half on the panel's bottom edge, raised by a third of its height.
    addShareButton("share", {0, BUBBLE_HEIGHT / 2 - buttonSize.y / 3}, buttonSize, look, BaseButton::ICON_FB);
    // Has to be the last child added here: addRibbon() inserts the ribbon just before the last
    // child, to keep this button on top and within reach.
    social::addCloseButton(*m_panel, {width / 2 - CLOSE_INSET, CLOSE_INSET - BUBBLE_HEIGHT / 2}, [this] { destroy(); });
}

// Call it after addBubble(), before anything else is added to the panel.
void SharePopup::addRibbon(const std::string& text, double size, double radius) {
    const TextFieldStyle style = Styles::yellowOrangeBanner.withSize(size);
    const double halfArch = CurvedText::lettersWidth(text, style) * RIBBON_LETTER_ROOM / 2;
    // An arc's length divided by its radius is its angle in radians. With a radius of 1200,
    // letters 300 px wide give 168 / 1200 = 0.14, about 8 degrees; letters 200 px wide give about
    // 5.3, which is raised to 6.
    const double halfAngle = std::max(RIBBON_HALF_ANGLE, PellarUtils::toDegrees(halfArch / radius));
    auto* ribbon = make<TitleBanner>(TitleBanner::RED, text, style, halfAngle, Point{RIBBON_STRETCH, 1}, radius);
    // A third of it stands above the panel's top edge.
    const Rect bounds = ribbon->bounds();
    // `bounds.y` is taken off because the ribbon's origin need not be its top. With a height of 90
    // and a `bounds.y` of -40, y is -200 - 30 + 40 = -190 and the top lands at -230, 30 px above
    // the panel.
    ribbon->y = -BUBBLE_HEIGHT / 2 - bounds.height / 3 - bounds.y;
    // Beneath the close button.
    m_panel->addChildAt(ribbon, m_panel->numChildren() - 1);
    m_title->y = TITLE_UNDER_RIBBON_Y;
}

// The player stands on the left and the friend on the right, with the words between them. A score
// of 0 shows as no score.
void SharePopup::addRivals(int score, const std::string& friendId, const std::string& friendName, int friendScore) {
    m_panel->add<FaceBookScoreCell>("You", score, Game::facebookManager().id())->setPosition(-RIVAL_X, RIVALS_Y);
    m_panel->add<FaceBookScoreCell>(friendName, friendScore, friendId)->setPosition(RIVAL_X, RIVALS_Y);
    m_panel->add<TextField>(120, 70, upperPhrase("justPassed"), plain(18))->centeredAt(0, RIVALS_Y);
}

void SharePopup::addShareButton(std::string_view labelKey, Point center, Point size, BaseButton::Look look,
                                BaseButton::Icon icon) {
    // The post comes first, since the callback belongs to the popup that destroy() ends.
    const auto onButtonTouched = [this] {
        m_post();
        destroy();
    };
    m_panel->add<BaseButton>(phrase(labelKey), onButtonTouched, size.x, size.y, look, icon, 36)->setPosition(center);
}

// The callback copies the names and the level, because it runs at a touch, long after the
// constructor's arguments are gone.
HighScorePopUp::HighScorePopUp(int score, const std::string& friendId, int friendScore, const std::string& friendName,
                               const std::string& chapterId, int level)
    : SharePopup(0.6, [=] { Game::facebookManager().openHighScoreFriendDialog(friendName, chapterId, level); }) {
    addBubble(NARROW, BaseButton::COLOR_BLUE, BUTTON_SIZE);
    const std::string news = upperPhrase("newHighscore");
    // Longer words get smaller letters: the division drops the remainder, so 13 letters give 36 -
    // 4 = 32.
    const int size = 36 - utf8::length(news) / 3;
    addRibbon(news, size, RIBBON_RADIUS);
    addRivals(score, friendId, friendName, friendScore);
}

// There is no ribbon here, so the title stays at its upper place and the line about the chapter
// goes 38 px below it.
PassFriendPopUp::PassFriendPopUp(const std::string& friendId, const std::string& friendName, const std::string& book,
                                 const std::string& chapterId, int level)
    : SharePopup(0.5, [=] { Game::facebookManager().openFriendPassDialog(friendName, book, chapterId, level); }) {
    // The button grows with the translated label, and 300 is its least width: 5 letters would need
    // 200 and get 300, while 8 letters get 320.
    const double letters = static_cast<double>(utf8::length(phrase("share")));
    addBubble(WIDE, BaseButton::COLOR_BLUE,
              {std::max(PASS_BUTTON_WIDEST, PASS_BUTTON_LETTER * letters), PASS_BUTTON_HEIGHT});
    // The ornaments exist only once addBubble() has run.
    m_crest->scaleX = PASS_TOP_DESIGN_STRETCH;
    m_divider->scaleX = PASS_BOTTOM_DESIGN_STRETCH;
    m_panel
        ->add<TextField>(WIDE - 90, 34, phrase("friendPassedOnChapterLevel", level, phrase(chapterId + "Title")),
                         TextFieldStyle{.size = 16})
        ->centeredAt(0, TITLE_Y + 38);
    addRivals(0, friendId, friendName, 0);
}

LevelUpPopUp::LevelUpPopUp(int playerLevel)
    : SharePopup(0.4, [=] { Game::facebookManager().openLevelUpDialog(playerLevel); }) {
    addBubble(NARROW, BaseButton::COLOR_GOLD, BUTTON_SIZE, LEVEL_UP_PLEA_SPACING);
    const std::string news = upperPhrase("levelUp");
    // Shrinks faster than the high score's ribbon, by a point for every two letters: 8 letters
    // give 32 - 4 = 28.
    const int size = 32 - utf8::length(news) / 2;
    addRibbon(news, size, LEVEL_UP_RADIUS);
    for (const int side : {-1, 1})
        addPicture(*m_panel, "small_star0001", {side * SIDE_STAR.x, SIDE_STAR.y})->setScale(0.7);
    // Added after the side stars, so it overlaps them, and before the figure, which has to be
    // drawn on top of it.
    addPicture(*m_panel, "small_star0001")->setScale(1.1);
    // Its shadow is heavy enough to hold the yellow figure apart from the yellow star.
    TextFieldStyle figure = plain(35).withColor(0xFFFF00);
    // Replaces the shadow that plain() set rather than adding a second one.
    figure.nativeFilters = {DropShadowFilter{.distance = 2, .blurX = 3, .blurY = 3, .strength = 5}};
    m_panel->add<TextField>(70, 50, std::to_string(playerLevel), figure)->centeredAt(0, LEVEL_ON_STAR_Y);
}

// Starts with a clear backdrop and the window below the stage, then darkens the one while the
// other slides up to the middle.
BeatLevelPopup::BeatLevelPopup(const std::string& chapterId, int level)
    : SharePopup(0, [=] { Game::facebookManager().openBeatLevel(chapterId, level); }) {
    const Point corner = WINDOW_SIZE * 0.5;
    m_panel->add<Scale9Image>(Game::assets().getTexture("ui_menu_bg_scale9"), WINDOW_GRID, WINDOW_SIZE.x, WINDOW_SIZE.y)
        ->centerPivot();
    Image* hero = addPicture(*m_panel, "CharacterPlease", {}, Game::assetsInGame());
    // Placed by its own size, so that whatever the texture measures its right edge stays at -92,
    // clear of the text, and its foot on the window's bottom edge at 160.
    hero->setPosition(HERO_RIGHT_EDGE - hero->width() / 2, corner.y - hero->height() / 2);

    const TextFieldStyle heading = Styles::yellowOrangeBanner.withFilters(Styles::whiteBlack.nativeFilters);
    m_panel->add<TextField>(BEAT_TITLE.x, BEAT_TITLE.y, phrase("socialBeatLevelTitle"), heading)
        ->centeredAt(WINDOW_TEXT_X, -100);
    m_panel->add<TextField>(BEAT_TEXT.x, BEAT_TEXT.y, phrase("socialBeatLevelText"), Styles::whiteBlack.withSize(24))
        ->centeredAt(WINDOW_TEXT_X, 15);
    addShareButton("migrationUseProgress", {WINDOW_TEXT_X, corner.y - 20}, {200, 70}, BaseButton::COLOR_GOLD,
                   BaseButton::NO_ICON);
    social::addCloseButton(*m_panel, {corner.x - CLOSE_INSET, CLOSE_INSET - corner.y}, [this] { destroy(); });

    // Overrides only the height that the constructor gave the panel; its x stays in the middle, so
    // the window rises straight up.
    m_panel->y = Constants::GameHeight() + WINDOW_BELOW_STAGE;
    tween(defaultJuggler(), m_backdrop, WINDOW_TIME).fadeTo(0.8);
    tween(defaultJuggler(), m_panel, WINDOW_TIME).yTo(Constants::CenterY()).ease(Ease::OUT);
}
