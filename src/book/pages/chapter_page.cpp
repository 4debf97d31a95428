#include "book/pages/chapter_page.h"

#include "book/book_art.h"
#include "book/map/chapter_path.h"
#include "book/map/character_portrait.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "events/chapter_page.h"
#include "models/config/book_definitions.h"
#include "services/game.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

constexpr double ALPHA_BLOCKED = 0.05;
constexpr double MESSAGE_WIDTH = 500;

constexpr double MIDDLE = BaseChapterPage::PAGE_SIZE.x / 2;
constexpr Point NUMBER_SIZE{200, 30};
constexpr double NUMBER_Y = 44;
constexpr double BAND_Y = 78;
constexpr Point TITLE_SIZE{400, 62};
constexpr double TITLE_Y = 92;
constexpr double TITLE_ALPHA = 0.8;
constexpr double PICTURE_Y = 325;
constexpr Point MAP_AT{17, 23};

TextFieldStyle numberStyle() {
    return {.fontName = FONT_CINNAMON,
            .size = 22,
            .color = 0xFFE14D,
            .nativeFilters = {DropShadowFilter{.distance = 1, .blurX = 1, .blurY = 1}}};
}

} // namespace

ChapterPage::ChapterPage(const ChapterItem& chapter, int pageNumber)
    : BaseChapterPage(chapter, pageNumber, ALPHA_BLOCKED), m_left(add<Sprite>()), m_right(add<Sprite>()) {
    // Touches go through to the leaves beneath, but for the nodes and the first chapter's left page, which no leaf
    // lies under.
    m_left->touchable = pageNumber == 0;
    book_art::addFromCorner(*m_left, "page_0")->touchable = false;
    fillLeftPage(chapter);

    m_right->x = PAGE_SIZE.x;
    book_art::addFromCorner(*m_right, "page_1")->touchable = false;
    m_right->addChild(&chapterPath())->setPosition(MAP_AT);

    dimWithMap(m_leftContent);
    decideState({m_leftContent, &chapterPath()}, {PAGE_SIZE.x, PAGE_SIZE.y / 2}, MESSAGE_WIDTH);
    // The locked words are white and yellow, which the paper cannot carry, and the paper stays light for every open
    // chapter: they stand on a plaque of their own.
    if (Sprite* message = blockedMessage())
        message->setChildIndex(book_art::addCentered(*message, "chapterpage_locked_plaque"), 0);

    drawLeft();
    addAppListener(events::ChapterPage::UPDATE_RENDERER, &ChapterPage::updateRenderer);
}

void ChapterPage::fillLeftPage(const ChapterItem& chapter) {
    m_leftContent = m_left->add<Sprite>();
    book_art::addCentered(*m_leftContent, "chapterpage_title_background", {MIDDLE, BAND_Y});
    m_leftContent
        ->add<TextField>(NUMBER_SIZE.x, NUMBER_SIZE.y, phrase("chapterNumber", pageNumber() + 1), numberStyle())
        ->centeredAt(MIDDLE, NUMBER_Y);
    m_leftContent
        ->add<TextField>(TITLE_SIZE.x, TITLE_SIZE.y, upperPhrase(chapter.id + "Title"),
                         Styles::topHudScore.withSize(22))
        ->centeredAt(MIDDLE, TITLE_Y)
        ->alpha = TITLE_ALPHA;

    m_image = m_leftContent->add<Image>(Game::assetsBook().getTexture(chapter.id + "_tumb"));
    m_image->centerPivot();
    m_image->setPosition(MIDDLE, PICTURE_Y);
}

void ChapterPage::drawLeft() {
    m_renderLeft.clear();
    m_renderLeft.draw(*m_left);
}

void ChapterPage::updateRenderer() {
    // The portrait floats above the paper, so it does not turn with it.
    CharacterPortrait& portrait = chapterPath().portrait();
    const bool portraitShown = std::exchange(portrait.visible, false);
    m_renderRight.clear();
    m_renderRight.draw(*m_right, Matrix{});
    portrait.visible = portraitShown;
}
