/*
 * Runs coroutine scripts that wait for tweens, pauses, signals, other scripts and the end of an
 * object, and write each step they reach into a diary. A script runs under an owner: when it
 * finishes it calls its callback and its handle empties, and when its owner goes it stops where it
 * stands and calls nothing.
 */
#include "engine/animation/script.h"
#include "support/engine_test.h"

namespace {

class AnimationScriptTest : public EngineTest {
protected:
    Script inner() {
        co_await Pause{defaultJuggler(), 1};
        diary += "paused ";
        co_await bell;
        diary += "rang ";
    }

    Script scene() {
        const Handle<Tween> early = defaultJuggler().tween(&owner, sprite, 0.1).yTo(1);
        co_await defaultJuggler().tween(&owner, sprite, 1).xTo(10);
        diary += "moved ";
        // This tween ended long before, during the one-second move, so waiting for it must go
        // straight on.
        co_await early;
        co_await inner();
        co_await gone(sprite);
        diary += "gone ";
    }

    Script endItsOwner(Object& self) {
        self.destroy();
        diary += "destroyed ";
        // The code runs on after the owner is destroyed, but only to the next wait, from which it
        // must not return even though there is no object left to wait for.
        co_await gone(nullptr);
        diary += "undead ";
    }

    Sprite* sprite = stage.add<Sprite>();
    Signal<> bell;
    std::string diary;
};

TEST_F(AnimationScriptTest, WaitsForEachThingInTurn) {
    const Handle<Object> running = scene().run(owner, [&] { diary += "end"; });
    // Nobody waits for the bell yet, and a signal is not remembered, so this ring must not count
    // later.
    bell.emit();
    wait(1);
    EXPECT_EQ(diary, "moved ");
    wait(5);
    bell.emit();
    bell.emit();
    wait(1);
    EXPECT_EQ(diary, "moved paused rang ");

    sprite->destroy();
    step();
    EXPECT_EQ(diary, "moved paused rang gone end");
    EXPECT_FALSE(running);
}

TEST_F(AnimationScriptTest, EndsWithItsOwnerWhereverItStands) {
    // These moments fall in the move, in the pause of the inner script and in its wait for the
    // bell.
    for (const double seconds : {0.5, 1.5, 2.5}) {
        Object* actor = owner.make<Object>();
        scene().run(*actor, [&] { diary += "end"; });
        wait(seconds);
        actor->destroy();
        diary.clear();
        wait(3);
        bell.emit();
        EXPECT_EQ(diary, "");
    }

    Object* actor = owner.make<Object>();
    endItsOwner(*actor).run(*actor, [&] { diary += "end"; });
    wait(1);
    EXPECT_EQ(diary, "destroyed ");
}

} // namespace
