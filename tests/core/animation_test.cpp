/*
 * Exercises animation playback, walking along a path and tween stacks in time that the tests
 * advance with step() and wait(). The walker's hooks and the callbacks made by note() write into
 * one diary, so a single comparison checks both what happened and in which order. Where a test has
 * several parts, std::exchange reads the diary and empties it for the next.
 */
#include "core/animation/moving_animated_component.h"
#include "core/animation/tween_stack.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace {

// Walks a square clockwise from its top left, a second a side, with ten frames an animation.
class Walker : public MovingAnimatedComponent {
public:
    // Each direction gets its own "walk" and "wave", eight clips in all, and the suffix becomes
    // part of the name, as in "wave_n". Since y grows downwards, the way from point 3 to point 0
    // leads north.
    explicit Walker(std::string& diary) : m_diary(diary) {
        for (const auto& [suffix, degrees] : {std::pair{"_e", 0}, {"_n", 90}, {"_w", 180}, {"_s", 270}}) {
            addDirection(suffix, degrees);
            for (const char* id : {"walk", "wave"})
                addDirectionalAnimation(id, make<MovieClip>(Textures(10), 15), suffix);
        }
        setupPathPoints(4);
        for (int index = 0; const Point point : {Point{0, 0}, {100, 0}, {100, 100}, {0, 100}})
            addPathPoint(index++, point);
        setDirection("_e");
    }

    using MovingAnimatedComponent::m_velocity;
    using MovingAnimatedComponent::moveToPosition;
    using MovingAnimatedComponent::setDirectionBasedOnAngle;
    using MovingAnimatedComponent::setPosition;
    using MovingAnimatedComponent::setSimpleTargetPosition;
    using MovingAnimatedComponent::setTargetPosition;

private:
    // Reaching point 1 eastwards writes "1_e " with a space after it, while "stop" has none; the
    // expected texts depend on this.
    void onPositionChange() override { m_diary += std::to_string(currentPosition()) + direction() + " "; }
    void onStop() override { m_diary += "stop"; }

    std::string& m_diary;
};

class AnimationTest : public EngineTest {
protected:
    Callback note(const char* text) {
        return [this, text] { diary += text; };
    }

    // Declared before walker, so that the string exists by the time the walker is given a
    // reference to it.
    std::string diary;
    Walker& walker = *stage.add<Walker>(diary);
};

TEST_F(AnimationTest, EachFrameShowsForItsFullTime) {
    walker.setAnimation("wave", {.onComplete = note("done")});
    // Each frame lasts two steps: 0 and 1 show frame 0, and 18 and 19 show frame 9. Once finished,
    // the clip reports 10, one past its last frame.
    for (int frame = 0; frame < 20; ++frame, step())
        ASSERT_EQ(walker.currentFrame(), frame / 2);
    EXPECT_EQ(walker.currentFrame(), 10);
    EXPECT_EQ(diary, "done");
}

TEST_F(AnimationTest, TheShownAnimationIsOnlyPlayedAgainOnPurpose) {
    // Never heard, because the next call replaces this animation before it ends.
    walker.setAnimation("walk", {.onComplete = note("replaced")});
    walker.setAnimation("wave");
    wait(1);
    walker.setAnimation("wave", {.onComplete = note("ignored")});
    wait(1);
    // With a range the shown animation does play again, here backwards from frame 9 to 8.
    walker.setAnimation("wave", {.range = FrameRange{9, 8}, .onComplete = note("range ")});
    step(2);
    EXPECT_EQ(walker.currentFrame(), 8);
    walker.restartAnimation("wave", {.onComplete = note("again ")});
    wait(1);
    // The nearest direction to 100 degrees is north at 90. The north clip plays with the callback
    // of the one it replaces, which gives the second "again ".
    walker.setDirectionBasedOnAngle(100);
    wait(1);
    EXPECT_EQ(diary, "range again again ");
    EXPECT_EQ(walker.currentAnimation(), "wave_n");
}

TEST_F(AnimationTest, ALoopSurvivesBeingRetimedTwiceInAPass) {
    walker.setAnimation("walk", looping());
    step(8);
    walker.setTimeScale(3);
    // Only the last scale counts. Eight steps led to frame 4, and at scale 2 a frame lasts four
    // steps, so 23 more steps give five whole frames and end on 9.
    walker.setTimeScale(2);
    step(23);
    EXPECT_EQ(walker.currentFrame(), 9);
    // One step completes the loop, 40 make a whole round of ten frames and 20 lead to frame 5.
    step(1 + 40 + 20);
    EXPECT_EQ(walker.currentFrame(), 5);
}

TEST_F(AnimationTest, UnknownStatesAndFramesAreReportedAndHarmless) {
    walker.addState("idle", note("idle"));
    walker.setState("idle");
    // The state is already set, so its callback does not run again.
    walker.setState("idle");
    walker.setState("fly");
    walker.setAnimationFrame("walk", 11);
    EXPECT_EQ(diary, "idle");
    EXPECT_EQ(walker.currentState(), "idle");
    EXPECT_EQ(walker.currentFrame(), 0);
    EXPECT_EQ(takeErrors().size(), 2u);
}

TEST_F(AnimationTest, WalksRoundThePathFacingItsWay) {
    walker.setPosition(3);
    EXPECT_EQ(walker.position(), (Point{0, 100}));
    walker.setTargetPosition(3);
    EXPECT_FALSE(walker.isMoving());

    walker.setTargetPosition(0);
    wait(0.5);
    // The goal is moved while the walker is on its way, and it passes point 0 without stopping.
    walker.setTargetPosition(1);
    wait(1.5);
    EXPECT_EQ(std::exchange(diary, ""), "0_n 1_e stop");

    // The walker already stands on point 1. Where setTargetPosition() would stay put, this call
    // leads it once round the whole path.
    walker.setSimpleTargetPosition(1);
    wait(9);
    EXPECT_EQ(std::exchange(diary, ""), "2_s 3_w 0_n 1_e stop");

    walker.m_velocity = 100;
    walker.moveToPosition({300, 10});
    wait(2);
    EXPECT_EQ(diary, "stop");
    EXPECT_EQ(walker.position(), (Point{300, 10}));
    EXPECT_EQ(walker.direction(), "_e");
    // A free move leaves the path index as it was and reports no new position, only the stop.
    EXPECT_EQ(walker.currentPosition(), 1);
}

TEST_F(AnimationTest, AStackPlaysInTurnAndStopsWhenPurged) {
    auto* stack = owner.make<TweenStack>();
    stack->append(&walker, 0.2).xTo(10).onComplete(note("1"));
    stack->append(&walker, 0.2).xTo(20).delay(0.1).onComplete(note("2"));
    // The delay counts too: 0.2 + 0.1 + 0.2 seconds.
    EXPECT_DOUBLE_EQ(stack->totalTime(), 0.5);
    stack->animate();
    stack->onComplete = note("!");
    wait(0.3);
    EXPECT_EQ(walker.x, 10);
    EXPECT_DOUBLE_EQ(stack->totalTime(), 0.5);
    wait(0.2);
    EXPECT_EQ(diary, "12!");
    EXPECT_DOUBLE_EQ(stack->totalTime(), 0.5);

    stack->purge();
    EXPECT_DOUBLE_EQ(stack->totalTime(), 0);
    // The stack is purged from within its own first callback, so neither the second tween nor the
    // stack's onComplete is heard.
    stack->append(&walker, 0.1).onComplete([&] { stack->purge(); });
    stack->append(&walker, 0.1).onComplete(note("3"));
    stack->onComplete = note("?");
    stack->animate();
    wait(1);
    EXPECT_EQ(diary, "12!");
}

} // namespace

TEST_F(AnimationTest, TellsItsMovesOnItselfAfterItsHooks) {
    std::vector<std::string> told;
    walker.moveEvent.connect(&owner, [&](std::string_view event) {
        const std::string name(event.substr(event.find("EVENT_")));
        // A run of EVENT_MOVING is noted once. Text in the diary means that a hook ran before this
        // event, and taking it out ties it to this event alone.
        if (told.empty() || told.back() != name || name != "EVENT_MOVING")
            told.push_back(diary.empty() ? name : name + " after " + std::exchange(diary, ""));
    });
    walker.setTargetPosition(1);
    wait(1.5);
    EXPECT_THAT(told, testing::ElementsAre("EVENT_START_MOVE", "EVENT_MOVING", "EVENT_POSITION_CHANGE after 1_e ",
                                           "EVENT_STOP_MOVE after stop"));

    told.clear();
    walker.m_velocity = 100;
    walker.moveToPosition({100, 200});
    wait(2);
    EXPECT_THAT(told, testing::ElementsAre("EVENT_START_MOVE", "EVENT_MOVING", "EVENT_STOP_MOVE after stop"));
}
