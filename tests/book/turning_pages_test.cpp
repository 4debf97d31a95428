/*
 * Drives the chapter book by touch, bookmark, code and broadcast, and checks which page lies open
 * afterwards. The fixture opens the book at its second chapter, so shownPage() starts at 1 and
 * there is a page on either side. On a tablet leaves curl and turn over, while on a phone pages
 * slide and snap to the middle. Turns take time, so a test waits before it reads the result. The
 * counters taken from count() are references that follow later broadcasts.
 */
#include "book/flip/page_flip_container.h"
#include "book_test.h"
#include "events/interface_events.h"
#include "events/page_flip_container.h"
#include "playtest/sight.h"
#include "services/sound/qvr_sound_manager.h"
#include "support/pixels.h"

namespace {

using namespace LevelRecordState;

class TurningPagesTest : public BookTest {
protected:
    // The chapter after the starting one is set to OPEN before the book is opened.
    void openSecondChapter(const std::string& device) {
        startOn(device);
        setStates("ChapterWonderland3", {OPEN});
        openAt("ChapterWonderland2");
    }

    // The first node can only be reached while the live page lies on top.
    static bool nodesAreLive() { return node(1).contains(runtime().stage().hitTest(placeOf(1))); }

    // Stage points are scaled and shifted into screenshot pixels: with a scale of 2 and an area
    // that begins at x 10, stage x 300 is read at pixel 610. Fractions are cut off.
    static Color colorOnStage(Point point) {
        const auto [scale, area] = runtime().viewport();
        return colorAt(runtime().screenshot(), static_cast<int>(area.x + point.x * scale),
                       static_cast<int>(area.y + point.y * scale));
    }
};

TEST_F(TurningPagesTest, TheLeafCurlsUnderTheFingerAndUncoversTheNextChapter) {
    constexpr Point UNCOVERED{880, 600};
    constexpr Point UNTOUCHED{300, 330};
    // Near the spine, where the lifted leaf still lies flat: it is the page the finger took, though the book was
    // opened here by code.
    constexpr Point LIFTED{560, 250};
    openSecondChapter("tablet");
    const Color before = colorOnStage(UNCOVERED);
    const Color leftPage = colorOnStage(UNTOUCHED);
    const Color rightPage = colorOnStage(LIFTED);

    // The finger stays down, so the colours below are read in the middle of a turn.
    hold({{922, 675}, {800, 600}, {640, 520}});
    const Color curled = colorOnStage(UNCOVERED);
    EXPECT_NE(curled, before);
    EXPECT_EQ(colorOnStage(UNTOUCHED), leftPage);
    EXPECT_EQ(colorOnStage(LIFTED), rightPage);

    runtime().stage().pointerMove({300, 600});
    runtime().stage().pointerUp({300, 600});
    game->wait(0.6);
    EXPECT_EQ(shownPage(), 2);
    // What showed under the curled leaf is the same page that lies open after the turn.
    EXPECT_EQ(colorOnStage(UNCOVERED), curled);
}

TEST_F(TurningPagesTest, EveryTouchLeavesTheBookAtRestOnTheSideOfItsRelease) {
    const struct {
        const char* what;
        std::vector<Point> way;
        // The rows share one book, so each starts on the page that the row before it left open;
        // reordering them would change the expected pages.
        int page;
        // True where a leaf was taken, so that END_TOUCH is sent once on release, even if the page
        // stays the same.
        bool letGo;
    } STROKES[] = {
        {"released on its own side", {{922, 675}, {600, 600}}, 1, true},
        {"back to where it began", {{922, 675}, {300, 600}, {922, 675}}, 1, true},
        {"on the upper half", {{922, 160}, {300, 160}}, 1, false},
        {"a tap", {{922, 675}}, 1, false},
        {"forwards", {{922, 675}, {500, 600}}, 2, true},
        {"backwards", {{110, 675}, {520, 600}}, 1, true},
        {"backwards again", {{110, 675}, {900, 600}}, 0, true},
        {"before the first page", {{110, 675}, {900, 600}}, 0, false},
    };
    openSecondChapter("tablet");
    const int& leavesLetGo = count(events::PageFlipContainer::END_TOUCH);
    for (const auto& [what, way, expected, letGo] : STROKES) {
        SCOPED_TRACE(what);
        // The counter goes on counting through its reference, so the value before the stroke has
        // to be copied.
        const int before = leavesLetGo;
        // A release at x 500 turns a leaf forwards and one at 520 turns it backwards, so the two
        // sides meet between them.
        stroke(way);
        game->wait(0.6);
        EXPECT_EQ(shownPage(), expected);
        EXPECT_TRUE(nodesAreLive());
        EXPECT_EQ(leavesLetGo - before, letGo ? 1 : 0);
    }
}

// No leaf lies under the first chapter's left page, so a finger on its picture leaves the live page where it is; on
// the next chapter's it takes the leaf before.
TEST_F(TurningPagesTest, OnlyTheFirstChaptersLeftPageKeepsItsTouches) {
    constexpr Point PICTURE{300, 470};
    openSecondChapter("tablet");
    hold({PICTURE});
    EXPECT_FALSE(nodesAreLive());
    runtime().stage().pointerUp(PICTURE);
    game->wait(0.6);

    stroke({{110, 675}, {900, 600}});
    game->wait(0.6);
    // Asserted, since the last check means nothing unless the first chapter lies open.
    ASSERT_EQ(shownPage(), 0);
    hold({PICTURE});
    EXPECT_TRUE(nodesAreLive());
    runtime().stage().pointerUp(PICTURE);
}

TEST_F(TurningPagesTest, ATabletsBookmarkTurnsLeafByLeafAndIgnoresTapsMeanwhile) {
    openSecondChapter("tablet");
    const std::vector<std::string>& sounds = heard();
    const int& leavesByCode = count(events::PageFlipContainer::OPEN_PAGE);
    const int& leavesLetGo = count(events::PageFlipContainer::END_TOUCH);
    const int& redrawn = count(events::PageFlipContainer::UPDATE_TEXTURES);
    game->tap(bookmark(6));
    // Tapped while the first leaf is still turning; had it counted, the pages seen below would
    // fall back towards 0.
    game->tap(bookmark(1));
    std::vector<int> seen{shownPage()};
    // Looks once a frame and notes only changes, so a skipped page would show as a gap in the
    // list.
    for (int frame = 0; frame < 60; ++frame, game->step())
        if (shownPage() != seen.back())
            seen.push_back(shownPage());
    // Bookmarks count from one and pages from zero: bookmark 6 leads from page 1 to page 5, which
    // takes four leaves.
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(std::ranges::count(sounds, QVRSoundManager::SFX_PAGE_TURN), 4) << "one rustle a leaf";
    EXPECT_EQ(leavesByCode, 4);
    EXPECT_EQ(redrawn, 1) << "once, as the live page gives way";
    EXPECT_THAT(game->texts(), testing::Contains("Chapter locked"));

    stroke({{922, 675}, {300, 600}});
    game->wait(0.6);
    EXPECT_EQ(shownPage(), 5);
    EXPECT_EQ(leavesLetGo, 0) << "the last leaf cannot be taken";

    // The bookmark that was ignored during the turn works once the book is at rest.
    game->tap(bookmark(1));
    game->wait(2);
    EXPECT_EQ(shownPage(), 0);
}

TEST_F(TurningPagesTest, ALeafTurnsByCodeOneWayOrTheOther) {
    openSecondChapter("tablet");
    auto* book = playtest::findShown<PageFlipContainer>();
    ASSERT_NE(book, nullptr);
    const int& leavesByCode = count(events::PageFlipContainer::OPEN_PAGE);
    book->openNext();
    game->wait(PageFlipContainer::SINGLE_TURN_TIME + 0.2);
    EXPECT_EQ(shownPage(), 2);
    EXPECT_EQ(book->flipingPageLocationX(), -1) << "the leaf lies on the left";
    EXPECT_EQ(book->flipingPageLocationY(), 1) << "its corner on the bottom edge";
    book->openPrev();
    book->openPrev();
    game->wait(PageFlipContainer::SINGLE_TURN_TIME + 0.2);
    EXPECT_EQ(shownPage(), 1);
    // One leaf is from openNext() and one from the first openPrev(); had the second been queued,
    // the book would have gone on to page 0.
    EXPECT_EQ(leavesByCode, 2) << "a second turn asked for while one is under way is ignored";
}

// What a data file may ask of the book: a tablet's turns to a chapter, and either goes back one.
TEST_F(TurningPagesTest, TheBookTurnsToAChapterAndBackWhenAsked) {
    for (const std::string device : {"tablet", "phone"}) {
        openSecondChapter(device);
        // Chapters are counted from one here, so 5 means page 4 on a tablet. A phone stays on page
        // 1, from where BACK leads to 0.
        appBroadcast(events::InterfaceEvents::OPEN_PAGE, 5);
        game->wait(2);
        EXPECT_EQ(shownPage(), device == "tablet" ? 4 : 1) << device;
        appBroadcast(events::InterfaceEvents::BACK);
        game->wait(2);
        EXPECT_EQ(shownPage(), device == "tablet" ? 3 : 0) << device;
    }
}

TEST_F(TurningPagesTest, APhonesPagesSnapToTheMiddleAfterSwipesAndBookmarks) {
    const auto expectSettledOn = [this](int expected) {
        game->wait(0.7);
        EXPECT_EQ(shownPage(), expected);
        EXPECT_NEAR(page().stageBounds().center().x, Constants::CenterX(), 1);
    };
    openSecondChapter("phone");
    expectSettledOn(1);
    // A drag of 60 units springs back, while the next one, of 280, turns the page.
    game->drag({400, 150}, {340, 150});
    expectSettledOn(1);
    game->drag({500, 150}, {220, 150});
    expectSettledOn(2);
    game->tap(bookmark(6));
    // Unlike on a tablet, the second tap wins although it follows the first at once.
    game->tap(bookmark(1));
    expectSettledOn(0);
}

TEST_F(TurningPagesTest, ASwipeThatBeginsOnANodeDoesNotChooseIt) {
    openSecondChapter("phone");
    const int& popups = count(events::InterfaceEvents::OPEN_LEVEL_POPUP);
    // The limit lies between these two strokes: 21 units of travel make a swipe, 20 still count as
    // a tap.
    stroke({placeOf(1), placeOf(1) + Point(0, 21)});
    EXPECT_EQ(popups, 0);
    stroke({placeOf(1), placeOf(1) + Point(0, 20)});
    EXPECT_EQ(popups, 1);
}

} // namespace
