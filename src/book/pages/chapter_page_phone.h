#pragma once

#include "book/pages/base_chapter_page.h"

// A chapter as one card of a phone's slider: number and title above the map. Its pivot is its middle.
class ChapterPagePhone : public BaseChapterPage {
public:
    ChapterPagePhone(const ChapterItem& chapter, int pageNumber);

    // The card's alone, so that the slider spaces all pages alike.
    Rect boundsUnder(const Matrix& matrix) const override;
};
