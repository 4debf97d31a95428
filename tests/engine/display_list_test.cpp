/*
 * Checks the display tree by its numbers rather than by pixels: bounds and points, the order of
 * children, hits, touches, and which quads are drawn after a change. The drawing cases render the
 * stage into recorded batches and name each quad by its left edge, so one list shows both what is
 * drawn and in what order. They draw the same tree again after every few changes, and each step
 * builds on the state the last one left. The texture case at the end needs no stage.
 */
#include "engine/animation/tween.h"
#include "engine/display/image.h"
#include "support/engine_test.h"

#include <array>
#include <utility>

using testing::ElementsAre;

namespace {

using DisplayListTest = EngineTest;

TEST_F(DisplayListTest, BoundsAndPointsFollowPivotScaleAndRotation) {
    auto* group = stage.add<Sprite>();
    group->setPosition(100, 50);
    group->scaleX = -2;
    auto* quad = group->add<Quad>(40, 20);
    quad->setPivot(10, 0);
    quad->rotation = PI / 2;
    quad->visible = false;

    // A hidden quad still counts towards the bounds. Its point (x, y) is (x - 10, y) from the
    // pivot, (-y, x - 10) after the quarter turn and (100 + 2y, 40 + x) on the stage, as the group
    // mirrors and doubles x. So (40, 20) lands on (140, 80).
    const Rect bounds = group->bounds();
    EXPECT_NEAR(distance({bounds.x, bounds.y}, {100, 40}), 0, 1e-9);
    EXPECT_NEAR(distance({bounds.width, bounds.height}, {40, 40}), 0, 1e-9);
    EXPECT_NEAR(distance(quad->localToGlobal({40, 20}), {140, 80}), 0, 1e-9);
    EXPECT_NEAR(distance(quad->globalToLocal({140, 80}), {40, 20}), 0, 1e-9);
}

TEST_F(DisplayListTest, APivotOnWholePixelsCutsEachHalfDown) {
    auto* quad = stage.add<Quad>(37, 20.5);
    // The halves are 18.5 and 10.25, and both lose their fraction.
    quad->centerPivotOnWholePixels();
    EXPECT_EQ(quad->pivotX, 18);
    EXPECT_EQ(quad->pivotY, 10);
}

TEST_F(DisplayListTest, ChildrenAreInsertedMovedAndSortedStably) {
    auto* other = stage.add<Sprite>();
    auto* group = stage.add<Sprite>();
    auto* a = group->add<Sprite>();
    auto* b = group->add<Sprite>();
    auto* c = other->add<Sprite>();

    // Adding a child moves it: c leaves the other group, giving a, c, b, and a, already in the
    // group, then goes to the end.
    group->addChildAt(c, 1);
    group->addChild(a);
    EXPECT_THAT(group->children(), ElementsAre(c, b, a));
    EXPECT_EQ(other->numChildren(), 0);

    c->y = 5;
    group->sortChildren([](const DisplayObject& first, const DisplayObject& second) { return first.y < second.y; });
    EXPECT_THAT(group->children(), ElementsAre(b, a, c));

    // The group is a's own parent, so this would close a loop: it is refused with one error, and
    // the tree stays as it was.
    a->addChild(group);
    EXPECT_EQ(takeErrors().size(), 1u);
    EXPECT_EQ(group->parent(), &stage);
}

TEST_F(DisplayListTest, HitsIgnoreAlphaButNotVisibilityTouchabilityOrClips) {
    auto* below = stage.add<Quad>(200, 200);
    auto* group = stage.add<Sprite>();
    auto* above = group->add<Quad>(100, 100);
    above->alpha = 0;
    group->setScale(2);
    // In the group's own units, so at a scale of 2 it ends at 100 on the stage, although the quad
    // above reaches 200.
    group->clipRect = Rect{0, 0, 50, 50};

    EXPECT_EQ(stage.hitTest({99, 99}), above);
    EXPECT_EQ(stage.hitTest({101, 99}), below);
    EXPECT_EQ(stage.hitTest({500, 500}), &stage);
    EXPECT_EQ(stage.hitTest({-1, 5}), nullptr);
    group->visible = false;
    EXPECT_EQ(stage.hitTest({5, 5}), below);
    group->visible = true;
    group->touchable = false;
    EXPECT_EQ(stage.hitTest({5, 5}), below);
    group->touchable = true;
}

// The left edges of the quads that the stage draws, in drawing order.
std::vector<float> drawnLefts(DisplayObject& stage) {
    std::vector<RecordedBatch> batches;
    {
        // The painter is destroyed before the batches are read, so that they hold all it writes,
        // even at its end.
        Painter painter(batches);
        stage.render(painter, {});
    }
    std::vector<float> lefts;
    for (const RecordedBatch& batch : batches)
        for (size_t corner = 0; corner < batch.vertices.size(); corner += 4)
            lefts.push_back(batch.vertices[corner].x);
    return lefts;
}

TEST_F(DisplayListTest, ChildrenShownHiddenMovedOrRemovedBetweenFramesDrawAsTheyNowAre) {
    auto* group = stage.add<Sprite>();
    auto* inner = group->add<Sprite>();
    std::vector<Quad*> quads;
    for (const double left : {0, 10, 20, 30}) {
        quads.push_back((left < 30 ? group : inner)->add<Quad>(5, 5));
        quads.back()->x = left;
    }
    // The inner sprite was added before a, b and c, so d, at 30, is drawn first until c is moved
    // to the front.
    auto [a, b, c, d] = std::array{quads[0], quads[1], quads[2], quads[3]};
    b->visible = false;
    EXPECT_THAT(drawnLefts(stage), ElementsAre(30, 0, 20));

    b->visible = true;
    d->visible = false;
    EXPECT_THAT(drawnLefts(stage), ElementsAre(0, 10, 20));

    a->visible = false;
    group->setChildIndex(c, 0);
    EXPECT_THAT(drawnLefts(stage), ElementsAre(20, 10));

    b->removeFromParent();
    a->visible = true;
    d->visible = true;
    EXPECT_THAT(drawnLefts(stage), ElementsAre(20, 30, 0));

    EXPECT_TRUE(std::exchange(c->visible, false));
    inner->addChild(b);
    a->destroy();
    EXPECT_THAT(drawnLefts(stage), ElementsAre(30, 10));
}

// A parent leaves out the children that cannot draw, faded out or with nothing inside, until they can again.
TEST_F(DisplayListTest, ChildrenFadedOutOrEmptiedBetweenFramesDrawAgainOnceTheyCan) {
    auto* group = stage.add<Sprite>();
    auto* inner = group->add<Sprite>();
    std::vector<Quad*> quads;
    for (const double left : {0, 10, 20}) {
        quads.push_back((left < 20 ? group : inner)->add<Quad>(5, 5));
        quads.back()->x = left;
    }
    group->addChild(inner);
    auto [a, b, c] = std::array{quads[0], quads[1], quads[2]};
    EXPECT_THAT(drawnLefts(stage), ElementsAre(0, 10, 20));

    a->alpha = 0;
    c->visible = false;
    EXPECT_THAT(drawnLefts(stage), ElementsAre(10));

    c->visible = true;
    // Here the alpha is changed by a tween, not by the test: one step lifts it off zero, and that
    // alone must bring the quad back.
    defaultJuggler().tween(&owner, a, 1).fadeTo(1);
    step();
    EXPECT_THAT(drawnLefts(stage), ElementsAre(0, 10, 20));

    c->alpha = 0;
    b->removeFromParent();
    EXPECT_THAT(drawnLefts(stage), ElementsAre(0));

    inner->addChild(b);
    EXPECT_THAT(drawnLefts(stage), ElementsAre(0, 10));

    // Changes made inside a group that is itself left out must still count once it shows again: c
    // is back, b is gone.
    group->alpha = 0;
    c->alpha = 0.5;
    b->visible = false;
    EXPECT_THAT(drawnLefts(stage), ElementsAre());
    group->alpha = 1;
    EXPECT_THAT(drawnLefts(stage), ElementsAre(0, 20));

    a->alpha = 0;
    inner->addChild(a);
    c->destroy();
    EXPECT_THAT(drawnLefts(stage), ElementsAre());
    a->alpha = 1;
    EXPECT_THAT(drawnLefts(stage), ElementsAre(0));

    a->destroy();
    b->destroy();
    EXPECT_THAT(drawnLefts(stage), ElementsAre());
    inner->add<Quad>(5, 5)->x = 40;
    EXPECT_THAT(drawnLefts(stage), ElementsAre(40));
}

TEST_F(DisplayListTest, ATouchKeepsItsTargetAndBubbles) {
    auto* group = stage.add<Sprite>();
    auto* button = group->add<Quad>(10, 10);
    auto* elsewhere = stage.add<Quad>(10, 10);
    elsewhere->x = 100;
    std::vector<TouchPhase> phases;
    group->touched.connect(&owner, [&](const Touch& touch) {
        EXPECT_EQ(touch.target, button);
        phases.push_back(touch.phase);
    });

    // The press holds on to the button while the pointer is over the other quad and even when it
    // is let go outside the stage.
    stage.pointerMove({5, 5});
    stage.pointerDown({5, 5});
    stage.pointerMove({105, 5});
    stage.pointerUp({-50, 5});
    stage.pointerMove({105, 5});
    EXPECT_THAT(phases, ElementsAre(TouchPhase::HOVER, TouchPhase::BEGAN, TouchPhase::MOVED, TouchPhase::ENDED,
                                    TouchPhase::HOVER_LEFT));
}

TEST(TextureTest, APartOfATrimmedMirroredPictureShowsTheRightTexels) {
    const auto page = std::make_shared<TexturePage>(100, 100, nullptr);
    // Forty by twenty texels, mirrored, fill 20 by 10 units at (5, 5) of a 30 by 20 picture. The
    // left edge thus shows the texels' right edge, 60 of 100, and 10 units further on, at two
    // texels a unit, it is 40. A part that ends at 4 holds only the trimmed margin.
    const Texture picture(page, {20, 40, 40, 20}, {5, 5, 20, 10}, {30, 20}, true);

    const Texture left = picture.subTexture({0, 0, 15, 20});
    EXPECT_EQ(left.width(), 15);
    EXPECT_EQ(left.placement(), (Rect{5, 5, 10, 10}));
    EXPECT_EQ(left.pageCoordinates({5, 5}), (Point{0.6, 0.4}));
    EXPECT_EQ(left.pageCoordinates({15, 15}), (Point{0.4, 0.6}));
    EXPECT_TRUE(picture.subTexture({0, 0, 4, 4}).placement().empty());
}

} // namespace
