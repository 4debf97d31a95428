/*
 * Plays short animations on a skeleton of two armatures and checks bone positions, pixels,
 * completion counts and logged errors. The fixture puts the skeleton and two coloured squares into
 * a store, addRobot builds a component from them and counts its completed signal, and tick moves
 * the world clock that drives it. Ten ticks of 0.03 make up one animation of 0.3 seconds, so the
 * tick counts in the tests fix the pose.
 */
#include "core/animation/ossel_component.h"
#include "engine/assets/asset_manager.h"
#include "engine/textures/shapes.h"
#include "support/engine_test.h"
#include "support/pixels.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// At rest the arm is at (100, 100) and the hand 50 to its right, at (150, 100). Turning the arm by
// 90 degrees takes the hand to (100, 150), by 45 degrees to (135.355, 135.355), since 50 * cos 45
// is 35.355.
constexpr const char* ROBOT = R"(<Skeleton>
  <Armature name="robot">
    <Bone name="hand" parent="arm" x="50"><Image texture="red" pivotX="5" pivotY="5"/><Image texture="blue"/></Bone>
    <Bone name="arm" x="100" y="100"/>
    <Bone name="face" x="300"><Child armature="eye"/></Bone>
    <Animation name="raise" duration="0.3">
      <Track bone="arm"><Key time="0"/><Key time="0.3" rotation="90"/></Track>
    </Animation>
    <Animation name="swap" duration="0.3" fadeIn="0.06">
      <Track bone="hand"><Key time="0" ease="hold"/><Key time="0.3" x="10" display="1"/></Track>
    </Animation>
  </Armature>
  <Armature name="eye">
    <Bone name="lid"/>
    <Animation name="blink" duration="0.3"><Track bone="lid"><Key time="0"/><Key time="0.3" y="30"/></Track></Animation>
  </Armature>
</Skeleton>)";

class OsselComponentTest : public EngineTest {
protected:
    OsselComponentTest() {
        store.addXml("robot", {ROBOT, "robot.xml"});
        store.addTexture("red", roundedRectTexture(10, 10, 0, {.fill = 0xFF0000}));
        store.addTexture("blue", roundedRectTexture(10, 10, 0, {.fill = 0x0000FF}));
    }

    OsselComponent* addRobot(std::string_view animation, OsselComponent::EndAction action = OsselComponent::NONE) {
        auto* robot = stage.add<OsselComponent>(store.getSkeleton("robot"), store, "robot", animation, action);
        robot->completed.connect(&owner, [this] { ++completions; });
        return robot;
    }
    static void tick(int frames) {
        for (int i = 0; i < frames; ++i)
            worldClock().advanceTime(0.03);
    }
    static double handTo(OsselComponent* robot, Point point) {
        return distance(robot->armature().bonePosition("hand"), point);
    }

    AssetManager& store = *owner.make<AssetManager>();
    int completions = 0;
};

TEST_F(OsselComponentTest, EachEndActionReportsAsOftenAsItShould) {
    struct Case {
        OsselComponent::EndAction action;
        int completions;
        bool survives;
    };
    for (const Case& expected : {Case{OsselComponent::NONE, 1, true}, Case{OsselComponent::LOOP, 3, true},
                                 Case{OsselComponent::DESTROY, 1, false}}) {
        completions = 0;
        const Handle<OsselComponent> robot = addRobot("raise", expected.action);
        // Nine ticks are 0.27 seconds, just short of the end; 21 more make 0.9, three rounds of a
        // loop.
        tick(9);
        EXPECT_EQ(completions, 0);
        tick(21);
        EXPECT_EQ(completions, expected.completions);
        EXPECT_EQ(robot != nullptr, expected.survives);
        // The cases share the counter and the world clock, so a looping robot left alive would go
        // on counting into the next one.
        robot.destroy();
    }
}

TEST_F(OsselComponentTest, BonesFollowAForcedDurationWhileHiddenAndUnknownNamesChangeNothing) {
    OsselComponent* robot = addRobot("");
    EXPECT_FALSE(robot->visible);
    robot->play("raise", OsselComponent::NONE, -1, 0.6);
    // An empty name, like the unknown one below, leaves the running animation alone: 0.3 of the
    // forced 0.6 seconds gives 45 degrees, and the rest brings it to 90.
    robot->play("");
    tick(10);
    EXPECT_LT(handTo(robot, {135.355, 135.355}), 0.01);

    robot->gotoAndStop("level_0");
    tick(10);
    EXPECT_LT(handTo(robot, {100, 150}), 0.01);
    EXPECT_EQ(completions, 1);
}

TEST_F(OsselComponentTest, ANewAnimationFadesFromThePoseAndHeldKeysSwitchDisplays) {
    OsselComponent* robot = addRobot("");
    robot->gotoAndStop("raise");
    tick(1);
    robot->play("swap");
    // The arm was stopped at 90 degrees. Swap has no track for it, so it fades to its rest, and
    // 0.03 of the 0.06 seconds is half way, 45 degrees.
    tick(1);
    EXPECT_LT(handTo(robot, {135.355, 135.355}), 0.01);
    tick(8);
    // At 0.27 seconds the held key still shows the red square, from 145 to 155 across. At 0.3 the
    // last key adds 10 to x and picks the blue one, which has no pivot and so covers 160 to 170.
    EXPECT_EQ(colorAt(runtime().screenshot(), 146, 96), 0xFF0000u);
    tick(1);
    const platform::Bitmap screen = runtime().screenshot();
    EXPECT_EQ(colorAt(screen, 146, 96), 0x000000u);
    EXPECT_EQ(colorAt(screen, 168, 108), 0x0000FFu);
}

TEST_F(OsselComponentTest, AnInnerAnimationPlaysOnTheChildArmatureAlone) {
    OsselComponent* robot = addRobot("raise");
    robot->playInnerAnimation("face", "blink", -1, 0.06);
    tick(1);
    EXPECT_NEAR(robot->armature().childArmature("face")->bonePosition("lid").y, 15, 1e-6);
    // The blink of 0.06 seconds is over after this, but its end does not count as the robot's,
    // whose raise is still running.
    tick(2);
    EXPECT_EQ(completions, 0);
}

TEST_F(OsselComponentTest, ABadSkeletonIsReportedAndKeepsNobodyWaiting) {
    for (const auto& [body, complaint] : {
             std::pair{R"(<Bone name="a" parent="b"/><Bone name="b" parent="a"/>)", "its own ancestor"},
             std::pair{R"(<Bone name="a"><Child armature="robot"/></Bone>)", "contains itself"},
             std::pair{R"(<Animation name="raise"><Track bone="leg"/></Animation>)", "unknown bone \"leg\""},
         }) {
        store.addXml("robot", {std::string(R"(<Skeleton><Armature name="robot">)") + body + "</Armature></Skeleton>",
                               "robot.xml"});
        // With DESTROY the robot must go even though its skeleton is bad; one that waited for an
        // end would stay for good.
        const Handle<OsselComponent> robot = addRobot("raise", OsselComponent::DESTROY);
        tick(1);
        EXPECT_FALSE(robot);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(complaint)));
    }
}

} // namespace
