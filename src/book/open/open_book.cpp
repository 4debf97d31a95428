/*
 * Builds the pages and bookmarks of a book and runs the reveal of a page, leaving the movement
 * between pages to the subclass. build() makes the pages over several frames, has the subclass
 * assemble them, and only then listens for the events that replay a reveal or rebuild the
 * bookmarks. A reveal hides the bookmarks, fades the page in and ends in playBookMarkIntro().
 * Pages, bookmarks and highlights share one index, the chapter's place in the book.
 */
#include "book/open/open_book.h"

#include "book/book_art.h"
#include "book/pages/base_chapter_page.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "events/interface_events.h"
#include "events/internet_monitor_icon.h"
#include "models/config/book_definitions.h"
#include "services/game.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/effects/menu_sparkles.h"
#include "ui/text/phrase.h"
#include "ui/widgets/texture_button.h"

#include <algorithm>

namespace {

constexpr double REVEAL_FADE_TIME = 1.5;
constexpr int OUTLINE_INSET = 10;

} // namespace

OpenBook::OpenBook(const Layout& layout)
    : m_containerButtonsBehind(add<Sprite>()), m_pageLayer(add<Sprite>()), m_containerButtonsOver(add<Sprite>()),
      m_layout(layout) {
    // The highlights lie above the pages, so they must let touches through to what is below.
    m_containerButtonsOver->touchable = false;
}

void OpenBook::awake() {
    SpriteComponent::awake();
    touchable = true;
    // The bookmarks and the ground under the book reach into the corner, where the offline icon would stand on them.
    appBroadcast(events::InternetMonitorIcon::CORNER_TAKEN, true);
}

void OpenBook::onDestroy() {
    appBroadcast(events::InternetMonitorIcon::CORNER_TAKEN, false);
    SpriteComponent::onDestroy();
}

// The script holds `book` by reference across its pauses, so the definitions must outlive it.
Script OpenBook::build(const BookDefinitions& book, int startPage) {
    // Runs alongside the making of the pages and sets a minimum for the whole build. With 5 pages
    // and 0.05 seconds between them the pauses take 0.2 seconds, and the script waits out the rest
    // of 0.5.
    const Handle<Object> buildTime = after(defaultJuggler(), m_layout.buildTime, [] {});
    for (const ChapterItem& chapter : book.chapterList.elements) {
        if (const double wait = m_chapters.empty() ? m_layout.firstPageDelay : m_layout.pageInterval; wait > 0)
            co_await Pause{defaultJuggler(), wait};
        m_chapters.push_back(makePage(chapter, static_cast<int>(m_chapters.size())));
    }
    co_await gone(buildTime);

    // A start page past the end becomes the last one: 7 in a book of 5 chapters gives 4. The book
    // needs at least one chapter.
    startPage = std::min(startPage, static_cast<int>(m_chapters.size()) - 1);
    assemble(startPage);
    // setChapterVisible() looks up a highlight for each page, so the bookmarks must exist before
    // it runs.
    for (const BaseChapterPage* page : m_chapters)
        addBookmark(*page);
    setChapterVisible(startPage);
    addAppListener(events::InterfaceEvents::DO_SHOW_PAGE_ANIMATION, &OpenBook::doShowPageAnimation);
    addAppListener(events::InterfaceEvents::SHOW_BOOK_MARKS, &OpenBook::playBookMarkIntro);
    addAppListener(events::InterfaceEvents::UPDATE_CHAPTER_BUTTONS, &OpenBook::updateChapterButtons);

    if (m_chapters[startPage]->state() == BaseChapterPage::STATE_OPEN) {
        doShowPageAnimation(startPage, 0);
        // Comes after the reveal because that dims a page without its package to 0. This call
        // raises it to the blocked opacity and starts the download.
        m_chapters[startPage]->checkContentExists();
    } else {
        playBookMarkIntro();
    }
}

void OpenBook::addBookmark(const BaseChapterPage& page) {
    const int index = page.pageNumber();
    const bool open = page.state() == BaseChapterPage::STATE_OPEN;
    const std::string name = "bookMark" + (open ? std::to_string(index + 1) : "Locked");
    // With a first bookmark at (966, 216) and a step of (0, 80), index 2 stands at (966, 376).
    const Point place = m_layout.firstBookmark + m_layout.bookmarkStep * index;

    auto* button = m_containerButtonsBehind->add<TextureButton>(Game::assetsMenu().getTexture(name + "_clipped"),
                                                                [this, index] { onButtonTriggered(index); });
    button->setPosition(place);
    button->setToolTipText(phrase("toopTip_chapter", index + 1));
    m_buttons.push_back(button);
    m_buttonsSelected.push_back(book_art::addCentered(*m_containerButtonsOver, name + "_full", place));
}

// The art depends on whether a page is open, so the bookmarks are made anew. New highlights all
// start visible, and setChapterVisible() hides all but the current one.
void OpenBook::updateChapterButtons() {
    for (DisplayObject* button : std::exchange(m_buttons, {}))
        button->destroy();
    for (DisplayObject* highlight : std::exchange(m_buttonsSelected, {}))
        highlight->destroy();
    for (const BaseChapterPage* page : m_chapters)
        addBookmark(*page);
    setChapterVisible(m_chapterVisible);
}

void OpenBook::openChapter(int page) {
    if (page >= 0 && page < std::ssize(m_chapters))
        onButtonTriggered(page);
}

void OpenBook::setChapterVisible(int page) {
    m_chapterVisible = page;
    for (int i = 0; i < std::ssize(m_chapters); ++i) {
        m_chapters[i]->setActiveView(i == page);
        m_buttonsSelected[i]->visible = i == page;
    }
    onPageShown(page);
}

void OpenBook::doShowPageAnimation(int page, std::optional<double> startAlpha) {
    m_reveal.destroy();
    m_reveal = add<Sprite>();
    m_containerButtonsBehind->alpha = m_containerButtonsOver->alpha = 0;
    beginReveal(startAlpha.value_or(0));
    // Without its package a page gets no reveal, and the bookmarks stay hidden. They return with a
    // later reveal or with SHOW_BOOK_MARKS.
    if (!m_chapters.at(page)->hasContent()) {
        m_chapters[page]->dimContent(startAlpha.value_or(0));
        revealEnded.emit();
        return;
    }
    revealBegan.emit();
    Game::soundManager().playSfx(QVRSoundManager::SFX_OPEN_BOOK_CHAPTER_REVEAL);
    fadeIn(page, startAlpha.value_or(0));
    delayCall(&OpenBook::playBookMarkIntro, m_layout.revealTime);
}

Tween& OpenBook::fadeInLater(DisplayObject& part, double startAlpha, double delay) {
    // Reveals can follow each other closely, and an older fade must not compete with the new one.
    // The part waits at startAlpha until the delay is over.
    defaultJuggler().removeTweens(&part);
    part.alpha = startAlpha;
    return tween(defaultJuggler(), &part, REVEAL_FADE_TIME).fadeTo(1).delay(delay);
}

void OpenBook::outline(const DisplayObject& picture, double delay) {
    auto* sparkles = m_reveal->make<FxRectOutline>(picture.stageBounds());
    sparkles->setBorderBuffer(-OUTLINE_INSET);
    sparkles->setDelay(delay);
    m_reveal->addChild(sparkles);
    sparkles->animate();
}

void OpenBook::playBookMarkIntro() {
    // Also reached without a reveal, from build() or by event, so a listener must accept an end
    // that had no beginning.
    revealEnded.emit();
    m_containerButtonsBehind->alpha = m_containerButtonsOver->alpha = 1;
    bringInBookmarks();
}
