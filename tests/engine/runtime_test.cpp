/*
 * Checks how the runtime fits the stage into a window, maps pointer positions back onto it, treats
 * the background and draws random numbers. Input and changes of state go in through
 * runtime().handle, and wait then lets time pass, so frames, juggler calls and timers can be
 * counted separately.
 */
#include "engine/display/image.h"
#include "engine/interval_timer.h"
#include "engine/random.h"
#include "platform/random.h"
#include "support/engine_test.h"

#include <set>

namespace {

using RuntimeTest = EngineTest;
using Kind = platform::InputEvent::Kind;

TEST(FitStage, ShowsTheWholeStageCentred) {
    // The smaller of the two ratios is the scale, and the rest is split into margins. For 1280 by
    // 800 that is 800/768, which gives a width of 1067 and a left margin of 106. With snap the
    // scale drops to a step below: 1.6875 becomes 1 and 0.78 becomes 0.5.
    const struct {
        int stage[2], area[2];
        bool snap;
        double scale;
        platform::PixelRect viewport;
    } cases[] = {
        {{640, 960}, {640, 1136}, false, 1, {0, 88, 640, 960}},
        {{1024, 768}, {2048, 1536}, true, 2, {0, 0, 2048, 1536}},
        {{1024, 768}, {1280, 800}, false, 800.0 / 768, {106, 0, 1067, 800}},
        {{640, 960}, {1080, 1920}, true, 1, {220, 480, 640, 960}},
        {{1024, 768}, {1024, 600}, true, 0.5, {256, 108, 512, 384}},
    };
    for (const auto& test : cases) {
        const auto fit = platform::fitStage(test.stage[0], test.stage[1], test.area[0], test.area[1], test.snap);
        EXPECT_DOUBLE_EQ(fit.scale, test.scale);
        EXPECT_EQ(fit.area, test.viewport) << test.area[0];
    }
}

TEST_F(RuntimeTest, TouchesInAResizedWindowLandOnTheStageAndNotInItsMargins) {
    // Reaches far beyond the stage on all sides, so a press in the margin is missed because of the
    // margin and not for want of something to hit.
    Quad* everywhere = stage.add<Quad>(3000, 3000);
    everywhere->setPosition(-1000, -1000);
    std::vector<Point> presses;
    everywhere->touched.connect(&owner, [&](const Touch& touch) {
        if (touch.began())
            presses.push_back(touch.position);
    });
    machine.window().resize(1000, 384);
    // The stage is shown at half size, 512 pixels wide, with a margin of 244 on the left. So 100
    // lies in the margin, and 294 becomes (294 - 244) / 0.5 = 100, with 20 becoming 40.
    for (const double x : {100, 294}) {
        runtime().handle({Kind::POINTER_DOWN, x, 20});
        runtime().handle({Kind::POINTER_UP, x, 20});
    }
    EXPECT_THAT(presses, testing::ElementsAre(Point{100, 40}));
}

TEST_F(RuntimeTest, TheBackgroundStopsFramesAndClocksButNotTimers) {
    int frames = 0, ticks = 0, trips = 0;
    bool called = false;
    runtime().frame.connect(&owner, [&] { ++frames; });
    runtime().deactivated.connect(&owner, [&] { ++trips; });
    defaultJuggler().delayCall(&owner, 1, [&] { called = true; });
    IntervalTimer* timer = owner.make<IntervalTimer>(1, [&] { ++ticks; });

    runtime().handle({Kind::BACKGROUND});
    // A repeated BACKGROUND must not report deactivated a second time.
    runtime().handle({Kind::BACKGROUND});
    wait(3);
    EXPECT_EQ(std::tuple(frames, ticks, trips, called), std::tuple(0, 3, 1, false));

    runtime().handle({Kind::FOREGROUND});
    timer->destroy();
    wait(1);
    // The delayed call had its whole second still to run, as its juggler stood still in the
    // background. The timer was destroyed first, so its count stays at 3.
    EXPECT_EQ(std::tuple(frames, ticks, called), std::tuple(30, 3, true));
}

TEST_F(RuntimeTest, ChanceCoversItsRangeAndIsTheSameEverywhere) {
    // The generator's published first output.
    EXPECT_EQ(platform::Random(0).bits(), 0xE220A8397B1DCDAF);

    std::set<int> numbers;
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        numbers.insert(randomInt(-1, 2));
        std::string letters = "abc";
        randomShuffle(letters);
        orders.insert(letters);
    }
    // Both ends of the range can be drawn, and three letters have six orders, each of which must
    // turn up.
    EXPECT_EQ(numbers, std::set({-1, 0, 1, 2}));
    EXPECT_EQ(orders.size(), 6u);
}

} // namespace
