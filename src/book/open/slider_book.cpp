/*
 * Lays the chapters side by side in a horizontal slider above a bar of bookmarks. The slider's
 * focus decides which chapter is current: a bookmark only moves the slider, and followFocus()
 * compares the focus with shownPage() in each update and passes on a change.
 */
#include "book/open/slider_book.h"

#include "book/book_art.h"
#include "book/map/chapter_path.h"
#include "book/pages/chapter_page_phone.h"
#include "engine/display/image.h"
#include "events/game.h"
#include "services/constants.h"
#include "ui/widgets/sliders/horizontal_objects_slider.h"

namespace {

// For the top bar and the bookmarks together.
constexpr double ROOM_FOR_BARS = 200;
constexpr double SLIDER_Y = 106;
constexpr double PAGE_SCALE = 1.3;
constexpr int PAGE_GAP = 250;
constexpr double PAGE_FADE_DELAY = 0.25;
constexpr double BAR_SLIDE_TIME = 0.8;

} // namespace

SliderBook::SliderBook()
    : OpenBook({.pageInterval = 0.04,
                .firstPageDelay = 0.04,
                .buildTime = 0.32,
                .revealTime = 1,
                .firstBookmark = {70, 914},
                .bookmarkStep = {100, 0}}) {
    // Moves the pages below both bookmark layers, so the bar covers them where they meet.
    setChildIndex(m_pageLayer, 0);
}

BaseChapterPage* SliderBook::makePage(const ChapterItem& chapter, int pageNumber) {
    return make<ChapterPagePhone>(chapter, pageNumber);
}

void SliderBook::assemble(int startPage) {
    // The slider is 200 shorter than the screen and starts at 106, which leaves 94 below it.
    const Rect area(0, 0, Constants::GameWidth(), Constants::GameHeight() - ROOM_FOR_BARS);
    m_horizontalSlider2 = m_pageLayer->add<HorizontalObjectsSlider>(
        std::vector<DisplayObject*>(pages().begin(), pages().end()), area,
        HorizontalObjectsSlider::Settings{.space = PAGE_GAP, .slideIn = false});
    m_horizontalSlider2->y = SLIDER_Y;
    for (BaseChapterPage* page : pages())
        page->setScale(PAGE_SCALE);
    m_horizontalSlider2->setPosition(startPage, false);
    // Not FOCUS_CHANGED: a tap that stops the gliding pages moves the focus without it.
    addAppListener(events::Game::UPDATE, &SliderBook::followFocus);

    // build() adds the bookmarks to this layer after assemble(), so they come to lie on top of the
    // background.
    m_backgroundButtons = book_art::addFromCorner(*m_containerButtonsBehind, "chapter_select_bottom_background");
    m_backgroundButtons->setPosition(Constants::CenterX() - m_backgroundButtons->width() / 2,
                                     Constants::GameHeight() - m_backgroundButtons->height());
}

void SliderBook::followFocus() {
    if (m_horizontalSlider2->focus() == shownPage())
        return;
    setChapterVisible(m_horizontalSlider2->focus());
    // setChapterVisible() has already updated shownPage(), so this is the page that has just
    // gained the focus.
    if (BaseChapterPage& page = *pages()[shownPage()]; !page.shipsWithTheGame())
        page.checkContentExists();
}

// The highlight is left alone here. It changes in followFocus() once the focus has moved.
void SliderBook::onButtonTriggered(int page) {
    m_horizontalSlider2->setPosition(page);
}

// Fades the page as a whole, until 0.25 + 1.5 = 1.75 seconds. The bookmarks slide in earlier, at
// revealTime, 1 second.
void SliderBook::fadeIn(int page, double startAlpha) {
    fadeInLater(*pages()[page], startAlpha, PAGE_FADE_DELAY);
    outline(pages()[page]->chapterPath().background(), PAGE_FADE_DELAY);
}

void SliderBook::bringInBookmarks() {
    // Highlights sit in a layer of their own, so both layers must start equally low and rise
    // together.
    for (Sprite* layer : {m_containerButtonsBehind, m_containerButtonsOver}) {
        layer->y = m_backgroundButtons->height();
        tween(defaultJuggler(), layer, BAR_SLIDE_TIME).yTo(0).ease(Ease::OUT);
    }
}
