#pragma once

#include "book/open/open_book.h"

class ChapterPage;
class PageFlipContainer;

// A tablet's open book. At rest the live page of a chapter lies over the flip view; while a leaf turns, only the
// view's pictures of the pages are seen.
class FlipBook : public OpenBook {
public:
    // The top left corner of the left page.
    static constexpr Point PAGE_SIZE_POS{94, 147};

    FlipBook();

protected:
    BaseChapterPage* makePage(const ChapterItem& chapter, int pageNumber) override;
    void assemble(int startPage) override;
    void onButtonTriggered(int page) override;
    void onPageShown(int page) override;
    void beginReveal(double startAlpha) override;
    void fadeIn(int page, double startAlpha) override;
    void bringInBookmarks() override;

private:
    void update();
    void onLeafLanded();

    std::vector<ChapterPage*> m_spreads;
    PageFlipContainer* m_bookFlip = nullptr;
    Sprite* m_chapterContainer = nullptr;
    // Lives for as long as bookmarks ignore taps, in place of the time of the last accepted tap (m_lastButtonDate).
    Handle<Object> m_bookmarkPause;
};
