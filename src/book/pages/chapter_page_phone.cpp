/*
 * Builds a chapter's phone page once, in its constructor: a card at the back, then one container
 * holding the number, the title band, the title and the map. That container alone goes to
 * decideState, so the card itself is not among the parts handed over. The page's bounds come from
 * the fixed card rectangle and not from its children.
 */
#include "book/pages/chapter_page_phone.h"

#include "book/book_art.h"
#include "book/map/chapter_path.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "models/config/book_definitions.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

constexpr double ALPHA_BLOCKED = 0.2;

// The page's size and touch area. It is drawn as a dark card, because the number's yellow and the title's half-strength
// band do not read on the open book's cream paper.
constexpr Rect CARD{0, 0, 418, 538};
constexpr Point NUMBER_SIZE{200, 22};
constexpr double NUMBER_Y = 27;
constexpr Color NUMBER_COLOR = 0xFFE14D;
constexpr Point TITLE_SIZE{360, 34};
constexpr double TITLE_Y = 56;
constexpr double BAND_ALPHA = 0.5;
constexpr double TITLE_ALPHA = 0.8;
constexpr Point MAP_AT{20, 80};

} // namespace

ChapterPagePhone::ChapterPagePhone(const ChapterItem& chapter, int pageNumber)
    : BaseChapterPage(chapter, pageNumber, ALPHA_BLOCKED) {
    const Point middle = CARD.center();
    // The pivot becomes (209, 269), but children are still placed from the card's top left corner.
    setPivot(middle.x, middle.y);
    book_art::addCentered(*this, "chapterpage_card", middle);

    auto* content = add<Sprite>();
    // Pages count from zero, so page 0 reads as chapter 1.
    content
        ->add<TextField>(NUMBER_SIZE.x, NUMBER_SIZE.y, phrase("chapterNumber", pageNumber + 1),
                         TextFieldStyle{.size = 16, .color = NUMBER_COLOR})
        ->centeredAt(middle.x, NUMBER_Y);
    // Added before the title so that it lies beneath it. Its alpha is its own and does not dim the
    // words.
    book_art::addCentered(*content, "chapterpage_title_background", {middle.x, TITLE_Y})->alpha = BAND_ALPHA;
    content->add<TextField>(TITLE_SIZE.x, TITLE_SIZE.y, upperPhrase(chapter.id + "Title"), TextFieldStyle{.size = 22})
        ->centeredAt(middle.x, TITLE_Y)
        ->alpha = TITLE_ALPHA;
    content->addChild(&chapterPath())->setPosition(MAP_AT);

    decideState({content}, middle, CARD.width);
}

Rect ChapterPagePhone::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(CARD);
}
