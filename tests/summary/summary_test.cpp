#include "core/animation/ossel_component.h"
#include "core/pellar_utils.h"
#include "engine/assets/asset_manager.h"
#include "engine/assets/atlas.h"
#include "engine/display/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/runtime.h"
#include "engine/text/text_field.h"
#include "events/game.h"
#include "events/summary_stars.h"
#include "hud/objective/summary_objective.h"
#include "models/books.h"
#include "models/powerups.h"
#include "playtest/sight.h"
#include "playtest/summaries.h"
#include "services/level.h"
#include "summary/lose/spent_counters.h"
#include "summary/lose/summary_lose.h"
#include "summary/lost_life.h"
#include "summary/win/rewards.h"
#include "summary/win/summary_big_reward.h"
#include "summary/win/summary_objectives.h"
#include "support/level_test.h"
#include "support/pixels.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/ribbon_button.h"

namespace {

using playtest::Outcome;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class SummaryTest : public LevelTest {
protected:
    // Notes where the summary leads, in place of the book.
    void watchTheWayBack() {
        Screens::registry().add(Screens::LOADING_BACK, [this](Object& maker, const ScreenArguments& arguments) {
            openedChapter = arguments.chapterId;
            return maker.make<State>();
        });
    }
    void win() {
        watchTheWayBack();
        catchMice(4 * MICE_TO_WIN);
        ASSERT_EQ(playtest::waitForSummary(*game), Outcome::WON);
    }
    void lose() {
        watchTheWayBack();
        if (Level::isMoveBased())
            appBroadcast(events::MoveCounter::DECREMENT_MOVE);
        ASSERT_EQ(playtest::waitForSummary(*game), Outcome::LOST);
    }

    // Wins a chapter's last level and takes its first reward, which leaves the new chapter's.
    void winUpToTheNewChapter() {
        play({.moves = 1, .level = 5});
        win();
        game->waitForText(upperPhrase("coins_withArgs", 100));
        game->wait(1);
        game->tapText(phrase("okay"));
    }

    std::string openedChapter;
};

// Everything of a kind under an object, in drawing order.
template <class T>
std::vector<T*> allUnder(DisplayObject* root) {
    std::vector<T*> found;
    if (auto* object = dynamic_cast<T*>(root))
        found.push_back(object);
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(root))
        for (DisplayObject* child : container->children())
            std::ranges::move(allUnder<T>(child), std::back_inserter(found));
    return found;
}

TEST_F(SummaryTest, ShowsEachPlayerLevelsRewardsInOrderAndAReplayHasNone) {
    // Nine stars lead through the first two player levels, of three and four.
    for (ObjectiveItem* objective : prepare({.moves = 1}).getObjectiveItems())
        objective->stars = 3;
    enter();
    win();
    // Credited before the summary opened, which must not pay again.
    const int coins = progress().coins;
    EXPECT_GE(coins, 250);
    game->waitUntil("the third level", [&] { return heard(events::SummaryStars::LEVEL_UP_ANIMATION) == 2; });
    game->wait(3);
    EXPECT_THAT(game->texts(), Contains(upperPhrase("titleLevel", 3)));
    EXPECT_THAT(playtest::leaveSummary(*game), ElementsAre("coins100", "coins150"));
    EXPECT_EQ(openedChapter, CHAPTER);
    EXPECT_EQ(progress().coins, coins);

    enter();
    win();
    EXPECT_THAT(playtest::leaveSummary(*game), IsEmpty());
    EXPECT_EQ(heard(events::SummaryStars::LEVEL_UP_ANIMATION), 0);
    EXPECT_LT(progress().coins, coins + 100);
    EXPECT_EQ(progress().life, SaveProgress::MAX_LIFES);
}

// At the level-up the shaking level text stops upright, and its white copy flashes up at the angle it had reached.
TEST_F(SummaryTest, TheLevelUpsWhiteCopyKeepsTheShakesLastAngle) {
    for (ObjectiveItem* objective : prepare({.moves = 1}).getObjectiveItems())
        objective->stars = 3;
    enter();
    win();
    const TextFieldStyle whiteCopy = Styles::summaryLevel.withColor(WHITE).withFilters({});
    const auto shown = [](const std::string& text, const TextFieldStyle& style) {
        return dynamic_cast<TextField*>(playtest::findShown([&](const DisplayObject& object) {
            const auto* field = dynamic_cast<const TextField*>(&object);
            return field && field->text() == text && field->style() == style;
        }));
    };
    game->waitUntil("the level-up", [&] { return heard(events::SummaryStars::LEVEL_UP_ANIMATION) == 1; });
    std::optional<double> lastAngle;
    const TextField* copy = nullptr;
    game->waitUntil("the white copy", [&] {
        copy = shown(upperPhrase("Summarylevel", 2), whiteCopy);
        if (const TextField* level = shown(upperPhrase("titleLevel", 1), Styles::summaryLevel); level && !copy)
            lastAngle = level->rotation;
        return copy != nullptr;
    });
    ASSERT_TRUE(lastAngle);
    EXPECT_NE(*lastAngle, 0);
    EXPECT_EQ(copy->rotation, *lastAngle);
    EXPECT_EQ(shown(upperPhrase("titleLevel", 2), Styles::summaryLevel)->rotation, 0);
}

// Twenty-seven stars at once lead from the first player level to the seventh: each level's coins and power-up are
// paid once, with the win, and neither the summary that shows them nor a replay pays again. The level is won after its
// last move, so that no shot at the board turns up dice, which pay coins of their own.
TEST_F(SummaryTest, APlayerLevelsRewardsArePaidOnceEach) {
    for (ObjectiveItem* objective : prepare({.moves = 1}).getObjectiveItems())
        objective->stars = 9;
    const auto stockOf = [](std::string_view powerup) { return progress().powerups.getPowerupQuantity(powerup); };
    const int coins = progress().coins;
    const int bombs = stockOf(Powerups::POWERUP_BOMB);
    const int powerupsA = stockOf(Powerups::POWERUP_IG_A);
    const int powerupsB = stockOf(Powerups::POWERUP_IG_B);
    const auto expectPaidOnce = [&] {
        EXPECT_EQ(progress().coins, coins + 100 + 150 + 150 + 200);
        EXPECT_EQ(stockOf(Powerups::POWERUP_BOMB), bombs + 1);
        EXPECT_EQ(stockOf(Powerups::POWERUP_IG_A), powerupsA + 1);
        EXPECT_EQ(stockOf(Powerups::POWERUP_IG_B), powerupsB);
    };
    enter();
    appBroadcast(events::MoveCounter::DECREMENT_MOVE);
    win();
    expectPaidOnce();
    EXPECT_THAT(playtest::leaveSummary(*game),
                ElementsAre("coins100", "coins150", "coins150", "powerup_bomb", "coins200", "ig_powerup_a"));
    expectPaidOnce();

    enter();
    appBroadcast(events::MoveCounter::DECREMENT_MOVE);
    win();
    EXPECT_THAT(playtest::leaveSummary(*game), IsEmpty());
    expectPaidOnce();
}

// The bonus objectives stand wide on a tablet, beside the curtains and not over them.
TEST_F(SummaryTest, TheCurtainsLeaveTheBonusObjectivesClear) {
    play({.moves = 1});
    win();
    game->waitForText(upperPhrase("okay"));
    // A reward would darken everything.
    while (auto* reward = playtest::findShown<SummaryBigReward>())
        reward->destroy();
    game->wait(1);
    const auto* panel = playtest::findShown<SummaryObjectives>();
    ASSERT_TRUE(panel);
    std::vector<DisplayObject*> bonusBars;
    for (DisplayObject* child : panel->children())
        if (dynamic_cast<SummaryObjective*>(child))
            bonusBars.push_back(child);
    ASSERT_EQ(bonusBars.size(), 3);
    bonusBars.erase(bonusBars.begin());

    // What lies under the bars, with the bars out of the way.
    for (DisplayObject* bar : bonusBars)
        bar->visible = false;
    const platform::Bitmap screen = runtime().screenshot();
    const auto [scale, area] = runtime().viewport();
    const auto isCloth = [](Color color) { return (color >> 16 & 0xff) > 150 && (color >> 8 & 0xff) < 100; };
    for (DisplayObject* bar : bonusBars) {
        // The bar's frame and its end caps; its spent effects reach far beyond them, unseen.
        std::optional<Rect> drawn;
        const auto& content = dynamic_cast<const Sprite&>(*dynamic_cast<const Sprite&>(*bar).getChildAt(0));
        for (const DisplayObject* part : content.children())
            if (dynamic_cast<const Image*>(part) && part->visible && part->alpha > 0)
                drawn = drawn ? drawn->united(part->stageBounds()) : part->stageBounds();
        ASSERT_TRUE(drawn);
        const Rect place = *drawn;
        int cloth = 0;
        for (double y = place.y; y < place.bottom(); y += 2)
            for (double x = place.x; x < place.right(); x += 2)
                cloth += isCloth(
                    colorAt(screen, static_cast<int>(area.x + x * scale), static_cast<int>(area.y + y * scale)));
        EXPECT_EQ(cloth, 0) << "from x " << place.x << " to " << place.right();
    }
}

TEST_F(SummaryTest, AChaptersLastLevelAnnouncesTheNextUntilThatIsBegun) {
    play({.moves = 1, .level = 5});
    win();
    EXPECT_THAT(playtest::leaveSummary(*game), ElementsAre("coins100", "ChapterWonderland2"));
    EXPECT_EQ(openedChapter, "ChapterWonderland2");

    SaveManager& save = Game::saveManager();
    save.setLevelState(*save.getSaveChapter("ChapterWonderland21"), LevelRecordState::FINISHED_1);
    openedChapter.clear();
    enter();
    win();
    EXPECT_THAT(playtest::leaveSummary(*game), IsEmpty());
    EXPECT_EQ(openedChapter, "ChapterWonderland2");
}

// A missing picture or phrase is an error, which fails the test.
TEST_F(SummaryTest, VisitNowOpensTheBookAtTheNewChapter) {
    winUpToTheNewChapter();
    game->tapText(phrase("visitNow"));
    EXPECT_EQ(openedChapter, "ChapterWonderland2");
}

// How far down the stage a hanging ribbon is drawn: its lowest crimson pixel, in the column between its left edge and
// its stitching.
double ribbonEnd(const RibbonButton& ribbon) {
    const platform::Bitmap screen = runtime().screenshot();
    const auto [scale, area] = runtime().viewport();
    const Rect place = ribbon.stageBounds();
    const double x = place.x + 22;
    double end = place.y;
    for (double y = place.y; y < std::min<double>(place.bottom(), Constants::GameHeight()); ++y) {
        const Color color = colorAt(screen, static_cast<int>(area.x + x * scale), static_cast<int>(area.y + y * scale));
        const int red = color >> 16 & 0xff, green = color >> 8 & 0xff, blue = color & 0xff;
        if (red > 90 && green < 70 && red > blue + 40)
            end = y + 1;
    }
    return end;
}

// The ribbon under Visit Now hangs clear of the summary's own Okay, which would peek out around it.
TEST_F(SummaryTest, TheNewChaptersRibbonEndsAboveTheSummarysOkay) {
    winUpToTheNewChapter();
    game->waitForText(phrase("visitNow"));
    game->wait(1);
    auto* popup = playtest::findShown<SummaryBigReward>();
    ASSERT_TRUE(popup);
    const std::vector<RibbonButton*> ribbons = allUnder<RibbonButton>(popup);
    ASSERT_EQ(ribbons.size(), 1);
    const BaseButton* okay = nullptr;
    for (const DisplayObject* child : popup->parent()->children())
        if (const auto* button = dynamic_cast<const BaseButton*>(child))
            okay = button;
    ASSERT_TRUE(okay);
    EXPECT_EQ(okay->stageBounds().y, 688);
    EXPECT_EQ(ribbonEnd(*ribbons[0]), 672);
}

// The main menu ribbon hangs close to the stage's bottom, and its tails still show on both devices.
TEST_F(SummaryTest, TheLoseScreensRibbonShowsWholeAboveTheStagesBottom) {
    for (const char* device : {"tablet", "phone"}) {
        options.device = device;
        play({.moves = 1});
        lose();
        game->waitForText(upperPhrase("mainMenu"));
        game->wait(2);
        const std::vector<RibbonButton*> ribbons = allUnder<RibbonButton>(playtest::findShown<SummaryLose>());
        ASSERT_EQ(ribbons.size(), 1) << device;
        EXPECT_EQ(ribbons[0]->stageBounds().y, Constants::GameHeight() - 85) << device;
        EXPECT_EQ(ribbonEnd(*ribbons[0]), Constants::GameHeight() - 7) << device;
    }
}

TEST_F(SummaryTest, EveryPlayerLevelsRewardsCanBeShown) {
    play({});
    State* level = appBroadcast(events::Game::GET_STATE).orNull();
    for (const LevelItem& playerLevel : Game::config().playerConfig.levels)
        for (const std::string& reward : rewards::of(playerLevel))
            level->add<SummaryBigReward>(reward)->destroy();
}

TEST_F(SummaryTest, ALossCostsExactlyOneLifeHoweverItIsLeft) {
    int lives = SaveProgress::MAX_LIFES;
    for (const double closedAfter : {1, 10}) {
        play({.moves = 1});
        lose();
        game->wait(closedAfter);
        crashAndRestart();
        EXPECT_EQ(progress().life, --lives) << closedAfter;
    }

    play({.moves = 0, .time = 2});
    lose();
    game->back();
    EXPECT_FALSE(appBroadcast(events::ChapterState::IS_PAUSED));
    playtest::leaveSummary(*game);
    EXPECT_EQ(openedChapter, CHAPTER);
    crashAndRestart();
    EXPECT_EQ(progress().life, --lives);
}

// Quitting leaves the heart broken beside the lives that remain, where losing mends it under the new count.
TEST_F(SummaryTest, OnlyTheQuitScreenLeavesTheHeartBroken) {
    play({.moves = 1});
    game->back();
    game->tapText(upperPhrase("quitRound"));
    game->wait(1.5);
    const std::optional<Point> title = playtest::findText(upperPhrase("youloseaLife"));
    ASSERT_TRUE(title);
    EXPECT_NEAR(title->y, 242, 1);
    game->wait(3);
    EXPECT_TRUE(playtest::findShown<OsselComponent>());
    EXPECT_EQ(progress().life, SaveProgress::MAX_LIFES - 1);

    play({.moves = 1});
    lose();
    game->waitForText(phrase("retry"));
    game->wait(1);
    EXPECT_FALSE(playtest::findShown<OsselComponent>());
}

TEST_F(SummaryTest, RetryNeedsALifeAndTakesNoOther) {
    play({.moves = 1});
    Game::saveManager().setLife(1);
    lose();
    game->tapText(phrase("retry"));
    EXPECT_EQ(heard(events::Game::OUT_OF_LIFE), 1);

    play({.moves = 1});
    Game::saveManager().setLife(2);
    lose();
    game->tapText(phrase("retry"));
    game->wait(2);
    game->tapText(phrase("play"));
    game->waitUntil("the level to start again", [] { return remaining() == 1; });
    EXPECT_EQ(progress().life, 1);
}

// The life is lost from four seconds on: the counter and the bar fall away, the one to go and the other back to the
// level, and the screen ignores touches until the heart makes room for the button.
TEST_F(SummaryTest, TheLostLifeMovesTheCounterAndTheBarAwayAndWaitsBeforeItTakesTouches) {
    play({.moves = 1});
    lose();
    const Handle<SummaryLose> summary = playtest::findShown<SummaryLose>();
    const Handle<SummaryObjective> bar = playtest::findShown<SummaryObjective>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent(), summary.get());
    game->wait(3.9);
    const Handle<MovesAnimations> counter = playtest::findShown<MovesAnimations>();
    ASSERT_TRUE(counter);
    const double counterY = counter->y;
    EXPECT_TRUE(summary->touchable);

    game->wait(0.45);
    ASSERT_TRUE(counter);
    EXPECT_GT(counter->y, counterY);
    EXPECT_FALSE(summary->touchable);
    const auto* scene = playtest::findShown<LostLifeScene>();
    ASSERT_TRUE(scene);
    const auto& parts = scene->children();
    const auto heart = std::ranges::find_if(parts, [](auto* part) { return dynamic_cast<BreakingHeart*>(part); });
    const auto title = std::ranges::find_if(parts, [](auto* part) { return dynamic_cast<TextField*>(part); });
    EXPECT_LT(heart, title);

    game->wait(0.6);
    EXPECT_FALSE(counter);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->parent(), nullptr);

    game->wait(2.8 - 0.6 - 0.45 + 0.1);
    EXPECT_FALSE(summary->touchable);
    game->wait(0.2);
    EXPECT_TRUE(summary->touchable);
}

// With no life left, retry lets the heart follow the next change of the lives: it breaks again with its own chunks,
// takes nothing, and then no longer listens.
TEST_F(SummaryTest, AfterARetryWithoutLivesTheHeartShowsTheNextChangeOnlyAndThrowsItsOwnChunks) {
    play({.moves = 1});
    Game::saveManager().setLife(1);
    lose();
    game->waitForText(phrase("retry"));
    auto* heart = playtest::findShown<BreakingHeart>();
    ASSERT_TRUE(heart);
    std::vector<Handle<ParticleEmitter>> chunks;
    for (ParticleEmitter* emitter : allUnder<ParticleEmitter>(heart))
        chunks.emplace_back(emitter);
    ASSERT_EQ(chunks.size(), 10);
    const auto livesShown = [heart] { return allUnder<TextField>(heart).at(0)->text(); };
    EXPECT_EQ(livesShown(), "0");

    game->wait(1);
    game->tapText(phrase("retry"));
    EXPECT_EQ(heard(events::Game::OUT_OF_LIFE), 1);
    Game::saveManager().setLife(2);
    game->wait(0.05);
    EXPECT_EQ(livesShown(), "2");
    EXPECT_EQ(progress().life, 2);
    EXPECT_EQ(allUnder<ParticleEmitter>(heart).size(), 10);
    for (const Handle<ParticleEmitter>& emitter : chunks) {
        ASSERT_TRUE(emitter);
        EXPECT_GT(emitter->numParticles(), 0);
    }

    Game::saveManager().setLife(3);
    game->wait(0.5);
    EXPECT_EQ(livesShown(), "2");
}

// Either counter stops its entrance where it stands when it is opened early, and the move counter reads its limit
// from the level and ends its entrance on its owner's origin.
TEST_F(SummaryTest, ACounterOpenedDuringItsEntranceStopsItWhereItStands) {
    play({.moves = 25});
    State* level = appBroadcast(events::Game::GET_STATE).orNull();
    auto* moves = level->add<MovesAnimations>();
    moves->y = -20;
    moves->start();
    game->wait(0.1);
    const double turned = moves->rotation;
    const double scale = moves->scaleX;
    ASSERT_LT(turned, 0);
    moves->open();
    game->wait(0.5);
    EXPECT_EQ(moves->rotation, turned);
    EXPECT_EQ(moves->scaleX, scale);
    EXPECT_EQ(moves->y, 0);
    const std::vector<Image*> halves = allUnder<Image>(moves);
    ASSERT_EQ(halves.size(), 2);
    EXPECT_EQ(halves[0]->y, -30);
    EXPECT_EQ(halves[1]->y, 30);
    // The number pops only at the end of an entrance that was let run.
    EXPECT_FALSE(allUnder<TextField>(moves).at(0)->visible);

    moves->start();
    game->wait(0.5);
    EXPECT_EQ(allUnder<TextField>(moves).at(0)->text(), "0/25");
    EXPECT_TRUE(allUnder<TextField>(moves).at(0)->visible);
    EXPECT_EQ(moves->rotation, 0);
    EXPECT_EQ(moves->scaleX, 1);
    EXPECT_THAT((std::vector{halves[0]->y, halves[1]->y}), Each(0));

    // Its swings and its wobble run on a chain, which the opening stops.
    auto* hourGlass = level->add<HourGlassAnimation>();
    hourGlass->start();
    game->wait(0.4);
    hourGlass->open();
    game->wait(0.5 + 0.1 + 0.1 + 0.2 + 0.05);
    auto* glassware = allUnder<Sprite>(hourGlass).at(1);
    EXPECT_NEAR(glassware->rotation, PellarUtils::toRadian(-33), 1e-9);
    EXPECT_NEAR(glassware->scaleX, 0.82, 1e-9);
    const std::vector<Image*> glass = allUnder<Image>(hourGlass);
    ASSERT_EQ(glass.size(), 4);
    EXPECT_FALSE(glass[0]->visible);
    EXPECT_TRUE(glass[1]->visible);
    EXPECT_NEAR(glass[1]->rotation, PellarUtils::toRadian(HourGlassAnimation::ROTATION), 1e-9);
    EXPECT_FALSE(glass[2]->visible);
    EXPECT_TRUE(glass[3]->visible);
    EXPECT_NEAR(glass[3]->rotation, PellarUtils::toRadian(55), 1e-9);
    EXPECT_EQ(glass[3]->x, 61 + 15);
}

// With a window, where the loads put pages on the GPU.
class WatchedSummaryTest : public SummaryTest {
protected:
    WatchedSummaryTest() { options.watched = true; }
};

// A level at play holds none of the pictures of its end: they come in behind the summary's first moments, which show
// none of them, and go with the level.
TEST_F(WatchedSummaryTest, TheLevelsEndBringsInItsOwnPicturesAsItBegins) {
    for (const bool wins : {true, false}) {
        SCOPED_TRACE(wins);
        play({.moves = 1});
        const std::shared_ptr<TexturePage> page = Level::assets().getTexture("hourGlass").page();
        const auto* pictures = dynamic_cast<const PicturePage*>(page.get());
        ASSERT_NE(pictures, nullptr);
        EXPECT_EQ(page, Level::assets().getTexture("reward_background").page());
        game->wait(1);
        EXPECT_FALSE(pictures->whole());

        if (wins)
            catchMice(4 * MICE_TO_WIN);
        else
            appBroadcast(events::MoveCounter::DECREMENT_MOVE);
        game->waitUntil("the summary", [] { return playtest::shownSummary().has_value(); });
        EXPECT_FALSE(pictures->whole());
        // Within the half second in which the summary's entrance shows none of them: they come in during play, a few
        // rows a frame.
        game->wait(0.5);
        EXPECT_TRUE(pictures->whole());
        EXPECT_EQ(playtest::shownSummary(), wins ? Outcome::WON : Outcome::LOST);
    }
}

} // namespace
