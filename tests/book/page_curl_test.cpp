/*
 * Checks the geometry of a turning leaf as plain numbers, without starting the game. For a drag
 * point, curlPage gives the part of the leaf that still lies flat and the part that is turned
 * over, while hardPage gives the one flat picture of a stiff leaf for its lean. Each vertex
 * carries a place in the book and a place on the paper, and the tests compare the two. The last
 * test covers how ImagePage turns points about the book's middle into such a drag.
 */
#include "book/flip/image_page.h"
#include "book/flip/page_curl.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

constexpr Point BOOK{836, 538};
constexpr Point PAGE{418, 538};

// Sums the cross products along the outline, beginning with the edge from the last vertex to the
// first so that it is closed. The sign depends on the direction of the outline and is dropped. A
// whole page gives 449768 / 2 = 224884.
double area(const std::vector<PageCurl::Vertex>& polygon) {
    double twice = 0;
    Point previous = polygon.back().position;
    for (const PageCurl::Vertex& vertex : polygon) {
        twice += previous.x * vertex.position.y - vertex.position.x * previous.y;
        previous = vertex.position;
    }
    return std::abs(twice) / 2;
}

// Texture coordinates run from 0 to 1 over one page, so 0.5, 0.5 is the point 209, 269 of the
// paper.
Point onPaper(const PageCurl::Vertex& vertex) {
    return {vertex.textureCoordinates.x * PAGE.x, vertex.textureCoordinates.y * PAGE.y};
}

TEST(PageCurlTest, ThePaperIsNeverStretchedOrLost) {
    for (const PageSide side : {PageSide::LEFT, PageSide::RIGHT}) {
        for (double x = 0; x <= BOOK.x; x += BOOK.x / 8) {
            for (double y = 0; y <= BOOK.y; y += BOOK.y / 4) {
                SCOPED_TRACE(testing::Message() << "dragged to " << x << ", " << y);
                const PageCurl curl = curlPage(BOOK, side, {x, y});
                // Folding moves paper but neither adds nor stretches it: both parts together keep
                // the page's area, and each vertex stays as far from its part's first vertex as it
                // is on the paper.
                EXPECT_NEAR(area(curl.flat) + area(curl.turned), PAGE.x * PAGE.y, 0.01);
                for (const auto* part : {&curl.flat, &curl.turned})
                    for (const PageCurl::Vertex& vertex : *part)
                        EXPECT_NEAR(distance(vertex.position, part->front().position),
                                    distance(onPaper(vertex), onPaper(part->front())), 0.01);
            }
        }
    }
}

TEST(PageCurlTest, TheCornerFollowsTheFingerAsFarAsThePaperReaches) {
    // Relies on the pulled corner being the last vertex of the turned part.
    const auto corner = [](Point drag) { return curlPage(BOOK, PageSide::RIGHT, drag).turned.back().position; };
    EXPECT_NEAR(distance(corner({700, 450}), {700, 450}), 0, 0.01);
    // The corner cannot get further from the foot of the spine, at 418, 538, than the page is
    // wide. The point 700, 0 is about 607 away, so the corner stops at 418, keeping the finger's
    // x, at about 700, 229.5.
    EXPECT_NEAR(distance(corner({700, 0}), {PAGE.x, BOOK.y}), PAGE.x, 0.01);
    EXPECT_NEAR(corner({700, 0}).x, 700, 0.01);
}

TEST(PageCurlTest, ALeafTurnedRightOverShowsItsBackTheRightWayRound) {
    for (const PageCurl::Vertex& vertex : curlPage(BOOK, PageSide::RIGHT, {0, BOOK.y}).turned)
        EXPECT_NEAR(distance(vertex.position, onPaper(vertex)), 0, 0.5);
    for (const PageCurl::Vertex& vertex : curlPage(BOOK, PageSide::LEFT, BOOK).turned)
        EXPECT_NEAR(distance(vertex.position, onPaper(vertex) + Point(PAGE.x, 0)), 0, 0.5);
}

TEST(PageCurlTest, AStiffLeafTurnsOnTheSpineAndShowsItsEdgeGrowingAsItRises) {
    // The free edge stands at 418 + 418 * lean, and reaches past the page above and below by 67.25
    // * (1 - |lean|): a lean of 0.5 gives 627 and 33.625, and an upright leaf the full 67.25.
    const auto corners = [](double lean) {
        std::vector<Point> points;
        for (const PageCurl::Vertex& vertex : hardPage(BOOK, lean).flat)
            points.push_back(vertex.position);
        return points;
    };
    // Top left, top right, bottom right, bottom left of the picture.
    EXPECT_THAT(corners(1), testing::ElementsAre(Point(418, 0), Point(836, 0), Point(836, 538), Point(418, 538)));
    EXPECT_THAT(corners(-1), testing::ElementsAre(Point(0, 0), Point(418, 0), Point(418, 538), Point(0, 538)));
    EXPECT_THAT(corners(0.5),
                testing::ElementsAre(Point(418, 0), Point(627, -33.625), Point(627, 571.625), Point(418, 538)));
    EXPECT_THAT(corners(-0.5),
                testing::ElementsAre(Point(209, -33.625), Point(418, 0), Point(418, 538), Point(209, 571.625)));
    EXPECT_THAT(corners(0),
                testing::ElementsAre(Point(418, 0), Point(418, -67.25), Point(418, 605.25), Point(418, 538)));
    // The picture's left edge lies on the spine while the leaf leans right, and outside while it leans left.
    for (const double lean : {-0.5, 0.5})
        for (const PageCurl::Vertex& vertex : hardPage(BOOK, lean).flat)
            EXPECT_EQ(vertex.textureCoordinates.x, (vertex.position.x == PAGE.x) == (lean < 0) ? 1 : 0) << lean;
    EXPECT_TRUE(hardPage(BOOK, 0.5).turned.empty());
}

// A leaf is taken by a point below the book's middle, off the spine, and pulled from the corner of that quarter.
TEST(PageCurlTest, ABeginPointNamesItsCornerAndOnlyTheLowerHalfTakesALeaf) {
    using Type = ImagePage::PageVerticeType;
    const struct {
        Point begin;
        std::optional<Type> corner;
        bool takes;
    } CASES[] = {
        {{0.5, 0.5}, Type::BOTTOM_RIGHT, true}, {{-0.5, 0.5}, Type::BOTTOM_LEFT, true},
        {{0.5, -0.5}, Type::TOP_RIGHT, false},  {{-0.5, -0.5}, Type::TOP_LEFT, false},
        {{0, 0.5}, std::nullopt, false},        {{0.5, 0}, std::nullopt, false},
    };
    for (const auto& [begin, corner, takes] : CASES) {
        EXPECT_EQ(ImagePage::getBegainPointType(begin.x, begin.y), corner) << begin.x << ", " << begin.y;
        EXPECT_EQ(ImagePage::validateBegainPoint(begin.x, begin.y), takes) << begin.x << ", " << begin.y;
    }

    ImagePage leaf(BOOK, PageSide::RIGHT, {}, {});
    leaf.setLocationSoft(0.5, 0.5, -0.5, 0.25);
    // Points run from -1 to 1 about the book's middle: 418 - 0.5 * 418 = 209 and 269 + 0.25 * 269
    // = 336.25.
    EXPECT_EQ(leaf.drag, Point(209, 336.25));
    leaf.setLocationSoft(0.5, -0.5, -0.5, 0.25);
    EXPECT_EQ(leaf.drag, Point(836, 538)) << "a leaf taken on the upper half lies flat";
    leaf.setLocation(-1);
    EXPECT_EQ(leaf.drag.x, 0);
}

} // namespace
