#include "book/popup/chapter_popups.h"
#include "core/state.h"
#include "engine/display/image.h"
#include "engine/runtime.h"
#include "events/border.h"
#include "events/fx_hyper_match.h"
#include "events/game.h"
#include "events/gem_manager.h"
#include "events/score_bar.h"
#include "hud/hud.h"
#include "hud/objective/main_objective_intro_screen.h"
#include "playtest/sight.h"
#include "services/game.h"
#include "services/level.h"
#include "services/screens.h"
#include "services/sound/qvr_sound_manager.h"
#include "summary/lose/summary_lose.h"
#include "summary/pause/pause_menu.h"
#include "support/level_test.h"
#include "support/pixels.h"
#include "ui/widgets/internet_monitor_icon.h"
#include "ui/widgets/scale9_image.h"

using namespace events::ChapterState;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class ChapterStateTest : public LevelTest {
protected:
    void enterLoadingScreen() {
        prepare({});
        progress().toggleStoryboard(CHAPTER);
        game->recordEvents();
        Game::setState(CHAPTER, {.level = 3});
    }
    static void spendMove() { appBroadcast(events::MoveCounter::DECREMENT_MOVE); }
    static State& level() { return *appBroadcast(events::Game::GET_STATE).orNull(); }
};

TEST_F(ChapterStateTest, GoesOnWithoutATapAndCannotBePausedOrFailedWhileLoading) {
    enterLoadingScreen();
    game->wait(10);
    game->back();
    EXPECT_FALSE(appBroadcast(GET_CHAPTER_ID).answered());
    EXPECT_THAT(game->texts(), Not(Contains("GAME PAUSED")));

    Game::setState(CHAPTER, {.level = 3});
    EXPECT_EQ(record().tries, 0);
    game->waitUntil(
        "play", [&] { return heard(events::GemManager::START_GAME) == 1; }, 22);
}

TEST_F(ChapterStateTest, APauseDuringTheGoTextHoldsPlayUntilTheResume) {
    enterLoadingScreen();
    game->waitUntil("the go text", [&] { return testing::Value(game->texts(), Contains("GO!")); });
    game->back();
    game->wait(3);
    EXPECT_EQ(heard(events::GemManager::START_GAME), 0);
    EXPECT_FALSE(progress().wasPlaying);

    game->back();
    EXPECT_EQ(heard(events::GemManager::START_GAME), 1);
}

// No part of the game sends these three; a level's data may.
TEST_F(ChapterStateTest, AnswersTheCommandsThatDataMaySend) {
    enterLoadingScreen();
    game->waitUntil("the go text", [&] { return testing::Value(game->texts(), Contains("GO!")); });
    Broadcaster::instance().broadcastEventWithArray(START_GAME.name, {});
    EXPECT_EQ(heard(events::GemManager::START_GAME), 1);

    appBroadcast(PAUSE);
    appBroadcast(QUIT_CHAPTER);
    EXPECT_FALSE(Level::juggler().isPaused());
    game->wait(1);
    EXPECT_THAT(game->texts(), Not(Contains("Score")));

    const State* first = &level();
    appBroadcast(RESTART_CHAPTER);
    game->wait(1);
    EXPECT_NE(&level(), first);
    game->waitUntil(
        "the same level again", [] { return appBroadcast(GET_CHAPTER_LEVEL).valueOr(0) == 3; }, 22);
}

// A start over a finished play, with its HUD shut, opens it again.
TEST_F(ChapterStateTest, AStartClearsAFinishAndHandsTheHudBack) {
    play({});
    appBroadcast(SET_GAME_FINISHED);
    Hud& hud = *playtest::findShown<Hud>();
    hud.touchable = false;
    level().touchable = false;

    appBroadcast(START_GAME);
    EXPECT_FALSE(appBroadcast(IS_GAME_FINISHED).valueOr(true));
    EXPECT_FALSE(appBroadcast(ROUND_COMPLETE).valueOr(true));
    EXPECT_TRUE(hud.touchable);
    EXPECT_TRUE(level().touchable);
}

// A pause holds the intro's motions, but not the waits that start them; the go cue then sounds twice at once.
TEST_F(ChapterStateTest, TheIntroStartsItsBannerDuringAPauseAndEndsWithTwoGoCues) {
    enterLoadingScreen();
    const std::vector<std::string>& sounds = GameTest::heard();
    game->waitUntil(
        "the intro", [] { return playtest::findShown<MainObjectiveIntroScreen>(); }, 22);
    auto* intro = playtest::findShown<MainObjectiveIntroScreen>();
    const size_t before = intro->children().size();
    game->back();
    game->wait(1);
    // The banner and the main objective's bar.
    EXPECT_EQ(intro->children().size(), before + 2);
    game->back();

    game->waitUntil("play", [&] { return heard(events::GemManager::START_GAME) == 1; });
    EXPECT_EQ(std::ranges::count(sounds, std::string(QVRSoundManager::SFX_GO)), 2);
}

// Data may ask for the intro during play; asked again while it shows, it starts over and play resumes once.
TEST_F(ChapterStateTest, TheObjectiveIntroPlaysWheneverItIsAskedFor) {
    play({});
    for (int time = 0; time < 2; ++time) {
        appBroadcast(SHOW_MAIN_OBJECTIVE_SCREEN, false);
        game->wait(1);
    }
    EXPECT_EQ(heard(events::GemManager::DISABLE_TABLE), 2);
    const auto intros = [] {
        return std::ranges::count_if(level().children(),
                                     [](auto* child) { return dynamic_cast<MainObjectiveIntroScreen*>(child); });
    };
    EXPECT_EQ(intros(), 1);
    game->waitUntil("play", [&] { return heard(events::GemManager::START_GAME) > 0; });
    game->wait(2);
    EXPECT_EQ(heard(events::GemManager::START_GAME), 1);
    EXPECT_EQ(intros(), 0);
}

TEST_F(ChapterStateTest, StaysPausedAfterATripToTheBackgroundAndLosesNoTime) {
    play({.time = 60});
    game->background();
    game->wait(20);
    game->foreground();
    game->wait(5);
    EXPECT_TRUE(paused());

    game->tapText("continue");
    game->wait(0.2);
    EXPECT_FALSE(paused());
    EXPECT_GE(remaining(), 59);
}

// Each shot that makes no special pays its bomb-and-line-crasher score twice, by the multiplier the player earned.
TEST_F(ChapterStateTest, ShootsTheMovesLeftAtTheBoardOnceTheObjectiveIsComplete) {
    for (const int multiplier : {1, 3}) {
        SCOPED_TRACE(multiplier);
        play({.moves = 8});
        for (int step = 1; step < multiplier; ++step)
            appBroadcast(events::ScoreBar::INCREMENT_MULTIPLIER);
        catchMice(MICE_TO_WIN);
        waitForSummary();

        EXPECT_EQ(remaining(), 0);
        EXPECT_EQ(heard(ROUND_UP), 0);
        // Five of the shots make specials, and each fires.
        EXPECT_EQ(heard(events::ObjectiveManager::LINE_CRASH), 3);
        EXPECT_EQ(heard(events::ObjectiveManager::BONUS_BOMB), 2);
        // Three of the eight explode, and pay twice.
        std::vector<std::vector<int>> plainShots;
        bool plain = false;
        int scored = 0;
        for (const std::string& line : heardLines()) {
            if (line.find(events::FxHyperMatch::HYPER_EFFECT_PROGRESS.name) != std::string::npos) {
                plain = line.ends_with(" false ");
                if (plain)
                    plainShots.emplace_back();
            }
            const auto paid = line.find(std::string(events::ScoreBar::ADD_SCORE.name) + " ");
            if (paid == std::string::npos)
                continue;
            const int amount = std::stoi(line.substr(paid + events::ScoreBar::ADD_SCORE.name.size() + 1));
            scored += amount;
            if (plain && plainShots.back().size() < 2)
                plainShots.back().push_back(amount);
        }
        const std::vector<int> twice(2, 1000 * multiplier);
        EXPECT_THAT(plainShots, ElementsAre(twice, twice, twice));
        EXPECT_EQ(record().bestScore, scored);
        EXPECT_EQ(record().state(), LevelRecordState::FINISHED_1);
    }
}

// A round-up that data calls for while moves are left, the objective still open: the final moves are played out as
// after a win, and the level is lost.
TEST_F(ChapterStateTest, MovesLeftAtARoundUpAreCelebratedAndShotEvenWithoutTheObjective) {
    play({.moves = 4});
    const std::vector<std::string>& sounds = GameTest::heard();
    appBroadcast(ROUND_UP);
    waitForSummary();
    EXPECT_EQ(std::ranges::count(sounds, std::string(QVRSoundManager::SFX_MAIN_OBJECTIVE_COMPLETE)), 1);
    EXPECT_EQ(remaining(), 0);
    EXPECT_EQ(record().state(), LevelRecordState::OPEN);
}

TEST_F(ChapterStateTest, ATimedLevelIsPlayedToItsEnd) {
    play({.time = 12});
    catchMice(MICE_TO_WIN);
    game->wait(10);
    EXPECT_FALSE(appBroadcast(ROUND_COMPLETE));
    waitForSummary();
    EXPECT_EQ(record().state(), LevelRecordState::FINISHED_1);
}

TEST_F(ChapterStateTest, RoundsUpOnceAndWinsHoweverLateTheObjectiveIsCompleted) {
    for (const bool withTheClosingCoins : {false, true}) {
        SCOPED_TRACE(withTheClosingCoins);
        play({.moves = 1, .level = withTheClosingCoins ? 2 : 3});
        Object listener;
        spendMove();
        if (withTheClosingCoins)
            Broadcaster::addAppListener(SET_GAME_FINISHED, &listener, [] { catchMice(MICE_TO_WIN); });
        else
            catchMice(MICE_TO_WIN);

        waitForSummary();
        game->wait(6);
        EXPECT_EQ(heard(SET_GAME_FINISHED), 1);
        EXPECT_EQ(heard(SHOW_SUMMARY), 1);
        EXPECT_EQ(record().state(), LevelRecordState::FINISHED_1);
    }
}

// The HUD slides out above the dark, and a summary asked for again after a loss replaces the one shown.
TEST_F(ChapterStateTest, ALossIsDimmedBelowTheHudAndItsSummaryIsReplacedWhenAskedAgain) {
    play({.moves = 1});
    spendMove();
    waitForSummary();
    game->wait(1);
    const std::vector<DisplayObject*>& layers = level().children();
    const auto indexOf = [&](const DisplayObject* child) { return std::ranges::find(layers, child) - layers.begin(); };
    Handle<SummaryLose> first = playtest::findShown<SummaryLose>();
    ASSERT_NE(first, nullptr);
    const auto hud = indexOf(playtest::findShown<Hud>());
    ASSERT_EQ(indexOf(first), hud + 1);
    const auto* mask = dynamic_cast<const Quad*>(layers.at(hud - 1));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->alpha, 0.8);

    appBroadcast(SHOW_SUMMARY);
    game->wait(1);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(std::ranges::count_if(layers, [](auto* child) { return dynamic_cast<SummaryLose*>(child); }), 1);
    EXPECT_EQ(layers.back(), playtest::findShown<SummaryLose>());
}

TEST_F(ChapterStateTest, TheLastMoveIsJudgedOnlyWhenTheWalkerHasArrived) {
    play({.moves = 1});
    bool stopped = false;
    Object walker;
    Broadcaster::addAppListener(events::BorderCharacter::IS_STOPPED, &walker, [&] { return stopped; });
    spendMove();
    game->wait(5);
    EXPECT_FALSE(appBroadcast(ROUND_COMPLETE));

    stopped = true;
    game->wait(0.2);
    EXPECT_TRUE(appBroadcast(ROUND_COMPLETE));
}

TEST_F(ChapterStateTest, AWinIsSavedWithItsRewardsBeforeTheSummaryAndCostsNoLife) {
    ChapterLevel& rules = prepare({.moves = 1, .level = 5});
    // Enough for two player levels at once.
    rules.getMainObjective()->stars = 7;
    const std::string mainObjective = rules.getMainObjective()->id;
    const int coins = progress().coins;
    enter();
    catchMice(MICE_TO_WIN);
    waitForSummary();
    const int earned = progress().coins - coins;
    EXPECT_GE(earned, 100 + 150);
    const int bestScore = record().bestScore;
    EXPECT_GT(bestScore, 0);

    game->back();
    EXPECT_FALSE(paused());

    crashAndRestart();
    EXPECT_EQ(progress().life, SaveProgress::MAX_LIFES);
    EXPECT_EQ(progress().coins, coins + earned);
    EXPECT_EQ(record().bestScore, bestScore);
    EXPECT_EQ(record().state(), LevelRecordState::FINISHED_1);
    // Its stars, which count as the file says.
    EXPECT_TRUE(record().hasObjective(mainObjective));
    EXPECT_EQ(progress().getChapter("ChapterWonderland21")->state(), LevelRecordState::OPEN);
}

// A loss, then a first win, then a win that beats neither the best score nor any objective: the first and the last
// fail.
TEST_F(ChapterStateTest, APlayCountsAsFailedUnlessItSavesSomethingNew) {
    play({.moves = 1});
    catchMice(MICE_TO_WIN - 1);
    spendMove();
    waitForSummary();
    EXPECT_TRUE(record().saveObjectives.empty());

    std::vector<int> fails;
    for (int wins = 0; wins < 2; ++wins) {
        enter();
        fails.push_back(Game::saveManager().getTotalLevelFail(levelId));
        catchMice(MICE_TO_WIN);
        waitForSummary();
        record().bestScore = 1'000'000;
    }
    enter();
    fails.push_back(Game::saveManager().getTotalLevelFail(levelId));
    EXPECT_THAT(fails, testing::ElementsAre(1, 1, 2));
    // Only the loss of a level never won costs a try.
    EXPECT_EQ(record().tries, 1);
}

TEST_F(ChapterStateTest, GivingUpCostsExactlyOneLifeWheneverTheAppIsClosed) {
    int lives = SaveProgress::MAX_LIFES;
    for (const double secondsOnQuitScreen : {0.0, 1.0, 2.0}) {
        SCOPED_TRACE(secondsOnQuitScreen);
        play({});
        game->wait(2);
        if (secondsOnQuitScreen > 0) {
            game->back();
            game->tapText("quit round");
            game->wait(secondsOnQuitScreen);
            game->back();
            EXPECT_TRUE(paused());
        }
        runtime().quit();
        crashAndRestart();
        EXPECT_EQ(progress().life, --lives);
    }
}

TEST_F(ChapterStateTest, TheLastLifeCannotBeSpentOnARestart) {
    play({});
    for (const int lives : {2, 1}) {
        Game::saveManager().setLife(lives);
        game->back();
        EXPECT_EQ(testing::Value(game->texts(), Contains("RESTART ROUND")), lives > 1);
        game->back();
    }
}

// The menu comes back from the level-start popup 60 px below its first place, however often it is sent away.
TEST_F(ChapterStateTest, ThePauseMenuComesBackLowerFromTheLevelStartPopup) {
    play({});
    game->back();
    const auto menuY = [] { return playtest::findShown<PauseMenu>()->children().at(1)->y; };
    game->wait(1);
    EXPECT_EQ(menuY(), Constants::CenterY());
    for (int time = 0; time < 2; ++time) {
        game->tapText("restart round");
        game->wait(1);
        EXPECT_EQ(menuY(), Constants::GameHeight() + Constants::CenterY() + 50);
        playtest::findShown<ChapterPopups>()->onCloseCallback();
        game->wait(1);
        EXPECT_EQ(menuY(), Constants::CenterY() + 60);
    }
}

// With no host the game is offline and shows its offline icon, which must leave the phone's pause button its corner.
TEST_F(ChapterStateTest, OnAPhoneThePauseButtonTakesItsTapWhileTheGameIsOffline) {
    options.device = "phone";
    play({});
    game->wait(1);
    ASSERT_EQ(Game::internetStatus(), Constants::INTERNET_OFF);
    // Between the objective's end cap (516) and the pause button (578), off the path's corner slot.
    const auto* icon = playtest::findShown<InternetMonitorIcon>();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->stageBounds(), (Rect{519, 904, 56, 56}));
    game->tap({608, Constants::GameHeight() - 33});
    game->wait(1);
    EXPECT_TRUE(paused());

    Game::setState(Screens::LOADING_BACK);
    game->wait(3);
    EXPECT_EQ(icon->stageBounds(), (Rect{584, 838, 56, 56}))
        << "back above the corner, where the book has its last tab";
}

// The phone's panel is wider than the stage, yet the gold of its frame shows whole on both sides.
TEST_F(ChapterStateTest, OnAPhoneThePauseMenusFrameStaysInsideTheStage) {
    options.device = "phone";
    play({});
    game->back();
    game->wait(1);
    const Scale9Image* panel = nullptr;
    const auto& menu = dynamic_cast<const Sprite&>(*playtest::findShown<PauseMenu>()->children().at(1));
    for (const DisplayObject* child : menu.children())
        if (!panel)
            panel = dynamic_cast<const Scale9Image*>(child);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->stageBounds().x, -20);
    EXPECT_EQ(panel->stageBounds().width, 680);

    const platform::Bitmap screen = runtime().screenshot();
    const auto [scale, area] = runtime().viewport();
    const auto isGold = [&](int x) {
        const Color color = colorAt(screen, static_cast<int>(area.x + x * scale),
                                    static_cast<int>(area.y + Constants::CenterY() * scale));
        return (color >> 16 & 0xff) > 180 && (color >> 8 & 0xff) > 130 && (color & 0xff) < 110;
    };
    const int width = static_cast<int>(Constants::GameWidth());
    int first = 0;
    while (first < width && !isGold(first))
        ++first;
    int last = width - 1;
    while (last >= 0 && !isGold(last))
        --last;
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, width - 1 - 5);
}

TEST_F(ChapterStateTest, TheLatestOrderDecidesWhetherAMaskShows) {
    play({});
    game->wait(1);
    auto* holder = level().add<Sprite>();

    appBroadcast(SHOW_CHAPTER_MASK, holder);
    appBroadcast(HIDE_CHAPTER_MASK, holder);
    game->wait(0.5);
    EXPECT_EQ(holder->numChildren(), 0);

    appBroadcast(SHOW_CHAPTER_MASK, holder);
    game->wait(0.5);
    appBroadcast(HIDE_CHAPTER_MASK, holder);
    game->wait(0.2);
    appBroadcast(SHOW_CHAPTER_MASK, holder, 0, 0.46);
    // Meant for the overlay, where the mask is not.
    appBroadcast(HIDE_CHAPTER_MASK);
    game->wait(0.5);
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_NEAR(holder->getChildAt(0)->alpha, 0.46, 1e-6);
}

TEST_F(ChapterStateTest, OverlappingShakesLeaveTheLevelInItsPlace) {
    play({});
    // The jitter ends between two of the looks, at 0.25 s.
    appBroadcast(SHAKE_SCREEN2, 5);
    for (int i = 0; i < 3; ++i) {
        appBroadcast(SHAKE_SCREEN);
        game->step(3);
        EXPECT_NE(level().position(), Point{});
    }
    game->wait(1);
    EXPECT_EQ(level().position(), Point{});
}

// Two jitters of 15 count their steps together: the second ends at 0.38 s, when the count passes 15, and the first
// starts counting again from there, so it goes on until 1.15 s.
TEST_F(ChapterStateTest, OverlappingJittersCountTheirStepsTogether) {
    play({});
    appBroadcast(SHAKE_SCREEN2, 15);
    game->step();
    appBroadcast(SHAKE_SCREEN2, 15);
    game->wait(0.97);
    EXPECT_NE(level().position(), Point{});
    game->wait(0.2);
    EXPECT_EQ(level().position(), Point{});
}

} // namespace
