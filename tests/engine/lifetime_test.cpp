/*
 * Destroys objects at awkward moments, inside their own callbacks, while a signal is being emitted
 * or after their children have moved elsewhere, and uses handles to see which are still alive. A
 * destroyed object stays usable until the frame ends, but its handles are empty at once and
 * nothing it had pending may call it again.
 */
#include "core/component.h"
#include "engine/display/image.h"
#include "support/engine_test.h"

namespace {

constexpr Event<void()> PING{"Test.PING"};

// Has one of everything pending, and ends itself at the first thing that happens to it.
class Mayfly : public SpriteComponent {
public:
    // Four routes lead to die: a touch, the app event, the tween's end and the delayed call. The
    // two times let a test choose which comes first.
    Mayfly(int& calls, double tweenTime, double callTime) : m_calls(calls) {
        add<Quad>(100, 100);
        touched.connect(this, [this] { die(); });
        addAppListener(PING, &Mayfly::die);
        tween(defaultJuggler(), this, tweenTime).fadeTo(0).onComplete([this] { die(); });
        delayCall(&Mayfly::die, callTime);
    }

private:
    void awake() override {
        SpriteComponent::awake();
        touchable = true;
    }
    // Goes on using the object after destroying it twice. The tween of no length started here
    // would call die again and raise the count to 2 if a destroyed object could still take on
    // work.
    void die() {
        destroy();
        destroy();
        add<Quad>(1, 1)->x = x;
        tween(defaultJuggler(), this, 0).onComplete([this] { die(); });
        ++m_calls;
    }

    int& m_calls;
};

using LifetimeTest = EngineTest;

TEST_F(LifetimeTest, AnObjectMayDestroyItselfInAnyOfItsCallbacks) {
    struct Case {
        const char* name;
        double tweenTime, callTime;
        Callback trigger;
    };
    for (const Case& test : {Case{"touch", 1, 1,
                                  [&] {
                                      tap({5, 5});
                                  }},
                             Case{"event", 1, 1, [] { appBroadcast(PING); }}, Case{"tween", 0.1, 1, [&] { wait(0.1); }},
                             Case{"call", 1, 0.1, [&] { wait(0.1); }}}) {
        SCOPED_TRACE(test.name);
        int calls = 0;
        const Handle<Mayfly> mayfly = stage.add<Mayfly>(calls, test.tweenTime, test.callTime);
        test.trigger();
        EXPECT_FALSE(mayfly);
        EXPECT_EQ(stage.numChildren(), 0);

        // The event and the two seconds, longer than either time of a case, would set off any
        // listener, tween or call left behind.
        appBroadcast(PING);
        wait(2);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(LifetimeTest, AHandleStaysEmptyWhenItsSlotIsUsedAgain) {
    const Handle<Sprite> first = stage.add<Sprite>();
    first.destroy();
    first->x = 1; // Harmless until the frame ends.
    step();

    const Handle<Sprite> second = stage.add<Sprite>();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_DEATH(first->x = 1, "empty handle");
}

TEST_F(LifetimeTest, AParentTakesOverWhatIsNotKept) {
    // The new parent takes effect over from maker, so it outlives maker, while neverShown goes
    // with it. Being taken off the display does not free takenOff from overlay. The kept mask
    // stays with level: it only loses its parent when overlay goes.
    auto* maker = stage.add<Sprite>();
    auto* overlay = stage.add<Sprite>();
    auto* level = stage.add<Sprite>();
    const Handle<Sprite> effect = overlay->addChild(maker->make<Sprite>());
    const Handle<Sprite> neverShown = maker->make<Sprite>();
    const Handle<Sprite> takenOff = overlay->add<Sprite>();
    const Handle<Sprite> mask = overlay->addChild(level->keep(level->make<Sprite>()));
    takenOff->removeFromParent();

    maker->destroy();
    EXPECT_TRUE(effect && takenOff);
    EXPECT_FALSE(neverShown);

    overlay->destroy();
    EXPECT_FALSE(effect || takenOff);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->parent(), nullptr);

    stage.addChild(mask);
    level->destroy();
    EXPECT_FALSE(mask);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(LifetimeTest, ASignalSkipsSubscribersThatWentDuringIt) {
    Signal<int> signal;
    std::vector<int> heard;
    Object first, second, late;
    // During the first emission this handler destroys a subscriber still to come, removes itself
    // and adds a new one. The destroyed one is skipped and the new one waits for the next
    // emission, so 1 is heard first and then -1, once.
    signal.connect(&first, [&](int value) {
        heard.push_back(value);
        second.destroy();
        signal.disconnect(&first);
        signal.connect(&late, [&] { heard.push_back(-1); });
    });
    signal.connect(&second, [&] { heard.push_back(0); });

    signal.emit(1);
    signal.emit(2);
    EXPECT_THAT(heard, testing::ElementsAre(1, -1));
}

} // namespace
