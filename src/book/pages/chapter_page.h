#pragma once

#include "book/pages/base_chapter_page.h"
#include "engine/textures/render_texture.h"

class Image;

// A chapter as a tablet's double page: number, title and picture on the left, the map on the right. It keeps a picture
// of each half, to stand in for it while leaves turn.
class ChapterPage : public BaseChapterPage {
public:
    ChapterPage(const ChapterItem& chapter, int pageNumber);

    const Texture& renderLeft() const { return m_renderLeft.texture(); }
    const Texture& renderRight() const { return m_renderRight.texture(); }

    DisplayObject& leftContent() const { return *m_leftContent; }
    // The chapter's picture.
    Image& image() const { return *m_image; }

private:
    void onOpened() override { drawLeft(); }
    void fillLeftPage(const ChapterItem& chapter);
    // The left half changes only when the chapter opens.
    void drawLeft();
    void updateRenderer();

    Sprite* m_left;
    Sprite* m_right;
    Sprite* m_leftContent = nullptr;
    Image* m_image = nullptr;
    RenderTexture m_renderLeft{PAGE_SIZE.x, PAGE_SIZE.y};
    RenderTexture m_renderRight{PAGE_SIZE.x, PAGE_SIZE.y};
};
