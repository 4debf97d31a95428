/*
 * Plays Jungle Book levels in a running game and checks what each chapter's mechanic does on the
 * path and in the garden. Most tests enter a chapter with hand-picked path items, garden elements
 * and level arguments, drive it with rolls, shots, spent moves and full meters, then compare
 * totals such as collected and struck. State is read back by broadcast or by looking for drawn
 * figures, so a level has to be entered before the fixture's helpers are used, and counting has to
 * begin before the action that is counted. One test parses chase arguments without a game, and the
 * last two read the data the game ships with.
 */
#include "bonus/bonus_character.h"
#include "engine/assets/asset_manager.h"
#include "engine/xml/xml_mapper.h"
#include "events/bonus.h"
#include "events/counters.h"
#include "models/books.h"
#include "models/config/qvr_config.h"
#include "playtest/sight.h"
#include "services/level.h"
#include "services/xml_manager.h"
#include "stories/jungle_book/characters/looks.h"
#include "stories/jungle_book/cues.h"
#include "stories/jungle_book/mechanics/chase.h"
#include "stories/jungle_book/sides.h"
#include "support/story_test.h"

namespace {

using events::ChapterState::TRIGGER_BOARD_EVENT;
using jungle_book::borderPoint;

// The helpers that drive and query the level are static so that lambdas without captures can call
// them. The table of endings further down depends on this, because it stores plain function
// pointers.
class JungleBookTest : public StoryTest {
protected:
    JungleBookTest() : StoryTest("ChapterJungleBook") {}

    static void roll(int steps) { appBroadcast(events::BorderCharacter::ADD_TARGET_POSITION, steps); }
    // No answer counts as not stopped, so a wait on this goes on until somebody reports standing
    // still.
    static bool stopped() { return appBroadcast(events::BorderCharacter::IS_STOPPED).valueOr(false); }
    static int walker() { return *scenery::walkerSlot(); }
    static int runner() { return *appBroadcast(events::Buck::GET_BUCK_CURRENT).value(); }
    // Slots from the walker forward to the runner on the ring of 40. Adding 40 first keeps the
    // remainder from going negative: with the walker on 39 and the runner on 1 it gives (1 - 39 +
    // 40) % 40 = 2.
    static int gap() { return (runner() - walker() + 40) % 40; }
    static bool boulderOn(int slot) {
        return appBroadcast(events::BorderManager::GET_TRIGGER, slot).value() == S::BUCK_BOULDER;
    }
    // Positions are compared exactly, so a figure between two slots stands on neither. The tests
    // use this to tell a halt before a slot from the step onto it.
    static bool somebodyOn(int slot) {
        return playtest::findShown([=](const DisplayObject& object) {
            return dynamic_cast<const BorderCharacter*>(&object) && object.position() == borderPoint(slot);
        });
    }

    static void spendMoves(int count) {
        for (int i = 0; i < count; ++i)
            appBroadcast(events::MoveCounter::DECREMENT_MOVE);
    }

    // Counts the event from now on.
    template <class E>
    void count(const E& event) {
        // All counted events share this one number, so a test that counts a second event has to be
        // done with the first.
        counted = 0;
        listener->addAppListener(event, [this] { ++counted; });
    }

    int counted = 0;
};

TEST_F(JungleBookTest, AFullMeterBringsEachChaptersItemsAgainAndAgain) {
    const std::string_view TYPES[] = {S::PEBBLES, S::PAWPAWS, S::JUNGLE_BIRD, S::MEAT, S::UNLIT_TORCHE_JUNGLE,
                                      S::KNIFE};
    int chapter = 0;
    for (const std::string_view type : TYPES) {
        SCOPED_TRACE(type);
        enter(++chapter, {{1, type}, {2, type}, {3, type}});
        // Nothing is collected on the way to slot 2, because the items named for slots 1 to 3 are
        // not on the path until the meter is full.
        walkTo(2);
        EXPECT_EQ(collected, 0);
        cue(TRIGGER_BOARD_EVENT);
        EXPECT_EQ(collected, 1) << "the one that lands under the walker";
        walkTo(4);
        EXPECT_EQ(collected, 2);
        cue(TRIGGER_BOARD_EVENT);
        // From slot 4 back to slot 4 is a whole lap. It passes slots 1, 2 and 3, which all hold an
        // item again, so the total goes from 2 to 2 + 3 = 5.
        walkTo(4);
        EXPECT_EQ(collected, 5);
    }
}

TEST_F(JungleBookTest, TheTigerRoarsIntoTheCaveOnlyInTheFourthLevel) {
    for (const int level : {1, 4}) {
        SCOPED_TRACE(level);
        start().loginAsGuest();
        // The ids are the chapter digit followed by the level, here ChapterJungleBook11 and
        // ChapterJungleBook14.
        game->enterLevel("ChapterJungleBook1" + std::to_string(level));
        int shakes = 0;
        Handle<Actor<>> ears = owner.make<Actor<>>();
        ears->addAppListener(events::ChapterState::SHAKE_SCREEN2, [&](std::optional<int>) { ++shakes; });
        cue(TRIGGER_BOARD_EVENT, 1);
        // The listener refers to this round's local counter, so it has to go before the round
        // ends.
        ears.destroy();
        // The comparison turns into 1 or 0, so level 4 must shake exactly once and level 1 not at
        // all.
        EXPECT_EQ(shakes, level == 4);
    }
}

TEST_F(JungleBookTest, AGardenElementSendsItsOwnPartnerOntoThePathOnce) {
    const struct {
        int chapter;
        Placed element;
        Placed partner;
    } CASES[] = {{1, {1, S::DEER_SKULL, "2"}, {2, S::BONE_PILE}},
                 {3, {1, S::JUNGLE_EGG, "2"}, {2, S::JUNGLE_SNAKE, "1"}},
                 {5, {1, S::WOLF_RECUIT, "0,2"}, {2, S::WOLF_RECUIT, "0"}},
                 {6, {1, S::JUNGLE_PIG, "0,2"}, {2, S::JUNGLE_PIG, "0"}}};
    for (const auto& [chapter, inGarden, partner] : CASES) {
        SCOPED_TRACE(inGarden.type);
        // Slot 3 gets a second item of the partner's type. If the shot sent out every item of that
        // type instead of the one its argument names, the total would be 2.
        enter(chapter, {partner, {3, partner.type, partner.args}}, {inGarden});
        shoot(1);
        walkTo(4);
        cue(TRIGGER_BOARD_EVENT);
        // After the full meter the element still refuses to act, and the second lap adds nothing:
        // both totals stay at 1.
        EXPECT_FALSE(element(1).doAction());
        walkTo(4);
        EXPECT_EQ(struck, 1);
        EXPECT_EQ(collected, 1);
    }
}

TEST_F(JungleBookTest, BagheeraSwipesAFallenMonkeyWhichOnlyThenMayReturn) {
    enter(2, {{2, S::JUNGLE_MONKEY}}, {{1, S::JUNGLE_MONKEY, "2"}});
    shoot(1);
    cue(TRIGGER_BOARD_EVENT);
    // The full meter does not bring the monkey back to the garden while it still lies on the path.
    EXPECT_FALSE(element(1).active());

    roll(2);
    // The monkey on slot 2 is counted while he still stands on slot 1. The swipe comes first, then
    // the last step of the roll.
    game->waitUntil("the swipe", [&] { return collected == 1; });
    game->wait(0.3);
    EXPECT_TRUE(somebodyOn(1)) << "he halts before the monkey";
    game->waitUntil("the end of his step", stopped);
    EXPECT_TRUE(somebodyOn(2));
    // Being swiped does not bring it back either; that takes the next full meter, after which the
    // same shot and walk bring both totals to 2.
    EXPECT_FALSE(element(1).active());

    cue(TRIGGER_BOARD_EVENT);
    shoot(1);
    walkTo(2);
    EXPECT_EQ(struck, 2);
    EXPECT_EQ(collected, 2);
}

TEST_F(JungleBookTest, TheCongaLineStaysJustAheadOfBaloo) {
    const std::pair<std::string, int> CASES[] = {
        {"monkeyConga", 5}, {"monkeyConga,1", 1}, {"monkeyConga,8", 8}, {"monkeyConga,monkey", 0}};
    for (const auto& [arguments, monkeys] : CASES) {
        SCOPED_TRACE(arguments);
        enter(2, {}, {}, arguments);
        // Standing on 37 makes the line run over the end of the ring: five monkeys then stand on
        // 38, 39, 0, 1 and 2.
        walkTo(37);
        // Slot 0 ahead is the walker himself, hence "at most" rather than "less than". Going
        // through all 40 slots also shows that nobody stands behind him or beyond the end of the
        // line.
        for (int ahead = 0; ahead < 40; ++ahead)
            EXPECT_EQ(somebodyOn((37 + ahead) % 40), ahead <= monkeys) << ahead << " slots ahead";
    }
}

// How far below its point the lowest drawn row of a figure's first frame facing down lies: its feet and their shadow.
double lowestRow(const std::string& prefix, Point pivot) {
    const Rect drawn = Level::assets().getTextures(prefix).at(0).placement();
    return drawn.y + drawn.height - pivot.y;
}
double lowestRow(const WalkerAnimation& animation) {
    // Directions run from 0 to 7, with the even ones straight and the odd ones diagonal.
    constexpr int DOWN = 6;
    return lowestRow(animation.prefixFor(DOWN), animation.pivotFor(DOWN));
}

TEST_F(JungleBookTest, TheMonkeysOfThePathStandWhereTheWalkerWalksAndThoseOfTheGardenAtTheFootOfTheirCell) {
    // How much lower than the walker's walk the line and the garden's monkeys stand; those below the board stand lower
    // on tablets, so that their heads clear it.
    const std::tuple<const char*, double, double> CASES[] = {{"phone", 0, 18}, {"tablet", 2, 25}};
    for (const auto& [device, line, garden] : CASES) {
        SCOPED_TRACE(device);
        // The device has to be chosen before the level is entered, and the figures are measured
        // after that, since their frames come from the level's assets.
        options.device = device;
        enter(2, {}, {}, "monkey");
        const WalkerLook walker = jungle_book::looks::Monkey();
        const WalkerLook conga = jungle_book::looks::CongaMonkey(1);
        const double walking = lowestRow(walker.animations[1]);
        EXPECT_EQ(lowestRow(walker.animations[0]), walking);
        EXPECT_EQ(lowestRow(conga.animations[0]), walking + line);
        EXPECT_EQ(lowestRow(conga.animations[1]), walking + line);
        // A monkey of the line facing a diagonal has a run of its own, and stands as the one facing the side before.
        for (const WalkerAnimation& animation : conga.animations)
            for (int diagonal = 1; diagonal < 8; diagonal += 2) {
                EXPECT_EQ(animation.prefixFor(diagonal).back(), '_');
                // A prefix ends in its direction and an underscore, so for diagonal 3 the last two
                // characters are "3_".
                EXPECT_EQ(animation.prefixFor(diagonal).at(animation.prefixFor(diagonal).size() - 2), '0' + diagonal);
                // The side before is one number lower: 1 is held against 0, 3 against 2, 5 against
                // 4 and 7 against 6.
                EXPECT_EQ(lowestRow(animation.prefixFor(diagonal), animation.pivotFor(diagonal)),
                          lowestRow(animation.prefixFor(diagonal - 1), animation.pivotFor(diagonal - 1)))
                    << animation.prefixFor(diagonal);
            }
        // The garden's pivots cover the four straight directions alone, so direction 6 has index
        // 3.
        EXPECT_EQ(lowestRow("b05ch02_monkey_idle_6_", jungle_book::MONKEY_IDLE_PIVOTS[3]), walking + garden);
        // Its first frame is two rows higher than the idle one: 16 below the walker's row on
        // phones and 23 on tablets.
        EXPECT_EQ(lowestRow("b05ch02_monkey_appear_6_", jungle_book::MONKEY_APPEAR_PIVOTS[3]), walking + garden - 2)
            << "it swings back in to where it stands";
    }
}

// How far below its parent's point the lowest drawn row of the frame that a clip shows lies.
double lowestRow(const MovieClip& clip) {
    const Rect drawn = clip.frameTexture(clip.currentFrame()).placement();
    return clip.y + drawn.y + drawn.height - clip.pivotY;
}

TEST_F(JungleBookTest, AGardenMonkeyBelowTheBoardFallsFromWhereItDancesOntoThePathsPoint) {
    for (const char* device : {"phone", "tablet"}) {
        SCOPED_TRACE(device);
        options.device = device;
        enter(2, {{35, S::JUNGLE_MONKEY}}, {{28, S::JUNGLE_MONKEY, "35"}});
        auto& monkey = dynamic_cast<MultiAnimatedComponent&>(element(28).body());
        MovieClip& dance = *monkey.currentFrameReel();
        // The dance may be on any frame by now; going back to the first gives a fixed row to
        // compare the fall with.
        dance.setCurrentFrame(0);
        const double dancing = lowestRow(dance);
        element(28).doAction();
        MovieClip& fall = *monkey.currentFrameReel();
        // The action must have changed clips, or the next comparison would measure the dance
        // against itself.
        ASSERT_NE(&fall, &dance);
        EXPECT_EQ(lowestRow(fall) - dancing, 4) << "its first frame";
        game->wait(3);
        // The fall clip starts with an offset that takes it from the dancing place to the path;
        // that offset has to be used up by the time it lies there.
        EXPECT_EQ(fall.y, 0) << "it lies on the path as the path's monkey does";
    }
}

TEST_F(JungleBookTest, AFallingMonkeysHitClipKeepsStepWithItsFallAndComesToItsLastFrameAsItLands) {
    enter(2, {{35, S::JUNGLE_MONKEY}}, {{28, S::JUNGLE_MONKEY, "35"}});
    auto& monkey = dynamic_cast<MultiAnimatedComponent&>(element(28).body());
    // Taken before the action, because progress is measured from the place where the monkey hung.
    const Point from = monkey.position();
    element(28).doAction();
    const MovieClip& fall = *monkey.currentFrameReel();
    // Its own frames, and the copy of the last one that every added animation gets.
    const int frames = fall.numFrames() - 1;
    // With two frames the expected frame would be 0 all the way to the landing, and the check of
    // its step would prove nothing.
    ASSERT_GT(frames, 2);
    const double way = distance(from, borderPoint(35));
    std::vector<int> mismatches;
    int lastFrameShown = 0;
    while (monkey.visible) {
        const double progress = distance(from, monkey.position()) / way;
        // The expected frame grows with the share of the way covered. With 5 frames, half the way
        // gives floor(4 * 0.5) = 2, and frame 4 is due only at the full distance. The tiny
        // addition keeps a product that rounding left just under a whole number from dropping a
        // frame.
        if (fall.currentFrame() != static_cast<int>(std::floor((frames - 1) * progress + 1e-9)))
            mismatches.push_back(fall.currentFrame());
        lastFrameShown += fall.currentFrame() == frames - 1;
        game->step();
    }
    EXPECT_THAT(mismatches, testing::IsEmpty());
    // The last frame is never on while the monkey is visible; the clip reaches it in the step that
    // hides the monkey.
    EXPECT_EQ(lastFrameShown, 0);
    EXPECT_EQ(fall.currentFrame(), frames - 1);
}

// A lead of 0 and a boulder that leaves at once are the level's own choice; a lead off the path is not.
TEST(BuckChaseTest, ArgumentsThatMakeNoSenseLeaveTheDefaults) {
    // Lead and life are judged apart: "40,5" falls back to a lead of 20 but keeps the life of 5.
    // On a path of 40 slots a lead from 0 to 39 stands, and a fraction is cut off, so 39.9 gives
    // 39. The name may follow other arguments but has to match whole, so "chaseBucks" leaves both
    // defaults.
    const std::tuple<const char*, int, double> CASES[] = {{"chaseBuck,15,5", 15, 5},     {"chaseBuck,15", 15, 1},
                                                          {"chaseBuck", 20, 1},          {"x,chaseBuck,9,2.5", 9, 2.5},
                                                          {"chaseBuck,far,ever", 20, 1}, {"chaseBuck,40,5", 20, 5},
                                                          {"chaseBuck,-3,-1", 20, -1},   {"chaseBuck,0,0", 0, 0},
                                                          {"chaseBuck,39.9", 39, 1},     {"chaseBucks,9,9", 20, 1}};
    for (const auto& [arguments, lead, life] : CASES) {
        const auto chase = jungle_book::BuckChase::parse(arguments, 40);
        EXPECT_EQ(chase.lead, lead) << arguments;
        EXPECT_EQ(chase.boulderLife, life) << arguments;
    }
}

TEST_F(JungleBookTest, AkelaCatchesTheBuckOnlyWhenABoulderTripsHim) {
    // A lead of 2 keeps the two close together, and the life of 60 lets the boulder lie until the
    // buck, on slot 1 when it is shot, has run round to slot 18.
    enter(4, {}, {{15, S::BUCK_BOULDER, "18"}}, "chaseBuck,2,60");
    game->waitUntil("a lap without dice", [] { return walker() == 39; });
    EXPECT_EQ(collected, 0);
    EXPECT_EQ(gap(), 2) << "the two keep the same pace";

    count(events::Buck::BUCK_RESET_COMPLETE);
    shoot(15, 0);
    game->waitUntil("the buck to get away again", [&] { return counted == 1; });
    // Akela sets off on his next step in the frame that the buck ends his last, whichever of them moves first.
    game->wait(1 / 30.0);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(gap(), 2);
    // The stumble clears the boulder long before its life is over, so the next lap past slot 18
    // brings no second catch.
    EXPECT_FALSE(boulderOn(18));
    game->waitUntil("the chase to go on", [] { return walker() == 30; });
    EXPECT_EQ(collected, 1);
}

// He starts on Akela's own slot and gets no lead after a catch: the chase must still go on.
TEST_F(JungleBookTest, WithALeadOfNoSlotsTheBuckStillGetsAwayAfterEachCatch) {
    enter(4, {}, {}, "chaseBuck,0");
    std::vector<std::string> catchesEndIn;
    listener->addAppListener(events::Buck::BUCK_RESET, [&] {
        catchesEndIn.push_back(appBroadcast(events::BorderCharacter::GET_CHARACTER).orNull()->currentAnimation());
    });
    // Catches may already have happened while the level was being entered, so the three are
    // counted from here.
    const int before = collected;
    game->waitUntil("three more catches", [&] { return collected == before + 3; });
    // Without this, a chase that asked for no reset at all would pass the loop below unchecked.
    ASSERT_FALSE(catchesEndIn.empty());
    for (const std::string& animation : catchesEndIn)
        EXPECT_TRUE(animation.starts_with(jungle_book::looks::AKELA_ANIMATION_LEAP)) << animation << ": Akela's leap";
}

// Data files may send any notice: one that comes before the catch has asked for its reset does not end the wait.
TEST_F(JungleBookTest, OnlyTheGetawayThatTheCatchAskedForLetsAkelaWalkOn) {
    enter(4, {}, {{15, S::BUCK_BOULDER, "18"}}, "chaseBuck,2,60");
    game->waitUntil("a lap without dice", [] { return walker() == 39; });
    count(events::Buck::BUCK_RESET);
    // Sends the completion as soon as the catch begins, before any reset was asked for. The catch
    // must ignore it and still send its own request.
    listener->addAppListener(events::Akela::BEGIN_CATCH, [] { appBroadcast(events::Buck::BUCK_RESET_COMPLETE); });
    shoot(15, 0);
    game->waitUntil("the catch to ask for a reset", [&] { return counted == 1; });
    EXPECT_EQ(collected, 1);
}

TEST_F(JungleBookTest, TheChaseLetsTheLevelEndHoweverPlayEnds) {
    const std::pair<const char*, void (*)()> ENDINGS[] = {
        {"the moves run out", [] { spendMoves(*appBroadcast(events::MoveCounter::GET_MOVES).value()); }},
        {"the main objective is reached", [] {
             // The test's objectives all count these.
             const int target = appBroadcast(events::ObjectiveManager::GET_MAIN_OBJECTIVE).orNull()->value;
             for (int i = 0; i < target; ++i)
                 appBroadcast(events::ObjectiveManager::KILL_MOUSE);
         }}};
    for (const auto& [ending, endPlay] : ENDINGS) {
        SCOPED_TRACE(ending);
        // The chase moves on without dice, so the level is not at rest when play ends. The check
        // after the wait makes sure of that.
        enter(4, {}, {}, "chaseBuck,15,5");
        game->wait(8);
        ASSERT_FALSE(stopped());
        // Counting starts before play ends, so that a summary shown at once is not missed.
        count(events::ChapterState::SHOW_SUMMARY);
        endPlay();
        game->waitUntil("the summary", [&] { return counted > 0; });
    }
}

TEST_F(JungleBookTest, ABoulderLiesForItsLifeSpanAndReturnsWithTheNextMeter) {
    enter(6, {}, {{1, S::BUCK_BOULDER, "2"}}, "chaseShereKhan");
    walkTo(2);
    EXPECT_FALSE(element(1).doAction()) << "it would fall on the walker";
    walkTo(3);
    shoot(1);
    cue(TRIGGER_BOARD_EVENT, 7);
    EXPECT_TRUE(boulderOn(2));
    game->wait(2);
    // The end of its life takes the boulder off the path but does not put it back in the garden.
    // The meter filled while it lay there is not saved up for it; the next one brings it back.
    EXPECT_FALSE(boulderOn(2));
    EXPECT_FALSE(element(1).active());
    cue(TRIGGER_BOARD_EVENT);
    EXPECT_TRUE(element(1).active());
    // The action refused while the walker stood below is not counted as a strike.
    EXPECT_EQ(struck, 1);
}

TEST_F(JungleBookTest, ShereKhanGetsUpFromAStandingStumbleAndLosesAStepToEach) {
    enter(6, {}, {{12, S::BUCK_BOULDER, "15"}, {15, S::BUCK_BOULDER, "18"}}, "chaseShereKhan");
    shoot(12);
    EXPECT_FALSE(boulderOn(15));
    shoot(15, 1);
    walkTo(6);
    game->wait(3);
    // With the walker on 6 a gap of 14 means slot 20, so he has got past both boulder slots, 15
    // and 18.
    EXPECT_EQ(gap(), 14);
}

TEST_F(JungleBookTest, EachFullMeterScaresOneOfTheThreeWolves) {
    enter(5, {}, {}, "protectAkela");
    count(events::ObjectiveManager::BORDER_STEPS);
    spendMoves(1);
    EXPECT_FALSE(stopped());
    game->waitUntil("the pack to stand", stopped);
    // Each wolf reports its own steps, so one move gives three. With one wolf scared off, the next
    // move adds two, which makes 5.
    EXPECT_EQ(counted, 3);

    cue(TRIGGER_BOARD_EVENT);
    spendMoves(1);
    game->waitUntil("the pack to stand", stopped);
    EXPECT_EQ(counted, 5);
    for (int i = 0; i < 3; ++i)
        cue(TRIGGER_BOARD_EVENT);
    // Four meters were filled in all, but there are three wolves, so the last one scares nobody.
    EXPECT_EQ(collected, 3);
    EXPECT_FALSE(playtest::findShown<BorderCharacter>());
}

// The level may not round up while a scared wolf still walks the steps it had, nor while a catch plays, even once
// every wolf has been scared off.
TEST_F(JungleBookTest, TheLevelWaitsForScaredWolvesStepsAndForTheCatch) {
    enter(5, {}, {}, "protectAkela");
    count(events::ObjectiveManager::BORDER_STEPS);
    spendMoves(3);
    game->wait(0.1);
    for (int i = 0; i < 3; ++i)
        cue(TRIGGER_BOARD_EVENT, 0);
    EXPECT_FALSE(stopped());
    game->waitUntil("the scared pack to walk its steps", stopped);
    // All three were scared soon after setting off, yet each still walks its three steps: 3 * 3 =
    // 9.
    EXPECT_EQ(counted, 9);

    enter(5, {}, {}, "protectAkela");
    bool caught = false;
    listener->addAppListener(events::ProtectAkelaMechanic::CATCH_AKELA, [&] { caught = true; });
    // Extra moves keep the level from running out of them before the wolves reach the last slot.
    appBroadcast(events::MoveCounter::ADD_MOVES, 40);
    spendMoves(30);
    game->waitUntil("the catch", [&] { return caught; });
    for (int i = 0; i < 3; ++i)
        cue(TRIGGER_BOARD_EVENT, 0);
    EXPECT_FALSE(stopped());
    game->wait(0.2);
    EXPECT_FALSE(stopped());
    game->wait(0.1);
    EXPECT_TRUE(stopped());
}

// From the last slot they leap at Akela. Steps they were given before still take them on, unseen; moves made while
// they stand there give them none.
TEST_F(JungleBookTest, TheWolvesLeapAtAkelaAndWalkOnlyTheStepsTheyHadBefore) {
    struct Case {
        int before;
        int whileThere;
        int steps;
    };
    for (const Case& each : {Case{34, 0, 34}, Case{30, 4, 30}}) {
        SCOPED_TRACE(each.before);
        enter(5, {}, {}, "protectAkela");
        appBroadcast(events::MoveCounter::ADD_MOVES, 40);
        count(events::ObjectiveManager::BORDER_STEPS);
        bool caught = false;
        listener->addAppListener(events::ProtectAkelaMechanic::CATCH_AKELA, [&] { caught = true; });

        spendMoves(each.before);
        game->waitUntil("the catch", [&] { return caught; });
        spendMoves(each.whileThere);
        game->waitUntil("the pack to rest", stopped);
        game->wait(5);
        // Three wolves make 102 steps in the first case and 90 in the second, where the 4 later
        // moves add nothing. The wait before this would let late steps show up.
        EXPECT_EQ(counted, 3 * each.steps);
        EXPECT_FALSE(playtest::findShown<BorderCharacter>());
    }
}

TEST_F(JungleBookTest, ShotsDriveTheBuffaloPastCornersAndOnlyItsLapsCount) {
    enter(6, {}, {{29, S::CATTLE, "", 100}}, "mowgli");
    count(events::ObjectiveManager::BORDER_ROUND);
    walkTo(0);
    // Mowgli's own lap is not counted as a round.
    EXPECT_EQ(counted, 0);

    // A shot scores before it counts.
    game->recordEvents();
    shoot(29, 0.2);
    std::vector<std::string> hit;
    for (const std::string& line : game->takeEvents())
        for (std::string_view name : {"ScoreBar_ADD_SCORE", "ObjectiveManager_pickup_garden_item"})
            if (line.find(name) != std::string::npos)
                hit.emplace_back(name);
    // Exactly one of each is expected, in this order. Recording starts right before the shot so
    // that earlier notices do not mix in.
    EXPECT_THAT(hit, testing::ElementsAre("ScoreBar_ADD_SCORE", "ObjectiveManager_pickup_garden_item"));
    // While it runs it cannot be driven again.
    EXPECT_FALSE(element(29).doAction());
    EXPECT_FALSE(stopped());
    game->waitUntil("the buffalo to stand", stopped);
    EXPECT_EQ(counted, 1);
    shoot(1);
    EXPECT_TRUE(element(4).active());
    // The buffalo was placed at 29 and is the one garden element given here, so a strike at 1
    // shows that its run has moved it.
    EXPECT_EQ(struck, 2);
}

TEST_F(JungleBookTest, WithoutABuffaloTheLevelWaitsForMowgli) {
    enter(6, {}, {}, "mowgli");
    EXPECT_TRUE(stopped());
    roll(3);
    game->wait(0.2);
    EXPECT_FALSE(stopped());
}

TEST_F(JungleBookTest, PowerupCharactersBlastThreeRowsExceptBalooWhoTakesColumns) {
    for (int chapter = 1; chapter <= 6; ++chapter) {
        SCOPED_TRACE(chapter);
        enter(chapter, {});
        Cells expected;
        // Three lines of seven cells around the target at 3, 3: the fixed coordinate goes from 2
        // to 4 and the free one from 0 to 6, which makes 21 cells. Chapter 2 swaps the two.
        for (int along = 0; along < 7; ++along)
            for (int across = 2; across <= 4; ++across)
                expected.insert(chapter == 2 ? std::pair{across, along} : std::pair{along, across});
        EXPECT_EQ(playPowerupCharacter(3, 3), expected);
    }
}

// The mongoose is the cobra's neighbour in the boss's group, not his child, so he is found just behind him.
TEST_F(JungleBookTest, TheMongooseStandsHisOwnWidthBesideTheCobraAndAnswersTheEnding) {
    constexpr double WIDTH = 200;
    constexpr double LUNGE = 100;
    for (const char* ending : {BonusCharacter::WIN, BonusCharacter::LOSE}) {
        SCOPED_TRACE(ending);
        start().enterLevel("ChapterJungleBook35");
        appBroadcast(events::ChapterState::ACTIVE_SCRUMBLE);
        game->waitUntil("the bonus game", [] { return bool(appBroadcast(events::Bonus::CHECK_READY)); });
        const Handle<BonusCharacter> boss = playtest::findShown<BonusCharacter>();
        ASSERT_TRUE(boss);
        DisplayObjectContainer& group = *boss->parent();
        const Handle<MultiAnimatedComponent> rikki =
            dynamic_cast<MultiAnimatedComponent*>(group.getChildAt(group.getChildIndex(boss.get()) - 1));
        // The cast gives null if the neighbour is of another type, and the test has to stop there.
        ASSERT_TRUE(rikki);
        EXPECT_EQ(rikki->width(), WIDTH);
        EXPECT_EQ(rikki->position(), (boss->position() + Point{WIDTH, 0}));
        EXPECT_EQ(rikki->currentAnimation(), "idle");

        appBroadcast(events::BonusCharacter::SET_STATE, BonusCharacter::HIT);
        EXPECT_EQ(rikki->currentAnimation(), "hit");
        game->waitUntil("the cobra's hit to end", [&] { return boss->currentState() == BonusCharacter::IDLE; });
        // Both have to be idle again before their places are noted, so that the moves measured
        // below belong to the ending alone.
        game->waitUntil("the mongoose's hit to end", [&] { return rikki->currentAnimation() == "idle"; });

        const Point cobra = boss->position();
        const Point mongoose = rikki->position();
        appBroadcast(events::BonusCharacter::SET_STATE, ending);
        game->wait(1);
        // The one who strikes moves 100 to the left and the other stays where he is: the mongoose
        // on a win, the cobra on a loss, after which the cobra has also faded out.
        if (ending == BonusCharacter::WIN) {
            EXPECT_EQ(rikki->currentAnimation(), "win");
            EXPECT_EQ(rikki->position(), (mongoose - Point{LUNGE, 0}));
            EXPECT_EQ(boss->position(), cobra);
        } else {
            EXPECT_EQ(rikki->currentAnimation(), "lose");
            EXPECT_EQ(rikki->position(), mongoose);
            EXPECT_EQ(boss->position(), (cobra - Point{LUNGE, 0}));
            EXPECT_EQ(boss->alpha, 0);
        }
    }
}

TEST_F(JungleBookTest, TheShippedShelfLeavesTheBookOutAndThePlaytestsLockItAfterPan) {
    start();
    // Reads the shipped file directly, because the running game's configuration already has the
    // book on its shelf.
    const QVRConfig shipped = readXml<QVRConfig>(Game::xmlManager().getXml("config"));
    EXPECT_EQ(shipped.products.find(books::BOOK_JUNGLE_BOOK), nullptr);

    const std::vector<ProductItem>& shelf = Game::config().products.elements;
    // The last two entries are looked at below, so there have to be at least two.
    ASSERT_GE(shelf.size(), 2U);
    EXPECT_EQ(shelf.back().id, books::BOOK_JUNGLE_BOOK);
    EXPECT_TRUE(shelf.back().locked);
    EXPECT_EQ(shelf.end()[-2].id, books::BOOK_PAN);
}

// What the code of a mechanic takes for granted of the levels that use it.
TEST_F(JungleBookTest, TheShippedLevelsGiveEachMechanicWhatItNeeds) {
    constexpr int GARDEN_SIDE = 8;
    start();
    int monkeys = 0;
    int herds = 0;
    for (int chapter = 1; chapter <= 6; ++chapter) {
        // Levels are numbered without gaps, and the first id without definitions ends the chapter.
        for (int level = 1;; ++level) {
            const std::string id = "ChapterJungleBook" + std::to_string(chapter) + std::to_string(level);
            const LevelDefinitions* file = Game::saveManager().getLevelDefinitions(id);
            if (!file)
                break;
            SCOPED_TRACE(id);
            const std::vector<Slot>& garden = file->spacePoints.gardenSpace.slot;
            for (const Slot& slot : garden) {
                if (slot.type != S::JUNGLE_MONKEY)
                    continue;
                // Its fall is drawn in four directions only, straight out of each side.
                ++monkeys;
                EXPECT_NE(slot.id % GARDEN_SIDE, 0);
                // A garden side has 8 slots and a path side 10, so each side passed adds 2 to the
                // shift of 1. Garden slot 28 is on side 28 / 8 = 3 and falls to 28 + 1 + 6 = 35;
                // slot 1 falls to 2.
                EXPECT_EQ(slot.intArg(0), slot.id + 1 + 2 * (slot.id / GARDEN_SIDE)) << "garden slot " << slot.id;
            }
            if (strings::split(file->chapterLevel.chapterArgs) != std::vector<std::string>{"mowgli"})
                continue;
            // A single buffalo answers whether the level may end; with more, nobody would wait for them.
            ++herds;
            EXPECT_EQ(std::ranges::count(garden, std::string(S::CATTLE), &Slot::type), 1);
            EXPECT_TRUE(std::ranges::all_of(
                garden, [](const Slot& slot) { return slot.type == S::CATTLE || slot.type == S::EMPTY; }));
        }
    }
    // Both totals guard against a search that finds no such levels and so checks nothing.
    EXPECT_GT(monkeys, 0);
    EXPECT_EQ(herds, 1);
}

} // namespace
