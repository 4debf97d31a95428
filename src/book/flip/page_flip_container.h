#pragma once

#include "book/flip/image_page.h"
#include "core/component.h"
#include "engine/textures/render_texture.h"

#include <optional>

class Image;

// An open book whose leaves are turned by dragging their lower half, or by code. It knows its pages only as pictures.
// The first and the last of them stand for the covers and never show, so a spread is an odd page and the next.
// The book is one picture, drawn again only while something changes: its top edge lies at the view's origin, and
// above it is `margin` of room for the corners of a leaf that rise beyond it.
class PageFlipContainer : public SpriteComponent {
public:
    static constexpr double TURN_TIME = 0.3;

    // It starts open at pages 1 and 2.
    PageFlipContainer(Textures pages, Point bookSize, double margin = 0);

    // A leaf has come to lie flat; in a long opening, each of them.
    Signal<> leafLanded;

    static constexpr double SINGLE_TURN_TIME = 0.8;

    // Turns leaf by leaf until the page shows or, if `direct`, with a single leaf. Ignored unless the book rests.
    void openPage(int page, double duration = TURN_TIME, bool direct = false);
    // One leaf forwards or backwards or, given a target page, on until it shows, as `openPage` does.
    void openNext(double duration = SINGLE_TURN_TIME, int target = -1, bool direct = false);
    void openPrev(double duration = SINGLE_TURN_TIME, int target = -1, bool direct = false);

    // No finger is on the book, and no leaf is turning or still to turn.
    bool resting() const { return !m_touchOn && !m_leaf && !m_target; }
    // A finger is on the book.
    bool touchOn() const { return m_touchOn; }
    // An opening by code is under way, backwards or forwards.
    bool openingLeft() const { return m_target && *m_target < m_leftPageNum; }
    bool openingRight() const { return m_target && *m_target > m_leftPageNum; }
    // Where the turning leaf's edge is, from -1 on the left edge of the book to 1 on the right; with no leaf turning,
    // the side on which the last one came to lie.
    double flipingPageLocationX() const;
    // The left page that an opening is on its way to, or -1.
    int target() const { return m_target.value_or(-1); }
    // The same down the book, from -1 at its top edge to 1 at its bottom; before any turn, -1 as well.
    double flipingPageLocationY() const;
    // The right page of the spread on which a leaf last landed.
    int fixedPageNumber() const { return m_leftPageNum + 1; }
    // Nothing else of it is read: it offers no page number (`pageNumber`, `leftPageNum`, `rightPageNum`), drag
    // distance (`distanceDrag`) or drawing on demand (`validateNow`: the picture is drawn at the end of the frame in
    // which it went stale).

protected:
    void awake() override;

private:
    void onTouch(const Touch& touch);
    // From -1 to 1 across the book, 0 in its middle.
    Point normalised(Point point) const;
    std::optional<PageSide> leafAt(Point point) const;
    PageSide sideOf(Point point) const { return point.x >= m_bookSize.x / 2 ? PageSide::RIGHT : PageSide::LEFT; }
    bool hasPage(int page) const;
    // The turning leaf curls from its corner; the first and the last of the book stay stiff.
    void resetSoftMode();

    // `way` is 1 forwards and -1 backwards.
    void openTowards(int way, double duration, int target, bool direct);
    void turnTowardsTarget(double duration);
    // The leaf's back belongs to the spread with that left page.
    void liftLeaf(PageSide side, int leftPageBeyond);
    // A leaf let go settles on the side of the book where the finger left it.
    void finishTouchByMotion(Point release);
    // `started` tells the rest of the game.
    void layLeaf(PageSide on, double duration, const Event<void()>& started, Callback onLanded = {});
    void tweenCompleteHandler(PageSide on, const Callback& onLanded);
    void showPages(int left, int right);
    void updateTextures();

    Textures m_textures;
    int m_bookCount;
    Point m_bookSize;
    double m_heightPivot;
    RenderTexture m_surface;
    // The picture no longer shows what the pages and the leaf are.
    bool m_needUpdate = false;
    // These are drawn only into the surface.
    Image* m_leftImage;
    Image* m_rightImage;
    Handle<ImagePage> m_leaf;
    // The page on the turning leaf's right-hand face as it lies on the right, or -1.
    int m_flipingPageNum = -1;
    // The open spread's; its right page (`m_rightPageNum`) is always the next one, and the pages under a turning leaf
    // are the images'.
    int m_leftPageNum = 1;
    int m_leftPageBeyond = 1;
    // The left page that an opening is on its way to.
    std::optional<int> m_target;
    // The last opening by code takes a single leaf, and this is the face it lifts while under way.
    bool m_directOpen = false;
    Texture m_openingTexture;
    // The side of the leaf that a finger holds.
    std::optional<PageSide> m_isDraging;
    // Where the finger came down, normalised. Where it came down in the view's own pixels, and how far it went, are
    // not kept (`m_startPoint`, `m_distanceDrag`): every touch end clears `touchOn`, and a moved leaf always settles.
    double m_begainPageLocationX = -1;
    double m_begainPageLocationY = -1;
    bool m_touchOn = false;
    // Before any turn the first page lies on the left.
    std::optional<PageSide> m_lastLanding;
};
