/*
 * Drives components through a stage, a state machine and delayed calls, and compares a string
 * diary with the expected course of events. Diarist and Screen hold a reference to the fixture's
 * diary and append to it at each hook, so one comparison checks which hooks ran, how often and in
 * what order. The last two tests check plain helper functions without an engine.
 */
#include "core/animation/custom_juggler.h"
#include "core/component.h"
#include "core/pellar_utils.h"
#include "core/state.h"
#include "engine/display/image.h"
#include "support/engine_test.h"

namespace {

// Writes down what happens to it.
class Diarist : public SpriteComponent {
public:
    Diarist(std::string& diary, std::string name) : m_diary(diary), m_name(std::move(name)) {}

    using SpriteComponent::delayCall;
    using SpriteComponent::delayCallCustomJuggler;
    using SpriteComponent::killDelayCall;
    using SpriteComponent::killDelayCallCustomJuggler;
    using SpriteComponent::replaceDelayCall;
    void write(const std::string& text) { m_diary += text; }

private:
    // Tests that are not about waking pass an empty name, so that this leaves no trace in their
    // diary.
    void awake() override {
        SpriteComponent::awake();
        write(m_name);
    }
    void onMouseRollOver(Point) override { write(" over"); }
    void onMouseMove(Point) override { write(" move"); }
    void onMouseRollOut(Point) override { write(" out"); }

    std::string& m_diary;
    std::string m_name;
};

class Screen : public State {
public:
    explicit Screen(std::string& diary) : m_diary(diary) { m_diary += "made "; }

private:
    void enter() override { m_diary += "entered "; }
    void onDestroy() override { m_diary += "left "; }

    std::string& m_diary;
};

class ComponentTest : public EngineTest {
protected:
    std::string diary;
};

TEST_F(ComponentTest, AwakesOnceParentFirstAndUntouchable) {
    auto* parent = owner.make<Diarist>(diary, "p");
    parent->add<Diarist>(diary, "c");
    EXPECT_EQ(diary, "");

    stage.addChild(parent);
    // Off the stage and on again: a second awake would make the diary "pcpc".
    parent->removeFromParent();
    stage.addChild(parent);
    EXPECT_EQ(diary, "pc");
    EXPECT_FALSE(parent->touchable);
}

TEST_F(ComponentTest, RollOversFollowATouch) {
    auto* button = stage.add<Diarist>(diary, "");
    button->add<Quad>(10, 10);
    button->touchable = true;
    button->toggleRollOvers(true);
    stage.pointerDown({1, 1});
    stage.pointerMove({2, 2});
    stage.pointerUp({2, 2});
    button->toggleRollOvers(false);
    tap({1, 1});
    EXPECT_EQ(diary, " over move out");
}

TEST_F(ComponentTest, CutRenderKeepsAComponentOnTheListOnlyStrictlyInsideTheRectangle) {
    auto* parent = stage.add<Sprite>();
    auto* item = parent->add<Diarist>(diary, "");
    const auto* other = parent->add<Quad>(1, 1);
    item->setPosition(10, 10);
    using events::SpriteComponent::CHECK_CUT_RENDER;
    appBroadcast(CHECK_CUT_RENDER, 0, 0, 5, 5);
    EXPECT_EQ(item->parent(), parent) << "not switched on yet";

    item->setCutRender(true);
    appBroadcast(CHECK_CUT_RENDER, 0, 0, 10, 20);
    EXPECT_EQ(item->parent(), nullptr) << "an edge through its place counts as outside";
    EXPECT_FALSE(item->destroyed());
    // Without a parent the item still hears the broadcast and comes back. It lands after the quad,
    // although it was added before it.
    appBroadcast(CHECK_CUT_RENDER, 0, 0, 11, 11);
    ASSERT_EQ(item->parent(), parent);
    EXPECT_EQ(parent->getChildIndex(item), parent->getChildIndex(other) + 1) << "back on top";

    item->setCutRender(false);
    appBroadcast(CHECK_CUT_RENDER, 20, 20, 30, 30);
    EXPECT_EQ(item->parent(), parent);
}

TEST_F(ComponentTest, TheOldStateIsGoneBeforeTheNewOneIsMade) {
    auto* machine = owner.make<StateMachine>(&stage);
    const auto screen = [&](Object& maker) { return maker.make<Screen>(diary); };
    machine->setState(screen);
    machine->setState(screen);
    EXPECT_EQ(diary, "made entered left made entered ");
    EXPECT_THAT(stage.children(), testing::ElementsAre(machine->currentState()));
    // The diary dies before the base fixture does. A Screen living on until then would write "left
    // " into a dead string.
    machine->clearState();
}

TEST_F(ComponentTest, KeyedCallsReplaceOnlyOnTheDefaultClock) {
    CustomJuggler level;
    constexpr auto WRITE = &Diarist::write;
    Diarist& a = *stage.add<Diarist>(diary, "");
    Diarist& b = *stage.add<Diarist>(diary, "");
    const auto onLevel = [&](const char* text) { a.delayCallCustomJuggler(level, WRITE, 1, text); };
    // Each case schedules calls and names what they write. On the default clock a's "3" pushes out
    // its own "1" but not b's "2", giving "23". A call put on level also drops the waiting default
    // one, while two on level both run. Killing on level reaches just the latest of them, and
    // killDelayCall makes the component forget it, so that the kill after it finds nothing and "1"
    // still runs. The paused case comes last, since nothing resumes level.
    const std::pair<Callback, const char*> CASES[] = {
        {[&] { a.delayCall(WRITE, 1, "1"), b.delayCall(WRITE, 1, "2"), a.delayCall(WRITE, 1, "3"); }, "23"},
        {[&] { a.delayCall(WRITE, 1, "1"), onLevel("2"); }, "2"},
        {[&] { onLevel("1"), onLevel("2"); }, "12"},
        {[&] { onLevel("1"), a.replaceDelayCall(level, WRITE, 1, "2"); }, "2"},
        {[&] { onLevel("1"), onLevel("2"), a.killDelayCallCustomJuggler(level, WRITE); }, "1"},
        {[&] { onLevel("1"), a.killDelayCall(WRITE), a.killDelayCallCustomJuggler(level, WRITE); }, "1"},
        {[&] { onLevel("1"), b.delayCall(WRITE, 1, "2"), keyed_calls::killAllDelayCalls(); }, "1"},
        {[&] { onLevel("1"), level.pause(); }, ""},
    };
    for (const auto& [schedule, expected] : CASES) {
        diary.clear();
        schedule();
        wait(1);
        level.advanceTime(1);
        EXPECT_EQ(diary, expected);
    }
}

TEST(PellarUtilsTest, ClampsIntoTheLimitsOrToTheMinimumAboveTheMaximum) {
    EXPECT_EQ(PellarUtils::clamp(5, 10, 0), 10);
    EXPECT_EQ(PellarUtils::clamp(7), 7);
    // With no limits given, the lower one is the smallest 32-bit integer, so -3e9 stops at
    // -2147483648.
    EXPECT_EQ(PellarUtils::clamp(-3e9), -2147483648.0);
    EXPECT_EQ(PellarUtils::clamp(3, 0, 2), 2);
}

TEST(PellarUtilsTest, HashesWithMd5) {
    EXPECT_EQ(PellarUtils::generateHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
