#include "engine/animation/tween.h"
#include "engine/display/movie_clip.h"
#include "support/engine_test.h"

#include <stdexcept>
#include <tuple>
#include <utility>

namespace {

class TweenTest : public EngineTest {
protected:
    Tween& tween(double seconds) { return defaultJuggler().tween(&owner, sprite, seconds); }

    Sprite* sprite = stage.add<Sprite>();
    std::string calls;
};

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEndsOnTheExactFrame) {
    const Handle<Tween> move =
        tween(0.2).xTo(70).delay(0.1).onStart([&] { calls += "start "; }).onComplete([&] { calls += "end"; });
    wait(0.1);
    sprite->x = 10;
    EXPECT_EQ(calls, "");

    step(5);
    EXPECT_NEAR(sprite->x, 60, 1e-6);
    step();
    EXPECT_EQ(sprite->x, 70);
    EXPECT_EQ(calls, "start end");
    EXPECT_FALSE(move);
}

TEST_F(TweenTest, RepeatsRunBackAndForthAndCarryTimeOver) {
    tween(1).xTo(100).repeat(4).reverse().onComplete([&] { calls += "end"; });
    defaultJuggler().advanceTime(1.25);
    EXPECT_DOUBLE_EQ(sprite->x, 75);
    defaultJuggler().advanceTime(5);
    EXPECT_EQ(sprite->x, 0);
    EXPECT_EQ(calls, "end");
}

TEST_F(TweenTest, NoLengthEndsAtTheNextAdvanceAndTheLaterOfTwoWins) {
    tween(0).yTo(5).onComplete([&] { calls += "end"; });
    tween(0).repeat(Tween::ENDLESS).onUpdate([&] { calls += "."; });
    tween(1).xTo(100);
    tween(1).xTo(-100);
    EXPECT_EQ(sprite->y, 0);
    step();
    EXPECT_EQ(sprite->y, 5);
    EXPECT_EQ(calls, "end.");
    wait(1);
    EXPECT_EQ(sprite->x, -100);
}

TEST_F(TweenTest, KeepsItsProgressOffTheClockAndEndsWithItsTarget) {
    Tween& move = tween(1).xTo(30).onComplete([&] { calls += "end"; });
    step(10);
    defaultJuggler().remove(&move);
    wait(5);
    defaultJuggler().add(&move);
    defaultJuggler().add(&move);
    step(10);
    EXPECT_NEAR(sprite->x, 20, 1e-6);

    sprite->destroy();
    wait(1);
    EXPECT_EQ(calls, "");
}

TEST_F(TweenTest, AClockMayBePurgedAndRefilledWhileItAdvances) {
    Juggler& clock = defaultJuggler();
    clock.delayCall(&owner, 0, [&] {
        clock.purge();
        clock.delayCall(&owner, 0, [&] { calls += "new"; });
    });
    tween(0).onComplete([&] { calls += "purged"; });
    step();
    EXPECT_EQ(calls, "");
    step();
    EXPECT_EQ(calls, "new");
}

// A step that starts when another ends starts at that moment, also in the middle of a frame, so that a chain of short
// steps takes as long as its steps add up to.
TEST_F(TweenTest, AChainOfStepsEndsOnTime) {
    Juggler& clock = defaultJuggler();
    const auto framesUntil = [&](const std::function<void(Callback)>& chain) {
        bool ended = false;
        chain([&] { ended = true; });
        int frames = 0;
        while (!ended && frames < 1000) {
            step();
            ++frames;
        }
        return frames;
    };
    std::function<void(int, Callback)> tweens = [&](int left, Callback end) {
        tween(0.15).xTo(left).onComplete([&, left, end] { left > 1 ? tweens(left - 1, end) : end(); });
    };
    std::function<void(int, double, Callback)> calls = [&](int left, double seconds, Callback end) {
        clock.delayCall(&owner, seconds, [&, left, seconds, end] { left > 1 ? calls(left - 1, seconds, end) : end(); });
    };
    std::function<void(int, Callback)> mixed = [&](int left, Callback end) {
        clock.delayCall(&owner, 0.05, [&, left, end] {
            tween(0.1).xTo(left).onComplete([&, left, end] { left > 1 ? mixed(left - 1, end) : end(); });
        });
    };

    // 13 × 0.15 s is 1.95 s, which ends in the 59th frame.
    EXPECT_EQ(framesUntil([&](Callback end) { tweens(13, end); }), 59);
    EXPECT_EQ(framesUntil([&](Callback end) { calls(13, 0.15, end); }), 59);
    EXPECT_EQ(framesUntil([&](Callback end) { mixed(13, end); }), 59);
    // Steps shorter than a frame: several in one.
    EXPECT_EQ(framesUntil([&](Callback end) { calls(10, 0.01, end); }), 3);
}

TEST_F(TweenTest, WhatStartsAfterAnEndIsAdvancedByTheRestOfTheFrame) {
    tween(0.05).onComplete([&] { tween(1).xTo(100); });
    step(2);
    // Started at 0.05 s, so at 2/30 s it is 1/60 s in.
    EXPECT_NEAR(sprite->x, 100.0 / 60, 1e-6);

    // What an update starts, or what starts on another clock, begins with the next frame.
    auto* late = stage.add<Sprite>();
    Juggler other;
    Tween& first = tween(0.05).onUpdate([&] {
        if (calls.empty())
            defaultJuggler().tween(&owner, late, 1).yTo(30);
        calls = "started";
    });
    first.onComplete([&] { other.tween(&owner, late, 1).xTo(30); });
    step();
    EXPECT_EQ(late->y, 0);
    step();
    EXPECT_NEAR(late->y, 1, 1e-6);
    other.advanceTime(0.1);
    EXPECT_NEAR(late->x, 3, 1e-6);

    // A call of no length that a completion schedules waits for the next frame, so that one which schedules itself
    // again cannot hold the frame up.
    int polls = 0;
    std::function<void()> poll = [&] {
        if (++polls < 100)
            defaultJuggler().delayCall(&owner, 0, poll);
    };
    tween(0.01).onComplete(poll);
    step(3);
    EXPECT_EQ(polls, 3);
}

// A second clock that advances in the frame tick, after the default clock, as a level's does. What the default clock's
// completion hands to it has had its frame already; what the tick starts before that clock's advance has not.
TEST_F(TweenTest, AHandOverBetweenClocksStartsWhereTheFirstHasGotTo) {
    // After an advance that an error has ended, as it ends a game: no clock may still count as advancing.
    defaultJuggler().delayCall(&owner, 0, [] { throw std::runtime_error("the game ends"); });
    EXPECT_THROW(step(), std::runtime_error);
    const long before = runtime().frameCount();

    Juggler later;
    long handedOverEnds = 0;
    long tickedEnds = 0;
    bool ticked = false;
    runtime().frame.connect(&owner, [&] {
        if (!std::exchange(ticked, true))
            later.delayCall(&owner, 2 * FRAME_TIME, [&] { tickedEnds = runtime().frameCount(); });
        later.advanceTime(FRAME_TIME);
    });
    defaultJuggler().delayCall(&owner, FRAME_TIME, [&] {
        later.delayCall(&owner, 2 * FRAME_TIME, [&] { handedOverEnds = runtime().frameCount(); });
    });
    step(4);
    EXPECT_EQ(std::tuple(handedOverEnds - before, tickedEnds - before), std::tuple(3, 2));
}

TEST_F(TweenTest, RemovalByTargetLeavesOtherTargetsAlone) {
    auto* other = stage.add<Sprite>();
    tween(0.1).xTo(1).onComplete([&] { calls += "removed"; });
    defaultJuggler().tween(&owner, other, 0.1).xTo(1);
    defaultJuggler().removeTweens(sprite);
    wait(1);
    EXPECT_EQ(sprite->x, 0);
    EXPECT_EQ(other->x, 1);
    EXPECT_EQ(calls, "");
}

TEST_F(TweenTest, AClipOnAClockStopsOnItsLastFrameUnlessItLoops) {
    auto* clip = stage.add<MovieClip>(Textures(3), 15);
    clip->completed.connect(&owner, [&] { calls += "pass "; });
    defaultJuggler().add(clip);
    step(8);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->loop = false;
    wait(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(calls, "pass pass ");
}

TEST(EasingTest, MatchesTheStandardCurves) {
    const std::tuple<const char*, double, double> CASES[] = {
        {"linear", 0.3, 0.3},
        {"easeIn", 0.5, 0.125},
        {"easeOut", 0.5, 0.875},
        {"easeInOut", 0.25, 0.0625},
        {"easeInBack", 0.5, -0.0876975},
        {"easeOutBack", 0.5, 1.0876975},
        {"easeOutElastic", 0.5, 1.015625},
        {"easeOutBounce", 0.2, 0.3025},
        {"easeOutBounce", 0.5, 0.765625},
        {"easeOutBounce", 0.8, 0.94},
        {"easeInOutBounce", 0.75, 0.8828125},
    };
    for (const auto& [name, ratio, progress] : CASES)
        EXPECT_NEAR(eased(easeNamed(name).value(), ratio), progress, 1e-6) << name;
    EXPECT_FALSE(easeNamed("wobble"));
}

} // namespace
