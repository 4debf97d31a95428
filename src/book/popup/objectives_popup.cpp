/*
 * Lays out a level's objectives once, in the constructor, around the popup's own middle: panel,
 * headings, then one row with its stars for each objective. The order of the objectives matters,
 * since the first goes under the main heading at a larger scale and the others follow under the
 * second heading. What is won is read from the save while the rows are built, so a list that is
 * kept does not follow later changes.
 */
#include "book/popup/objectives_popup.h"

#include "engine/text/text_field.h"
#include "hud/objective/summary_objective.h"
#include "models/books.h"
#include "models/level/level_definitions.h"
#include "services/save/save_manager.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/scale9_image.h"
#include "ui/widgets/texture_button.h"
#include "ui/widgets/title_banner.h"

namespace {

// The panel's width and the scales of the first row and the others, which differ between phone and
// tablet.
struct Layout {
    double width;
    double mainScale;
    double otherScale;
};
constexpr PerDevice<Layout> LAYOUT{.phone = {640, 0.7, 0.6}, .tablet = {790, 0.8, 0.7}};

// The middle of the panel's picture, which stretches to the wanted size while the corners keep
// theirs.
constexpr Rect PANEL_GRID{68, 159, 74, 75};
constexpr double PANEL_HEIGHT = 480;
constexpr double TOP = -220;
constexpr double CLOSE_INSET = 34;
// -232, so the banner's origin lies 12 above the panel's upper edge.
constexpr double TITLE_Y = TOP - 12;
constexpr Point TITLE_BAND{380, 40};

constexpr double MAIN_HEADING_Y = -155;
constexpr double FIRST_ROW_Y = -90;
constexpr double ROW_PITCH = 105;
constexpr double SECOND_HEADING_ROOM = 45;
constexpr double SECOND_HEADING_Y = 10;
constexpr double GARNISH_GAP = 30;

constexpr double STARS_DROP = 46;
constexpr double STAR_GAP = 10;
// The pictures have a wide margin for their glow.
constexpr double STAR_BODY = 64;
constexpr double MAIN_STAR_SCALE = 0.45;
constexpr double OTHER_STAR_SCALE = 0.6;

const Filters SHADOW{DropShadowFilter{.distance = 2}};

// Raised, with a dark glow about it.
TextFieldStyle mainHeading() {
    TextFieldStyle style = Styles::bigYellow.withSize(50);
    style.nativeFilters = {BevelFilter{3, 85, WHITE, 0.7, BLACK, 0.5, 2, 2, 4},
                           GlowFilter{.color = BLACK, .blurX = 9, .blurY = 9, .strength = 4}};
    return style;
}

} // namespace

ObjectivesPopup::ObjectivesPopup(std::string chapterId, int level) : m_chapterId(std::move(chapterId)), m_level(level) {
    const double half = LAYOUT->width / 2;
    add<Scale9Image>(Game::assets().getTexture("ui_menu_bg_scale9"), PANEL_GRID, LAYOUT->width, PANEL_HEIGHT)
        ->setPosition(-half, TOP);
    addHeadings();

    // A level without definitions still gets the panel, the headings and the close button, but no
    // rows.
    if (LevelDefinitions* definitions = Game::saveManager().getLevelDefinitions(books::levelId(m_chapterId, level))) {
        int index = 0;
        for (const ObjectiveItem* objective : definitions->chapterLevel.getObjectiveItems())
            addRow(*objective, index++);
    }
    add<TextureButton>(Game::assets().getTexture("ui_common_close_button"), [this] {
        if (onCloseCallback)
            onCloseCallback();
        else
            destroy();
    })->setPosition(half - CLOSE_INSET, TOP + CLOSE_INSET / 2);
}

void ObjectivesPopup::awake() {
    SpriteComponent::awake();
    touchable = true;
}

void ObjectivesPopup::addHeadings() {
    const TextFieldStyle title{.size = 40, .nativeFilters = SHADOW};
    auto* banner = add<TitleBanner>(TitleBanner::BLUE, upperPhrase("objectivesCompleteThis"), title, 8);
    banner->y = TITLE_Y;
    banner->addBacking(TITLE_BAND);
    add<TextField>(LAYOUT->width, 56, upperPhrase("mainObjective"), mainHeading())->centeredAt(0, MAIN_HEADING_Y);

    auto* second =
        add<TextField>(upperPhrase("objectivesDecondObjective"), TextFieldStyle{.size = 26, .nativeFilters = SHADOW});
    second->centeredAt(0, SECOND_HEADING_Y);
    // The pair stands off from the heading's measured width, so a longer translation pushes it
    // outwards. The side also serves as the horizontal scale, which mirrors the left one.
    for (const int side : {-1, 1})
        addPicture(*this, "small_garnish", {side * (second->width() / 2 + GARNISH_GAP), SECOND_HEADING_Y})->scaleX =
            side;
}

void ObjectivesPopup::addRow(const ObjectiveItem& objective, int index) {
    const bool first = index == 0;
    auto* row = add<SummaryObjective>(m_chapterId, m_level, objective, false);
    row->setScale(first ? LAYOUT->mainScale : LAYOUT->otherScale);
    // The rows after the first drop further to clear the second heading at 10: index 0 lies at
    // -90, index 1 at -90 + 105 + 45 = 60, and index 2 at 165.
    row->y = FIRST_ROW_Y + ROW_PITCH * index + (first ? 0 : SECOND_HEADING_ROOM);

    // Won or not holds for the whole objective, so the stars of a row are all lit or all unlit.
    const bool won = Game::saveManager().hasObjectiveItem(books::levelId(m_chapterId, m_level), objective.id);
    if (won)
        row->fillBar();

    const double scale = first ? MAIN_STAR_SCALE : OTHER_STAR_SCALE;
    const double pitch = STAR_BODY * scale + STAR_GAP;
    for (int i = 0; i < row->starCount(); ++i) {
        // Centres the stars about the middle. Two stars of a later row have a pitch of 64 * 0.6 +
        // 10 = 48.4 and stand at -24.2 and 24.2. Dividing by 2.0 keeps the half that whole numbers
        // would lose.
        const Point place{pitch * (i - (row->starCount() - 1) / 2.0), row->y + STARS_DROP};
        // Added to the popup and not to the row, so the row's scale does not shrink the stars a
        // second time.
        addPicture(*this, won ? "small_star0001" : "small_star0002", place)->setScale(scale);
    }
}
