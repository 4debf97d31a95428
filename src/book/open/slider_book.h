#pragma once

#include "book/open/open_book.h"

class HorizontalObjectsSlider;

// A phone's open book: the chapters are swiped sideways, above a bar of bookmarks.
class SliderBook : public OpenBook {
public:
    SliderBook();

protected:
    BaseChapterPage* makePage(const ChapterItem& chapter, int pageNumber) override;
    void assemble(int startPage) override;
    void onButtonTriggered(int page) override;
    void fadeIn(int page, double startAlpha) override;
    void bringInBookmarks() override;

private:
    void followFocus();

    HorizontalObjectsSlider* m_horizontalSlider2 = nullptr;
    DisplayObject* m_backgroundButtons = nullptr;
};
