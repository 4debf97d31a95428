/*
 * Drives the sliders as a player would, with pointer events on the test stage, or through their
 * own step and move calls, then checks where the content comes to rest. The Sliders fixture
 * supplies plain quads as content, a swipe that waits until movement has ended, and a thumb
 * texture. Single thumb, column, carousel and pooled row are tested in that order. Expected
 * offsets are negative, because the content moves up or left as the view advances.
 */
#include "engine/display/image.h"
#include "engine/textures/shapes.h"
#include "events/game.h"
#include "events/objects_sliders.h"
#include "support/engine_test.h"
#include "ui/widgets/button.h"
#include "ui/widgets/sliders/horizontal_objects_slider.h"
#include "ui/widgets/sliders/pooled_horizontal_slider.h"
#include "ui/widgets/sliders/slider.h"
#include "ui/widgets/sliders/vertical_objects_slider.h"

namespace {

class Sliders : public EngineTest {
protected:
    // The quads belong to owner and are not on the stage yet; the slider under test puts them
    // there.
    std::vector<DisplayObject*> quads(int count, Point size) {
        std::vector<DisplayObject*> made;
        made.reserve(count);
        for (int i = 0; i < count; ++i)
            made.push_back(owner.make<Quad>(size.x, size.y));
        return made;
    }

    // And waits until everything has settled.
    void swipe(Point from, Point by, double seconds) {
        stage.pointerDown(from);
        wait(seconds);
        stage.pointerMove(from + by);
        stage.pointerUp(from + by);
        wait(0.6);
    }

    const Texture thumb = roundedRectTexture(20, 40, 0);
};

// Remembers which entry the pool last gave it; -1 means none so far. The nominal width of 100 puts
// entry n at x = 100 n.
struct Cell : IPoolCell {
    void reset(int shown) override { entry = shown; }
    Point nominalSize() const override { return {100, 100}; }

    int entry = -1;
};

} // namespace

TEST_F(Sliders, AThumbWaitsAtTheEndUntilTheFingerIsBack) {
    // The track runs from x = 100 to 350, so a value of 0.2 puts the thumb at 100 + 0.2 * 250 =
    // 150, just where the finger goes down.
    Slider* slider = stage.add<Slider>(thumb, Slider::Track{250, 0, 1}, 0.2);
    slider->setPosition(100, 100);
    std::vector<double> values;
    slider->slideCallback.connect(&owner, [&](double value) { values.push_back(value); });

    stage.pointerDown({150, 100});
    // The value follows the finger's position, not the sum of its steps. At 430 and 400 the finger
    // is past the end and the value stays 1; at 325 it is (325 - 100) / 250 = 0.9. Adding steps to
    // the limited value would already have moved the thumb back at 400. The height of 300, far off
    // the track, must not matter.
    for (const int x : {250, 430, 400, 325})
        stage.pointerMove({x, 300});
    EXPECT_THAT(values, testing::Pointwise(testing::DoubleNear(1e-9), {0.6, 1.0, 1.0, 0.9}));
}

TEST_F(Sliders, AColumnIsThrownAndSettlesWithinItsEnds) {
    const struct {
        int rows, space = 0;
        // Rest is the offset after the throw. With no space between rows the lower end is view
        // minus content: 440 - 2000 = -1560 for 20 rows, 440 - 600 = -160 for 6, and 0 for 4 rows,
        // which fit. The first case is thrown 50 beyond its drag of 100, and the second is pulled
        // back to the top.
        double drag, seconds, rest;
    } cases[] = {
        {20, 0, -100, 0.2, -150},
        {20, 0, 200, 1, 0},
        {20, 0, -300, 0, -300}, // No time has passed, so no speed.
        {6, 0, -300, 0.1, -160},
        {6, 0, -110, 1, -160},
        {4, 0, -100, 1, 0},
        // Taller than the view by 16, but short once the space between the rows is counted.
        {4, -6, -100, 1, 0},
        {5, -6, -100, 1, -136},
    };
    for (const auto& [rows, space, drag, seconds, rest] : cases) {
        const int height = space == 0 ? 100 : 120;
        auto* list = stage.add<VerticalObjectsSlider>(quads(rows, {100, height}), Rect{0, 0, 590, 440}, space,
                                                      VerticalObjectsSlider::TYPE_NO_PIVOT);
        swipe({20, 350}, {0, drag}, seconds);
        EXPECT_NEAR(list->offset(), rest, 1) << rows << " rows dragged by " << drag;
        // The lists share one place on the stage, so the old one must go before the next swipe.
        list->destroy();
    }
}

TEST_F(Sliders, AColumnFollowsItsScrollBarAndCanBeRefilled) {
    const std::vector<DisplayObject*> rows = quads(20, {100, 100});
    auto* list = stage.add<VerticalObjectsSlider>(rows, Rect{0, 0, 590, 440}, 0);
    list->setupScroll(thumb);
    // A quarter of the view beyond it is kept shown, by the rows' middles.
    EXPECT_TRUE(rows[4]->visible && !rows[5]->visible);
    // Starts at x = 595, right of the 590 wide view and so on the bar. The pull goes far past the
    // end, and the list stops at 440 - 2000 = -1560.
    swipe({595, 10}, {0, 600}, 0.1);
    EXPECT_EQ(list->offset(), -1560);
    EXPECT_TRUE(!rows.front()->visible && rows.back()->visible);

    // An empty list is not laid out at all, so its bar stays as it was.
    list->newValues({});
    EXPECT_TRUE(list->children().back()->visible);
    // The new content starts at the top although the list was scrolled to its end. Rows that are
    // dropped leave the stage but are not destroyed, so the pointers in rows remain usable.
    list->newValues({rows.back()});
    EXPECT_EQ(rows.back()->stageBounds().y, 0);
    EXPECT_FALSE(rows.front()->destroyed() || rows.front()->onStage());
    EXPECT_FALSE(list->children().back()->visible) << "nothing is left to scroll";
}

TEST_F(Sliders, ACarouselCentresAndMagnifiesTheNearestObject) {
    int changes = 0;
    Broadcaster::addAppListener(events::HorizontalObjectsSlider::FOCUS_CHANGED, &owner, [&] { ++changes; });
    const std::vector<DisplayObject*> books = quads(3, {90, 100});
    auto* shelf = stage.add<HorizontalObjectsSlider>(books, Rect{0, 0, 1024, 768},
                                                     HorizontalObjectsSlider::Settings{.space = 60, .zoom = 0.6});
    // Lets the shelf finish its opening movement before it is touched.
    wait(1);

    // A twitch of 4 leaves the focus where it is and announces nothing.
    swipe({512, 20}, {-4, 0}, 0);
    EXPECT_EQ(changes, 0);
    swipe({512, 20}, {-400, 0}, 0.1);
    // The swipe goes from the first book to the third, yet the change is announced once, on
    // arrival, and not for the book passed on the way.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shelf->getFocusedObject(), books[2]);
    appBroadcast(events::Game::UPDATE);
    EXPECT_NEAR(books[2]->stageBounds().center().x, 512, 1e-6);
    for (size_t i = 0; i < books.size(); ++i)
        EXPECT_NEAR(books[i]->scaleX, 0.6 + 0.2 * i, 1e-6);

    shelf->clickRight();
    EXPECT_EQ(changes, 1) << "there is no book beyond the last";
    shelf->clickLeft();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(shelf->focus(), 1);
}

TEST_F(Sliders, ACarouselsArrowsSpeakBeforeTheyStepAndAFirstFocusShiftsByTheWidths) {
    // Both listeners append to one string, so it records the order of the events as well as their
    // number.
    std::string heard;
    Broadcaster::addAppListener(events::HorizontalObjectsSlider::FOCUS_CHANGED, &owner, [&] { heard += "focus "; });
    Broadcaster::addAppListener(events::HorizontalObjectsSlider::BUTTON_CLICKED, &owner, [&] { heard += "arrow "; });
    const std::vector<DisplayObject*> books = quads(3, {100, 100});
    auto* shelf = stage.add<HorizontalObjectsSlider>(
        books, Rect{0, 0, 1024, 768}, HorizontalObjectsSlider::Settings{.space = 60, .slideIn = false, .focus = 2});
    EXPECT_EQ(shelf->focus(), 2);
    // Books lie 100 + 60 = 160 apart, so the third starts 320 from the first. The first focus
    // shifts by two widths, 200, and leaves the two spaces, 120, uncovered.
    EXPECT_EQ(books[2]->stageBounds().center().x, 512 + 120);

    shelf->setUpButtons(thumb, thumb, 100, 300);
    // The last two arguments are the x of the arrows' centres; their y is the middle of the view,
    // 768 / 2.
    EXPECT_EQ(shelf->button(HorizontalObjectsSlider::RIGHT)->stageBounds().center(), (Point{300, 384}));
    tap({300, 384});
    EXPECT_EQ(heard, "arrow ") << "there is no book beyond the last";
    tap({100, 384});
    EXPECT_EQ(heard, "arrow arrow focus ");
    wait(0.5);
    EXPECT_EQ(shelf->focus(), 1);
    // A step by arrow centres the book exactly, unlike the first focus.
    EXPECT_EQ(books[1]->stageBounds().center().x, 512);
}

TEST_F(Sliders, APoolShowsTheRightEntriesHoweverFastItMoves) {
    std::vector<Cell*> cells;
    // Notes each cell as the pool asks for it. The pointers only observe; the maker passed in
    // creates the cells.
    const auto makeCell = [&](Object& maker) { return cells.emplace_back(maker.make<Cell>()); };
    auto* list = stage.add<PooledHorizontalSlider>(makeCell, 100, 8, Rect{0, 0, 490, 100}, 0);
    // Checks on the way that hidden cells, too, stand at the place of their entry.
    const auto shownEntries = [&] {
        std::vector<int> entries;
        for (const Cell* cell : cells) {
            EXPECT_EQ(cell->x, cell->entry * 100);
            if (cell->visible)
                entries.push_back(cell->entry);
        }
        return entries;
    };

    // go() moves by a distance. This one jump is far longer than the 800 that eight cells cover,
    // so the cells must be given new entries directly instead of passing one by one.
    list->go(-5000);
    wait(0.6);
    EXPECT_THAT(shownEntries(), testing::UnorderedElementsAre(50, 51, 52, 53, 54));
    list->go(-99999);
    wait(0.6);
    EXPECT_THAT(shownEntries(), testing::UnorderedElementsAre(96, 97, 98, 99));
    list->go(99999);
    wait(0.6);
    EXPECT_THAT(shownEntries(), testing::UnorderedElementsAre(0, 1, 2, 3, 4));
    // Still the first eight: moving reuses cells and makes no more.
    EXPECT_EQ(cells.size(), 8U);
}

TEST_F(Sliders, APoolMarksTheCellsWhollyBeyondEitherEdge) {
    std::vector<Cell*> cells;
    const auto makeCell = [&](Object& maker) { return cells.emplace_back(maker.make<Cell>()); };
    auto* list = stage.add<PooledHorizontalSlider>(makeCell, 100, 8, Rect{0, 0, 490, 100}, 0);
    // Takes a pointer to member, so that one helper reads either flag.
    const auto clipped = [&](bool IPoolCell::*side) {
        std::vector<int> entries;
        for (const Cell* cell : cells)
            if (cell->*side)
                entries.push_back(cell->entry);
        return entries;
    };
    bool IPoolCell::*const left = &IPoolCell::isClippedLeft;
    bool IPoolCell::*const right = &IPoolCell::isClippedRight;

    EXPECT_THAT(clipped(left), testing::IsEmpty());
    // The view ends at 490 and entry 5 begins at 500, so it and the two after it lie wholly
    // outside.
    EXPECT_THAT(clipped(right), testing::UnorderedElementsAre(5, 6, 7));
    // Entry 49 ends 50 left of the view, entry 56 begins 60 right of it, and the six between show at least in part.
    list->go(-5050);
    wait(0.6);
    EXPECT_THAT(clipped(left), testing::ElementsAre(49));
    EXPECT_THAT(clipped(right), testing::ElementsAre(56));
    // Entry 49 now ends on the view's left edge: neither in view nor beyond it.
    list->go(50);
    wait(0.6);
    EXPECT_THAT(clipped(left), testing::IsEmpty());
    EXPECT_THAT(clipped(right), testing::UnorderedElementsAre(55, 56));
}
