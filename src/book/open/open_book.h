#pragma once

#include "core/component.h"
#include "engine/animation/script.h"

#include <optional>
#include <vector>

class BaseChapterPage;
struct BookDefinitions;
struct ChapterItem;

// The inside of a book: a page and a bookmark for each chapter. A subclass decides how the player gets from page to
// page. Its space is the stage's.
class OpenBook : public SpriteComponent {
public:
    // While a page is revealed the screen should take no touches.
    Signal<> revealBegan;
    Signal<> revealEnded;

    // Makes the pages, each in a frame of its own, and then shows the book open at one of them.
    Script build(const BookDefinitions& book, int startPage);

    const std::vector<BaseChapterPage*>& pages() const { return m_chapters; }
    int shownPage() const { return m_chapterVisible; }
    // As its bookmark does. A page that the book does not have is ignored.
    void openChapter(int page);

protected:
    struct Layout {
        double pageInterval;
        // Before the first page is made.
        double firstPageDelay = 0;
        double buildTime;
        double revealTime;
        Point firstBookmark;
        Point bookmarkStep;
    };

    explicit OpenBook(const Layout& layout);

    void awake() override;
    void onDestroy() override;

    virtual BaseChapterPage* makePage(const ChapterItem& chapter, int pageNumber) = 0;
    // Puts the pages into the page layer.
    virtual void assemble(int startPage) = 0;
    virtual void onButtonTriggered(int page) = 0;
    virtual void onPageShown(int /*page*/) {}
    // The first comes at the start of every reveal, the second only for a page that has its content.
    virtual void beginReveal(double /*startAlpha*/) {}
    virtual void fadeIn(int page, double startAlpha) = 0;
    virtual void bringInBookmarks() = 0;

    // The one page whose view is active (activeView), and its highlight.
    void setChapterVisible(int page);
    // The two pieces of a reveal.
    Tween& fadeInLater(DisplayObject& part, double startAlpha, double delay);
    void outline(const DisplayObject& picture, double delay);

    // From bottom to top.
    Sprite* m_containerButtonsBehind;
    Sprite* m_pageLayer;
    Sprite* m_containerButtonsOver;
    std::vector<DisplayObject*> m_buttons;
    std::vector<DisplayObject*> m_buttonsSelected;

private:
    void addBookmark(const BaseChapterPage& page);
    void updateChapterButtons();
    void doShowPageAnimation(int page, std::optional<double> startAlpha);
    void playBookMarkIntro();

    Layout m_layout;
    std::vector<BaseChapterPage*> m_chapters;
    int m_chapterVisible = -1;
    // Holds the outlines of the latest reveal, the chapter's and the path's (m_chapterOutline, m_pathOutline).
    Handle<Sprite> m_reveal;
};
