/*
 * Shows the chapters as spreads in a flip view, with a live page laid over its pictures.
 * assemble() builds both layers from the pages that makePage() collected, and update() picks the
 * visible one each frame. When a leaf lands, setChapterVisible() makes its chapter current and
 * comes back through onPageShown(). A reveal sets the flip view's opacity and fades the live layer
 * in, until bringInBookmarks() makes the view opaque again.
 */
#include "book/open/flip_book.h"

#include "book/flip/page_flip_container.h"
#include "book/map/chapter_path.h"
#include "book/pages/chapter_page.h"
#include "engine/display/image.h"
#include "events/chapter_page.h"
#include "events/game.h"
#include "events/page_flip_container.h"

#include <cmath>

namespace {

constexpr double DIRECT_TURN_TIME = 0.05;
// Room above the pages for a leaf's corner that rises beyond them.
constexpr double BOOK_MARGIN = 100;
constexpr double BOOKMARK_PAUSE = 0.6;
constexpr double PAGES_FADE_TIME = 0.3;
constexpr double PICTURE_DELAY = 0.25;
constexpr double MAP_DELAY = 0.75;
constexpr double BOOKMARK_GROW_TIME = 0.5;
constexpr double BOOKMARK_STAGGER = 0.1;

// The picture list starts with one empty entry, so chapter 0 owns pictures 1 and 2, and chapter 2
// starts at 2 * 2 + 1 = 5.
int leftPageOf(int chapter) {
    return 2 * chapter + 1;
}

} // namespace

FlipBook::FlipBook()
    : OpenBook({.pageInterval = 0.05,
                .buildTime = 0.5,
                .revealTime = 2,
                .firstBookmark = {966, 216},
                .bookmarkStep = {0, 80}}) {
    m_pageLayer->setPosition(PAGE_SIZE_POS);
}

BaseChapterPage* FlipBook::makePage(const ChapterItem& chapter, int pageNumber) {
    // Pages are made in chapter order, so a page number indexes m_spreads and pages() alike.
    return m_spreads.emplace_back(make<ChapterPage>(chapter, pageNumber));
}

void FlipBook::assemble(int startPage) {
    Textures pictures(1);
    for (const ChapterPage* page : m_spreads)
        pictures.insert(pictures.end(), {page->renderLeft(), page->renderRight()});
    pictures.emplace_back();
    const Point bookSize(2 * ChapterPage::PAGE_SIZE.x, ChapterPage::PAGE_SIZE.y);
    m_bookFlip = m_pageLayer->add<PageFlipContainer>(std::move(pictures), bookSize, BOOK_MARGIN);

    m_chapterContainer = m_pageLayer->add<Sprite>();
    for (ChapterPage* page : m_spreads)
        m_chapterContainer->addChild(page);

    // The turn to the start page counts as a bookmark tap: a tap just after it is ignored.
    m_bookmarkPause = after(defaultJuggler(), BOOKMARK_PAUSE, [] {});
    m_bookFlip->openPage(leftPageOf(startPage), DIRECT_TURN_TIME, true);
    m_bookFlip->leafLanded.connect(this, [this] { onLeafLanded(); });
    addAppListener(events::Game::UPDATE, &FlipBook::update);
}

void FlipBook::update() {
    const PageFlipContainer& book = *m_bookFlip;
    if (book.touchOn() || book.openingLeft() || book.openingRight()) {
        // True only in the frame when the live page gives way to the pictures, so they are
        // refreshed once per turn and not in each frame of it.
        if (m_chapterContainer->visible) {
            appBroadcast(events::ChapterPage::UPDATE_RENDERER);
            appBroadcast(events::PageFlipContainer::UPDATE_TEXTURES);
        }
        m_chapterContainer->visible = false;
        return;
    }
    // The live page lies over the book only while a leaf lies flat.
    m_chapterContainer->visible = std::abs(book.flipingPageLocationX()) == 1;
}

void FlipBook::onLeafLanded() {
    // A fixed page number of 4 or 5 gives chapter 1. A leaf that falls back on the shown chapter
    // changes nothing.
    const int page = m_bookFlip->fixedPageNumber() / 2 - 1;
    if (page == shownPage())
        return;
    setChapterVisible(page);
    // The pages that only fly past need no content.
    if (m_bookFlip->resting())
        m_spreads[page]->checkContentExists();
}

void FlipBook::onPageShown(int page) {
    for (ChapterPage* spread : m_spreads)
        spread->visible = spread->pageNumber() == page;
}

// openChapter() comes through here too and is ignored under the same conditions. An ignored tap
// does not prolong the pause, and the highlight waits for onLeafLanded().
void FlipBook::onButtonTriggered(int page) {
    if (m_bookmarkPause || !m_bookFlip->resting())
        return;
    m_bookmarkPause = after(defaultJuggler(), BOOKMARK_PAUSE, [] {});
    m_bookFlip->openPage(leftPageOf(page));
}

void FlipBook::beginReveal(double startAlpha) {
    m_bookFlip->alpha = startAlpha;
    // A fade left from an earlier reveal would go on changing the same opacity.
    defaultJuggler().removeTweens(m_chapterContainer);
    m_chapterContainer->alpha = 0;
    tween(defaultJuggler(), m_chapterContainer, PAGES_FADE_TIME).fadeTo(1);
}

// The map ends its fade at 0.75 + 1.5 = 2.25 seconds, slightly after the bookmarks arrive at
// revealTime, 2 seconds.
void FlipBook::fadeIn(int page, double startAlpha) {
    const ChapterPage& spread = *m_spreads[page];
    fadeInLater(spread.leftContent(), startAlpha, PICTURE_DELAY).ease(Ease::IN);
    outline(spread.image(), PICTURE_DELAY);
    fadeInLater(spread.chapterPath(), startAlpha, MAP_DELAY).ease(Ease::IN);
    outline(spread.chapterPath().background(), MAP_DELAY);
}

void FlipBook::bringInBookmarks() {
    m_bookFlip->alpha = 1;
    const auto grow = [this](DisplayObject* bookmark, double delay) {
        bookmark->scaleX = 0;
        tween(defaultJuggler(), bookmark, BOOKMARK_GROW_TIME).scaleTo(1).ease(Ease::OUT_ELASTIC).delay(delay);
    };
    grow(m_buttonsSelected.front(), 0);
    double delay = 0;
    // The delay grows before it is passed on, so the bookmarks start at 0.1, 0.2, 0.3 seconds and
    // so on.
    for (DisplayObject* bookmark : m_buttons)
        grow(bookmark, delay += BOOKMARK_STAGGER);
}
