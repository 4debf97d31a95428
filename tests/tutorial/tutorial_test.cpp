/*
 * Plays the tutorials and storyboards of the whole game as a player would, and checks what they
 * show, record and leave behind. A test logs in, goes to a level with visit(), and lets a pupil
 * wait for each request and follow it, or meddles in between with drags, taps, pauses and trips to
 * the background. Results are read from the saved progress, from counted events and from the
 * objects on screen. An expected error must be fetched with takeErrors() before the test ends, or
 * the closing of the game fails it.
 */
#include "board/play/board.h"
#include "engine/display/image.h"
#include "engine/runtime.h"
#include "engine/text/text_field.h"
#include "events/chapter_state.h"
#include "events/gem_manager.h"
#include "events/interface_events.h"
#include "events/objective_manager.h"
#include "events/tutorial_manager.h"
#include "hud/storyboard/storyboard.h"
#include "models/powerups.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/level_sight.h"
#include "playtest/bot/monkey.h"
#include "playtest/sight.h"
#include "powerups/in_game_powerups.h"
#include "services/game.h"
#include "services/online/flurry_manager.h"
#include "services/save/save_manager.h"
#include "summary/pause/pause_menu.h"
#include "support/game_test.h"
#include "tutorial/show/speech_bubble.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/tutorial_state.h"
#include "ui/effects/fx_arrow_tutorial.h"
#include "ui/stage/go_animation.h"
#include "ui/text/phrase.h"

namespace {

using playtest::centerOf;
using playtest::findShown;
using testing::ElementsAre;
using testing::HasSubstr;

// A level id is its chapter's id and the level's number: this is level 1 of "ChapterWonderland1".
constexpr const char* MOVE_LEVEL = "ChapterWonderland11";
constexpr const char* FABLE_FURY_LEVEL = "ChapterWonderland42";

// On a phone the panels stand one above the other from the top of the stage to the bottom, and the prompt's letters
// lie on the last, inside the stage.
void expectPanelsFillingTheStage(const Sprite& storyboard) {
    // An assertion that fails in here ends only this helper, and the calling test goes on.
    const TextField* prompt = nullptr;
    std::vector<Rect> panels;
    for (const DisplayObject* child : storyboard.children()) {
        if (const auto* text = dynamic_cast<const TextField*>(child))
            prompt = text;
        else if (const auto* picture = dynamic_cast<const Image*>(child))
            panels.push_back(picture->stageBounds());
    }
    ASSERT_TRUE(prompt);
    // Must hold before the panels are indexed below.
    ASSERT_EQ(panels.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panels[i].y, i * Constants::GameHeight() / 3) << i;
        EXPECT_EQ(panels[i].width, Constants::GameWidth()) << i;
        EXPECT_EQ(panels[i].height, Constants::GameHeight() / 3) << i;
    }
    // The text's bounds are in its own coordinates, so they are carried to the stage's before they
    // are compared with the panels.
    const Rect letters = prompt->stageTransform().apply(prompt->textBounds());
    EXPECT_GE(letters.y, panels[2].y);
    EXPECT_LE(letters.bottom(), Constants::GameHeight());
    EXPECT_GE(letters.x, 0);
    EXPECT_LE(letters.right(), Constants::GameWidth());
}

class TutorialTest : public GameTest {
protected:
    void startAsGuest() { start().loginAsGuest(); }

    // Past the loading screen, and without the storyboard.
    void visit(const std::string& levelId) {
        // Storyboards are recorded by chapter, so the last character is cut off:
        // "ChapterWonderland42" marks "ChapterWonderland4". This works for level numbers of one
        // digit only. The mark must be set before the level opens, or the storyboard would play
        // first.
        progress().toggleStoryboard(levelId.substr(0, levelId.size() - 1));
        game->openLevel(levelId);
        pupil().followNext();
    }

    template <class E>
    void count(const E& event, int& times) {
        // Adds to a counter of the caller's own, from now on. It hides GameTest::count, which
        // hands out a counter instead.
        Broadcaster::addAppListener(event, &owner, [&times] { ++times; });
    }

    // Takes the whole way out, through the notice of the lost life, and returns once the book is
    // on screen. The level must be one that can be paused.
    void quitByPauseMenu() {
        game->back();
        game->tapText(phrase("quitRound"));
        game->waitForText(phrase("youloseaLife"));
        game->wait(5);
        game->tapText(phrase("continue"));
        game->waitUntil("the book", [] { return Game::shownScreen() == Screens::book(); });
    }

    playtest::Pupil pupil() { return playtest::Pupil(*game); }
    void waitForPlay() { game->waitUntil("play", playtest::boardTakesMoves); }
    static TutorialManager& tutorials() { return TutorialManager::instance(); }
    static SaveProgress& progress() { return *Game::saveManager().saveProgress(); }
    // What the save holds at this moment, with one that a lesson has lent included.
    static int fableFuries() { return progress().powerups.getPowerupQuantity(Powerups::POWERUP_IG_B); }

    int moves = 0;
};

// The lesson asks first for the swap of 5,4 with 4,4 and then for that of 2,1 with 2,0. Any other
// touch must leave the count of moves as it was.
TEST_F(TutorialTest, OnlyTheShownSwapAdvancesAndLeavingEarlyRecordsNothing) {
    startAsGuest();
    count(events::ObjectiveManager::MOVES, moves);
    visit(MOVE_LEVEL);
    pupil().waitForRequest();

    // Three wrong tries: the swap of a later step, a plain tap, and the right gem dragged the
    // wrong way.
    game->drag(centerOf({2, 1}), centerOf({2, 0})); // The next step's.
    game->tap(Constants::center());
    game->drag(centerOf({5, 4}), centerOf({6, 4}));
    game->wait(2);
    EXPECT_EQ(moves, 0);
    game->drag(centerOf({5, 4}), centerOf({4, 4}));
    pupil().waitForRequest();
    EXPECT_EQ(moves, 1);

    // The first tap picks the gem and the second drops it, so the third only picks the gem on 2,0,
    // and no swap is made.
    for (const Cell cell : {Cell{2, 1}, Cell{2, 1}, Cell{2, 0}})
        game->tap(centerOf(cell));
    game->wait(1);
    EXPECT_EQ(moves, 1) << "the second tap lets the gem go";
    // With 2,0 still picked, this tap completes the pair. A swap made by taps counts as a drag
    // does, and may begin at either end.
    game->tap(centerOf({2, 1}));
    game->wait(1);
    EXPECT_EQ(moves, 2);

    // The lesson has not come to its end, so leaving now must not mark it as completed.
    quitByPauseMenu();
    EXPECT_FALSE(tutorials().isCompleted(TutorialManager::MOVE_TUTORIAL));
}

// The board plays the swap while the bubble leaves, and only a settled board brings the next step.
TEST_F(TutorialTest, TheBubbleIsLeavingAsTheShownSwapIsMade) {
    startAsGuest();
    visit(MOVE_LEVEL);
    pupil().waitForRequest();
    // Stays empty if the event is never sent, which is thus told apart from a bubble that is not
    // moving.
    std::optional<bool> leaving;
    // The listener runs in the middle of the swap; by the time drag() returns, that moment is
    // past. A tween on the bubble shows that it is on its way out.
    Broadcaster::addAppListener(events::GemManager::DIRECT_MOVE_GEM, &owner,
                                [&leaving] { leaving = defaultJuggler().containsTweens(findShown<SpeechBubble>()); });
    game->drag(centerOf({5, 4}), centerOf({4, 4}));
    ASSERT_TRUE(leaving);
    EXPECT_TRUE(*leaving);
}

// The save lists finished tutorials by number, "0" for MOVE_TUTORIAL. If the numbers shifted, an
// existing save would mark other lessons as done.
TEST_F(TutorialTest, EachTutorialKeepsItsCompletionNumber) {
    startAsGuest();
    const auto ids = TutorialManager::saveIds();
    EXPECT_EQ(ids.size(), 13U);
    EXPECT_EQ(ids.at(std::string(TutorialManager::MOVE_TUTORIAL)), 0);
    EXPECT_EQ(ids.at(std::string(TutorialManager::PURCHASE_POWERUP)), 11);
}

// The two slots must arrive as two strings in one list, not as a single text or as two arguments.
TEST_F(TutorialTest, TheGardenHearsItsSlotsAsAList) {
    startAsGuest();
    std::vector<std::string> slots;
    Broadcaster::addAppListener(events::ChapterState::SHOW_GARDEN_ITEMS, &owner,
                                [&slots](const std::vector<std::string>& heard) { slots = heard; });
    visit("ChapterWonderland22");
    pupil().waitForRequest();
    EXPECT_THAT(slots, ElementsAre("4", "20"));
}

// The power-up's button lies under the lesson; only a touch that begins on its place counts.
TEST_F(TutorialTest, ATouchStepTakesOnlyATouchThatBeginsOnItsArea) {
    // Each round starts the game anew, since the device is an option read at the start, and the
    // button has another place on a phone.
    for (const char* device : {"tablet", "phone"}) {
        SCOPED_TRACE(device);
        options.device = device;
        startAsGuest();
        visit(FABLE_FURY_LEVEL);
        pupil().waitForRequest();
        const TutorialState& lesson = *tutorials().currentState();
        const Rect expected = Constants::isPhone() ? Rect{406, 0, 60, 60} : Rect{785, 12, 60, 60};
        // Counts the quads that lie exactly on the button, so that it can tell both that the area
        // is there and that it has gone.
        const auto areas = [&lesson, expected] {
            return std::ranges::count_if(lesson.children(), [expected](const DisplayObject* child) {
                return dynamic_cast<const Quad*>(child) && child->stageBounds() == expected;
            });
        };
        ASSERT_EQ(areas(), 1);
        // The last child is drawn over its siblings and is the first to be touched, so nothing in
        // the lesson can cover the area.
        EXPECT_EQ(lesson.children().back()->stageBounds(), expected) << "above all else";
        EXPECT_EQ(lesson.children().back()->name, "touchProgressionHit");

        // Ends on the area but begins 200 below it: on a tablet from 815,242 to 815,42. The step
        // must still be waiting afterwards.
        game->drag(expected.center() + Point{0, 200}, expected.center());
        game->wait(1);
        EXPECT_EQ(areas(), 1);
        EXPECT_TRUE(lesson.awaitedTap());
        game->tap(expected.center());
        // `areas` reads the lesson through a reference, so the wait is short enough for the lesson
        // to be still there.
        game->wait(0.2);
        EXPECT_EQ(areas(), 0);
    }
}

// A data file may put a picture of its own beside the lesson.
TEST_F(TutorialTest, APushedPictureGoesOnTopOfTheTutorialsLayer) {
    startAsGuest();
    visit(MOVE_LEVEL);
    pupil().waitForRequest();
    auto* picture = owner.make<Quad>(10, 10);
    appBroadcast(events::TutorialManager::PUSH_CHILD, picture);
    // The lesson itself stands on the layer, so its parent is the layer on which the picture must
    // land, as the last child and thus on top.
    const DisplayObjectContainer* layer = tutorials().currentState()->parent();
    ASSERT_TRUE(layer);
    EXPECT_EQ(picture->parent(), layer);
    EXPECT_EQ(layer->children().back(), picture);
}

// Follows each lesson on the real board and asks the rules of the game about every scripted swap
// it reaches, just before it is made.
TEST_F(TutorialTest, EveryScriptedSwapIsOneThatThePlayerCouldMake) {
    for (const char* level : {"11", "12", "13", "14", "15", "21", "22", "23"}) {
        SCOPED_TRACE(level);
        startAsGuest();
        visit(std::string("ChapterWonderland") + level);
        pupil().waitForRequest();
        // A copy, as the lesson may be gone before the loop has ended.
        const std::vector<TutorialStep> steps = tutorials().currentState()->definition().steps;
        for (const TutorialStep& step : steps) {
            // The check ends at the first step that is not played automatically; the steps after
            // it are not looked at.
            if (!step.autoPlay)
                break;
            // Every swap changes the board, so the layout may be read only when the step's own
            // request is up.
            pupil().waitForRequest();
            const Progression event = Progression::parse(step.progressionEvent);
            if (event.kind == Progression::SWAP) {
                // The event holds two cells, column before line: "SWAP,6,0,7,0" would give 6,0 and
                // 7,0.
                const Move move{event.cells()[0], event.cells()[1]};
                EXPECT_NE(checkSwap(playtest::runningBoard()->layout(), move), SwapKind::REFUSED) << step.index;
            }
            pupil().followNext();
        }
        waitForPlay();
    }
}

// Play is held back by the banner, and a pause at that moment must hold it back too, without
// losing it.
TEST_F(TutorialTest, APauseDuringTheGoBannerStartsPlayAtTheResume) {
    startAsGuest();
    visit(MOVE_LEVEL);
    // The lesson has three steps, and the banner follows the last.
    for (int step = 0; step < 3; ++step)
        pupil().followNext();
    game->waitUntil("the banner", [] { return findShown<GoAnimation>(); });
    int starts = 0;
    // Counted only from here, with the banner already up, so what is counted is the start of play.
    count(events::GemManager::ENABLE_TABLE, starts);
    game->back();
    game->wait(5);
    EXPECT_EQ(starts, 0);

    // The second press of back closes the menu that the first one opened.
    game->back();
    waitForPlay();
    EXPECT_TRUE(tutorials().isCompleted(TutorialManager::MOVE_TUTORIAL));
    tutorials().begin(); // Without a state: logged, and harmless.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Beginning tutorial failed.")));
}

// The lesson lends one power-up on top of those the player owns. The loan must be returned if
// unused, must not be made twice, and must not end up in the save.
TEST_F(TutorialTest, ThePowerupIsLentOnceAndTheTutorialLeavesWithItsLevel) {
    startAsGuest();
    progress().powerups.setPowerupQuantity(Powerups::POWERUP_IG_B, 2);
    visit(FABLE_FURY_LEVEL);
    pupil().waitForRequest();
    // Two owned and one lent.
    EXPECT_EQ(fableFuries(), 3);
    // The system may end an app while it is in the background, so the loan is taken back on the
    // way there and made again on the return: 3, 2, 3.
    game->background();
    EXPECT_EQ(fableFuries(), 2);
    game->foreground();
    EXPECT_EQ(fableFuries(), 3);

    visit(FABLE_FURY_LEVEL);
    EXPECT_EQ(fableFuries(), 2) << "an unused loan is taken back";
    // Spends the loan. From here on, neither leaving nor returning may change the 2 that the
    // player owns.
    pupil().followNext();
    game->background();
    game->foreground();
    game->back();
    EXPECT_EQ(fableFuries(), 2) << "a spent one is not made again";

    pupil().waitForRequest();
    quitByPauseMenu();
    // The button and the arrow were put up for the lesson and must leave with the level.
    EXPECT_FALSE(findShown<InGamePowerup>());
    EXPECT_FALSE(findShown<FxArrowTutorial>());
    EXPECT_EQ(fableFuries(), 2);
}

TEST_F(TutorialTest, ClosingTheAppTakesTheLoanBack) {
    startAsGuest();
    visit(FABLE_FURY_LEVEL);
    pupil().waitForRequest();
    // None owned and one lent.
    ASSERT_EQ(fableFuries(), 1);
    // Gives the game its chance to save, which a mere restart does not. Without this the next
    // start could not show whether the loan had been saved.
    runtime().quit();

    // Runs on the same storage folder, and so reads what the quitting game wrote.
    startAsGuest();
    EXPECT_EQ(fableFuries(), 0);
}

TEST_F(TutorialTest, ARestartFromThePauseMenuBeginsTheLessonAfresh) {
    startAsGuest();
    for (const char* level : {MOVE_LEVEL, FABLE_FURY_LEVEL}) {
        SCOPED_TRACE(level);
        // The popup would teach a first bomb, were no other lesson under way.
        progress().powerups.setPowerupQuantity(Powerups::POWERUP_BOMB, 1);
        // Read anew in each round, as the round before has cost a life.
        const int lives = Game::saveManager().life();
        visit(level);
        // One step is done before the restart, so a lesson that merely went on would begin with
        // its second text.
        pupil().followNext();
        pupil().waitForRequest();
        // Copied, because the restart does away with the state that holds it.
        const TutorialDefinition lesson = tutorials().currentState()->definition();

        game->back();
        game->tapText(phrase("restartRound"));
        game->wait(2);
        game->tapText(phrase("play"));
        game->wait(5);
        game->tapText(phrase("continue"));
        pupil().followNext();

        // Waiting for each text in turn proves that the lesson runs from its first step again, in
        // full.
        for (const TutorialStep& step : lesson.steps) {
            game->waitForText(phrase(step.text));
            pupil().followNext();
        }
        waitForPlay();
        EXPECT_TRUE(tutorials().isCompleted(lesson.id));
        // The restart costs one life, and the second run of the lesson costs none.
        EXPECT_EQ(Game::saveManager().life(), lives - 1);
        EXPECT_EQ(fableFuries(), 0);
    }
}

// Each case spoils one thing in the lesson's data. The fault must give exactly one error, and the
// level must come to play without a single step being followed.
TEST_F(TutorialTest, AFaultyTutorialIsLoggedAndItsLevelStaysPlayable) {
    // Part of the expected message, and the change that brings it about. Cells run from 0 to 6
    // both ways, so 7,0 and 5,9 are off the board.
    const std::pair<const char*, void (*)(TutorialDefinition&)> cases[] = {
        {"Unknown class", [](TutorialDefinition& bad) { bad.stateDefinition = "states.Nonsense"; }},
        {"[TutorialState] Unsupported progression event swapfor tutorial TutorialManager.MOVE_TUTORIAL step 1. This "
         "will cause the game to become stuck on this tutorial.",
         [](TutorialDefinition& bad) { bad.steps[1].progressionEvent = "swap"; }},
        {"[TutorialState] Unsupported progression event GEMfor tutorial TutorialManager.MOVE_TUTORIAL step 1.",
         [](TutorialDefinition& bad) { bad.steps[1].progressionEvent = "GEM,1,1"; }},
        {"[TutorialState] Cannot set up a swap progress event with 1,1. Missing gem coordinates.",
         [](TutorialDefinition& bad) { bad.steps[1].progressionEvent = "SWAP,1,1"; }},
        {"off the board", [](TutorialDefinition& bad) { bad.steps[1].progressionEvent = "SWAP,6,0,7,0"; }},
        {"off the board", [](TutorialDefinition& bad) { bad.steps[0].specialActionArgs = "5,9,LEFT"; }},
        {"seven by seven", [](TutorialDefinition& bad) { bad.rows.pop_back(); }},
    };
    startAsGuest();
    // A reference to the manager's own definition, so a change made here is what the next visit
    // finds.
    TutorialDefinition& tutorial = *tutorials().definition(TutorialManager::MOVE_TUTORIAL);
    const TutorialDefinition sound = tutorial;
    for (const auto& [message, spoil] : cases) {
        // The assignment undoes the case before and hands on the definition itself, so only one
        // fault is present at a time.
        spoil(tutorial = sound);
        visit(MOVE_LEVEL);
        waitForPlay();
        // Fetching the errors also clears them, so the next case starts with an empty log.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(TutorialTest, CallsWithoutALessonAreLoggedAndTheLevelStillPausesAndResumes) {
    startAsGuest();
    tutorials().begin();
    // The callbacks are the level's own part in pausing and resuming. Each must run although there
    // is no lesson to pause, or the level would be stuck.
    int levelCalls = 0;
    tutorials().gamePaused([&levelCalls] { ++levelCalls; });
    tutorials().gameUnpaused([&levelCalls] { ++levelCalls; });
    EXPECT_EQ(levelCalls, 2);
    // One error for each call, in the order of the calls.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("[TutorialManager] Beginning tutorial failed."),
                                          HasSubstr("[TutorialManager] Pause tutorial failed."),
                                          HasSubstr("[TutorialManager] Unpause tutorial failed.")));
}

TEST_F(TutorialTest, SwitchingThemOffAndOnBringsThemAllBack) {
    startAsGuest();
    // Switching off enters every tutorial in the list of finished ones; two that shared a number
    // would leave the list short of 13.
    tutorials().setEnabled(false);
    EXPECT_EQ(progress().tutorialArray.size(), 13u) << "each has a saveId of its own";
    tutorials().setEnabled(true);
    EXPECT_FALSE(tutorials().isCompleted(TutorialManager::BOSS_TUTORIAL));
    // They are on already, so switching them on once more must not wipe what the player has
    // finished since.
    progress().pushTutorial("0");
    tutorials().setEnabled(true);
    EXPECT_TRUE(tutorials().isCompleted(TutorialManager::MOVE_TUTORIAL));
}

TEST_F(TutorialTest, APlayerWhoLosesWithUnusedPowerupsIsRemindedOfThem) {
    start().enterBook("ChapterWonderland2");
    game->wait(8);
    // Takes only the reminder off the list of finished tutorials, so that it may come again. The
    // list holds the numbers as strings.
    std::erase(progress().tutorialArray,
               std::to_string(tutorials().definition(TutorialManager::REMEMBER_POWERUP)->saveId));
    progress().powerups.setPowerupQuantity(Powerups::POWERUP_BOMB, 2);
    // Stands for a player who has lost a level in this session, so none has to be played.
    Game::analyticCloseSession() = {.levelsPlayed = 3, .levelsFail = 1};
    int hintsOff = 0;
    count(events::GemManager::DISABLE_HINTS, hintsOff);
    appBroadcast(events::InterfaceEvents::OPEN_LEVEL_POPUP, "ChapterWonderland2", 1, 0.0, 0.0);
    pupil().followNext();
    game->wait(2);
    EXPECT_EQ(hintsOff, 1) << "off the board too";
    EXPECT_TRUE(tutorials().isCompleted(TutorialManager::REMEMBER_POWERUP));
    EXPECT_FALSE(findShown<TutorialState>());
}

TEST_F(TutorialTest, TheFirstBombsLessonTakesThePlaceOfTheReminder) {
    start().enterBook("ChapterWonderland2");
    game->wait(8);
    // Here every lesson is open again, the reminder too, so both could claim the popup.
    progress().clearTutorials();
    progress().powerups.setPowerupQuantity(Powerups::POWERUP_BOMB, 2);
    Game::analyticCloseSession() = {.levelsPlayed = 3, .levelsFail = 1};
    appBroadcast(events::InterfaceEvents::OPEN_LEVEL_POPUP, "ChapterWonderland2", 1, 0.0, 0.0);
    // This lesson makes two requests, where the reminder makes one.
    pupil().followNext();
    pupil().followNext();
    game->wait(2);
    EXPECT_TRUE(tutorials().isCompleted(TutorialManager::PURCHASE_POWERUP));
    EXPECT_FALSE(findShown<TutorialState>());
}

TEST_F(TutorialTest, AStoryboardIgnoresEarlyTapsAndCountsAsViewedFromItsStart) {
    for (const char* device : {"tablet", "phone"}) {
        options.device = device;
        startAsGuest();
        // Clears the mark, without which the storyboard would be skipped. For the same reason
        // visit(), which sets it, is not used here.
        progress().toggleStoryboard("ChapterWonderland1", false);
        game->openLevel(MOVE_LEVEL);
        pupil().followNext();
        game->wait(2);
        // Recorded while the scene still plays, so a player who leaves halfway does not see it
        // again.
        EXPECT_TRUE(progress().storyboardViewed("ChapterWonderland1"));
        // Too early: neither the tap nor the press of back may end the scene or open a menu.
        game->tap(Constants::center());
        game->back();
        // Away from the game the scene stands still, and it comes back playing, not paused.
        game->background();
        game->wait(30);
        game->foreground();
        game->wait(2);
        EXPECT_FALSE(findShown<PauseMenu>());
        // No level is there yet to answer the question, which is not the same as the answer "no".
        EXPECT_FALSE(appBroadcast(events::ChapterState::IS_PAUSED).answered());
        game->tap(Constants::center());
        // Together with the waits before, 2 + 2 + 16 seconds of the scene have passed; the 30 in
        // the background do not count.
        game->wait(16);
        ASSERT_TRUE(findShown<IStoryboard>());
        // The board is made only after the storyboard has gone.
        EXPECT_FALSE(playtest::runningBoard());
        if (Constants::isPhone())
            expectPanelsFillingTheStage(*findShown<IStoryboard>());

        // The same tap that was ignored earlier now closes the scene.
        game->tap(Constants::center());
        game->wait(1.5);
        EXPECT_FALSE(findShown<IStoryboard>());
        EXPECT_TRUE(playtest::runningBoard());
    }
}

TEST_F(TutorialTest, ABooksEndIsToldBeforeTheShelfComesBack) {
    startAsGuest();
    const std::string chapter = "ChapterWonderland6";
    // The number of levels is also the number of the last one, and the end of the book is reached
    // from there.
    game->enterLevel(chapter + std::to_string(Game::saveManager().getChapterItem(chapter)->levels));
    // The two events stand in for winning the level.
    appBroadcast(events::ChapterState::SET_GAME_FINISHED);
    appBroadcast(events::ChapterState::BOOK_COMPLETE);
    // Leaves and returns just as the closing story is due, which must neither drop it nor put the
    // pause menu in its place.
    game->background();
    game->foreground();
    pupil().waitForRequest();
    EXPECT_TRUE(findShown<IStoryboard>());
    EXPECT_FALSE(findShown<PauseMenu>());
    // The closing story has a record of its own, apart from that of the chapter's opening.
    EXPECT_TRUE(progress().storyboardViewed(chapter + "Final"));
    pupil().followNext();
    game->waitUntil("the shelf", [] { return Game::shownScreen() == Screens::book(); });
}

// The monkey meddles for a while, and then the level is left wherever it has come to.
TEST_F(TutorialTest, LeavingAtAnyMomentLeavesNothingBehind) {
    // Thrown to break out of the bot's play at any depth, since autoplay() would otherwise go on.
    struct Left {};
    startAsGuest();
    for (const char* level : {"ChapterWonderland15", FABLE_FURY_LEVEL}) {
        // Leaves after 3, 10, 17 and so on up to 87 seconds, 13 moments for each level.
        for (int seconds = 3; seconds < 90; seconds += 7) {
            SCOPED_TRACE(std::string(level) + " after " + std::to_string(seconds));
            // One game serves all the rounds, so lessons, storyboards and lives are set back for
            // each to begin alike.
            progress().clearTutorials();
            progress().storyboards.clear();
            progress().life = SaveProgress::MAX_LIFES;
            playtest::Bot bot(*game);
            game->openLevel(level);
            playtest::Monkey monkey(*game, bot, seconds);
            // The deadline is worked out once, as the callback is made, and in the game's own
            // time.
            bot.meanwhile = [&, deadline = game->seconds() + seconds] {
                if (game->seconds() > deadline)
                    throw Left();
                monkey.maybeMeddle();
            };
            try {
                bot.autoplay();
            } catch (const Left&) {
            }

            // Enters another level from wherever the game stands; nothing of the lesson may be
            // left on screen.
            game->enterLevel("ChapterWonderland12");
            EXPECT_FALSE(findShown<TutorialState>());
            EXPECT_FALSE(findShown<InGamePowerup>());
            // The deadline has passed, so the callback would throw again during the move below,
            // where nothing catches it.
            bot.meanwhile = nullptr;
            // A move that succeeds shows that the new level's board is not blocked by anything
            // left over.
            EXPECT_TRUE(bot.move());
        }
    }
}

} // namespace
