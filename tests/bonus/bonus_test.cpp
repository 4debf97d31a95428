/*
 * Plays the bonus game inside a real level and checks its outcome, its clock, its boss and its
 * data. Nearly all control goes through broadcasts: ACTIVE_SCRUMBLE starts the game, BONUS_MATCH
 * lands a hit, and CHECK_READY and GET_SCRUMBLE_ACTIVE tell how far it has come. A test enters the
 * level first, then waits through the intro or steps into the middle of it, since hits count only
 * once play has begun. The game ends when every socket has its hit or when the time, about twenty
 * seconds, runs out.
 */
#include "bonus/bonus_character.h"
#include "bonus/bonus_rules.h"
#include "bonus/goal/bonus_socket.h"
#include "engine/assets/asset_manager.h"
#include "engine/assets/atlas.h"
#include "engine/particles/particle_emitter.h"
#include "engine/text/text_field.h"
#include "events/bonus.h"
#include "events/game.h"
#include "events/score_bar.h"
#include "events/time_bar.h"
#include "events/tutorial_manager.h"
#include "models/books.h"
#include "platform/clock.h"
#include "playtest/sight.h"
#include "services/level.h"
#include "support/level_test.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

#include <cmath>
#include <fmt/core.h>

namespace {

using events::ChapterState::ACTIVE_SCRUMBLE;
using events::TimeBar::TIME_UP;
using testing::Each;
using testing::ElementsAre;
using testing::NotNull;

// The helpers hold no state of their own: each asks the running game anew, so they are of use only
// after play or prepare has set up a level.
class BonusTest : public LevelTest {
protected:
    static constexpr Rules LAST_LEVEL{.level = 5};
    // The hits that win: 19 leave the game to be lost, the 20th wins it.
    static constexpr int SOCKETS = 20;
    // Seconds from ACTIVE_SCRUMBLE to the start of play. The tests keep a margin around it: half a
    // second less is still intro, two seconds more is well into play.
    static constexpr double INTRO_TIME = 11.3;

    // Gives a reference into the level's definitions, so a test can change or remove the
    // configuration that the game will read.
    std::optional<BonusConfig>& config() { return Game::saveManager().getLevelDefinitions(levelId)->bonusConfig; }
    static bool active() { return static_cast<bool>(appBroadcast(events::ChapterState::GET_SCRUMBLE_ACTIVE)); }
    static bool ready() { return static_cast<bool>(appBroadcast(events::Bonus::CHECK_READY)); }
    // With no score bar to answer, this reads as 0, so compare two readings taken in the same
    // level.
    static int score() { return appBroadcast(events::ScoreBar::GET_SCORE).valueOr(0); }

    // No frame passes between the hits, so even twenty of them land at the same moment of the
    // game's time.
    static void hit(int times) {
        for (int i = 0; i < times; ++i)
            appBroadcast(events::Bonus::BONUS_MATCH, 0, 0);
    }
    void startPlay() {
        appBroadcast(ACTIVE_SCRUMBLE);
        game->waitUntil("the bonus game's play", ready);
    }
    // Returns at once if no game is active, so it proves an end only after a start.
    void waitForEnd() {
        game->waitUntil("the bonus game's end", [] { return !active(); });
    }
};

TEST_F(BonusTest, ALostGameComesAgainAfreshAndAWonOneNever) {
    play(LAST_LEVEL);
    // Asked about before it has begun, the bonus game gives its title and takes no play.
    const std::string title = appBroadcast(events::Bonus::GET_BONUS_TITLE).valueOr("");
    EXPECT_EQ(title, phrase(config()->title));
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(appBroadcast(events::Bonus::CHECK_READY).value(), false);
    startPlay();
    hit(SOCKETS - 1);
    waitForEnd();
    EXPECT_EQ(heard(TIME_UP), 1);
    EXPECT_EQ(heard(events::Bonus::PLAY_TIME_WARNING), 1);
    EXPECT_EQ(appBroadcast(events::Bonus::GET_BONUS_TITLE).valueOr(""), title);

    // Neither the last game's hits nor those of the intro count.
    appBroadcast(ACTIVE_SCRUMBLE);
    // Were these five kept, the 19 hits below would make 24 and win; with the lost game's 19 there
    // would be even more.
    hit(5);
    game->waitUntil("the second game", ready);
    hit(SOCKETS - 1);
    // Gives a wrongly counted win time to show, yet stays well inside the time for play.
    game->wait(5);
    EXPECT_TRUE(ready());

    const int scoreBefore = score();
    // These bring the count to 22, two more than needed, and the win must still be announced just
    // once.
    hit(3);
    waitForEnd();
    EXPECT_EQ(heard(events::ObjectiveManager::WIN_BONUS_GAME), 1);
    // The first reading was taken after 19 hits, so this is what the last three hits and the win
    // bring together.
    EXPECT_EQ(score() - scoreBefore, 15000);
    EXPECT_EQ(remaining(), LAST_LEVEL.moves);

    // The game has been won, so asking for it again starts nothing and the board must come back
    // within reach.
    appBroadcast(ACTIVE_SCRUMBLE);
    EXPECT_FALSE(active());
    game->waitUntil("the board", playtest::boardIsWithinReach);
}

// The opening ribbon's "activated" borrows the big title's look, but sets its letters as close as any caption.
TEST_F(BonusTest, TheOpeningCaptionTakesTheTitlesLookButNotItsSpacing) {
    play(LAST_LEVEL);
    appBroadcast(ACTIVE_SCRUMBLE);
    const std::string activated = upperPhrase("activated");
    // The same word is shown in two text fields, one in the title's colour and one in white, so
    // the colour is what tells them apart.
    const auto caption = [&](Color color) {
        return dynamic_cast<const TextField*>(playtest::findShown([&](const DisplayObject& object) {
            const auto* text = dynamic_cast<const TextField*>(&object);
            return text && text->text() == activated && text->style().color == color;
        }));
    };
    game->waitUntil("the caption", [&] { return caption(Styles::bigYellowOrange.color) != nullptr; });
    EXPECT_EQ(caption(Styles::bigYellowOrange.color)->style(), Styles::bigYellowOrange.withSpacing(0, 0));
    const TextField* white = caption(WHITE);
    ASSERT_THAT(white, NotNull());
    EXPECT_EQ(white->style().letterSpacing, 0);
}

TEST_F(BonusTest, TheLastHitWinsEvenIfItsSocketFillsAfterTheTime) {
    play(LAST_LEVEL);
    startPlay();
    // Leaves about half a second of play: too little for the last socket to fill, enough for the
    // hits to count.
    game->wait(19.5);
    hit(SOCKETS);
    waitForEnd();
    EXPECT_EQ(heard(TIME_UP), 0);
    EXPECT_EQ(heard(events::ObjectiveManager::WIN_BONUS_GAME), 1);
}

// As after a stall of the machine: the warning still comes, after the end.
TEST_F(BonusTest, AFrameThatComesLateBringsTheEndAndThenTheWarning) {
    play(LAST_LEVEL);
    startPlay();
    game->wait(1);
    // Throws away what was logged so far, so that the search below sees only what follows the
    // jump.
    game->takeEvents();
    // The clock leaps with no frame in between. With the second already played this makes 21, past
    // both the warning and the end, so the next frames find both overdue.
    game->machine().clock().advance(20);
    game->wait(0.1);
    std::vector<std::string> ends;
    // The space added to the line lets a name at its very end match too, while the spaces around
    // the name keep it from matching inside a longer one.
    for (const std::string& line : game->takeEvents())
        for (const std::string_view name : {TIME_UP.name, events::Bonus::PLAY_TIME_WARNING.name})
            if ((line + " ").find(fmt::format(" {} ", name)) != std::string::npos)
                ends.emplace_back(name);
    EXPECT_THAT(ends, ElementsAre(TIME_UP.name, events::Bonus::PLAY_TIME_WARNING.name));
}

TEST_F(BonusTest, PausesCostNoTimeNotEvenOneDuringTheGoText) {
    play(LAST_LEVEL);
    appBroadcast(ACTIVE_SCRUMBLE);
    game->wait(INTRO_TIME - 0.5);
    appBroadcast(events::ChapterState::PAUSE);
    // Longer than the intro and the play together, so a clock that ran on through the pause would
    // be noticed.
    game->wait(30);
    EXPECT_FALSE(ready());
    appBroadcast(events::ChapterState::UNPAUSE);
    game->waitUntil("play", ready, 2);

    game->wait(10);
    appBroadcast(events::ChapterState::PAUSE);
    game->wait(30);
    appBroadcast(events::ChapterState::UNPAUSE);
    // With the 10 seconds before the pause this makes 19.5 of play, just short of the end; the
    // next second makes 20.5 and passes it.
    game->wait(9.5);
    EXPECT_EQ(heard(TIME_UP), 0);
    game->wait(1);
    EXPECT_EQ(heard(TIME_UP), 1);
}

TEST_F(BonusTest, WaitsForTheBossTutorialOnlyWhileItLivesAndThenHasNoCountdown) {
    for (const bool endsEarly : {false, true}) {
        SCOPED_TRACE(endsEarly);
        play(LAST_LEVEL);
        // The listener belongs to this object and goes with it, so destroying the object is what
        // ends the tutorial for the game.
        const Handle<Object> tutorial = owner.make<Object>();
        Broadcaster::addAppListener(events::TutorialManager::IS_BOSS_TUTORIAL, tutorial.get(), [] { return true; });
        appBroadcast(ACTIVE_SCRUMBLE);
        // In both rounds the tutorial is alive when the bonus game starts; here it dies during the
        // intro, and play then begins without waiting.
        if (endsEarly)
            tutorial.destroy();
        game->wait(INTRO_TIME + 2);
        EXPECT_EQ(ready(), endsEarly);

        tutorial.destroy();
        appBroadcast(events::TutorialManager::CLEAR_TUTORIAL_STATE);
        // Longer than a timed game lasts. Still being ready shows that there is no countdown, even
        // in the round where the tutorial ended early.
        game->wait(30);
        EXPECT_TRUE(ready());
    }
}

// With a window, where the loads put pages on the GPU.
class WatchedBonusTest : public BonusTest {
protected:
    // The constructor runs before SetUp and the test's body, so the option is in place before any
    // game starts.
    WatchedBonusTest() { options.watched = true; }
};

// A pause stops the level's clock, but not the sparks of a socket that has just been filled.
TEST_F(BonusTest, ASocketsSparksStopAndGoByTheDefaultClockEvenDuringAPause) {
    // An emitter counts only if its parent is a socket, so sparks from elsewhere on the screen
    // cannot satisfy the test.
    const auto sparks = [] {
        return playtest::findShown([](const DisplayObject& object) {
            return dynamic_cast<const ParticleEmitter*>(&object) && dynamic_cast<const BonusSocket*>(object.parent());
        });
    };
    play(LAST_LEVEL);
    startPlay();
    hit(1);
    game->wait(0.25);
    ASSERT_TRUE(sparks());
    appBroadcast(events::ChapterState::PAUSE);
    // The sparks are now 0.75 seconds old and still there; at 0.95 they are gone. Had the pause
    // held them, they would still be at 0.25 and showing.
    game->wait(0.5);
    EXPECT_TRUE(sparks());
    game->wait(0.2);
    EXPECT_FALSE(sparks());
}

// On a phone the boss comes to rest by the width of his whole group as it set off: mirrored, leaning, the boss still
// flat on his book, so wider than the book alone.
TEST_F(BonusTest, OnAPhoneTheBossComesToRestByHisGroupsWidthAsItSetOff) {
    constexpr double GROUP_WIDTH_AT_START = 309.797;
    options.device = "phone";
    play(LAST_LEVEL);
    startPlay();
    const Handle<BonusCharacter> boss = playtest::findShown<BonusCharacter>();
    ASSERT_TRUE(boss);
    // Half the width is 154.8985, cut to 154, so the group rests 104 to the left of the centre.
    // Any width from 308 to just under 310 gives the same place.
    EXPECT_EQ(boss->parent()->x, Constants::CenterX() + 50 - std::floor(GROUP_WIDTH_AT_START / 2));
}

// The boss's end that the game has come to is in before it shows, and the other one never comes.
TEST_F(WatchedBonusTest, TheBossPagesAreThereOnlyWhileTheBonusGameCanDrawThem) {
    play(LAST_LEVEL);
    // Gives null for a page of another kind, which the assertion below catches before the pointers
    // are used.
    const auto pageOf = [](std::string_view picture) {
        return dynamic_cast<const PicturePage*>(Level::assets().getTexture(picture).page().get());
    };
    const std::array pages{pageOf("b01ch01_bonus_idle_04"), pageOf("b01ch01_bonus_win_04"),
                           pageOf("b01ch01_bonus_lose_04")};
    ASSERT_THAT(pages, Each(NotNull()));
    const auto loaded = [&] { return std::vector{pages[0]->whole(), pages[1]->whole(), pages[2]->whole()}; };
    EXPECT_THAT(loaded(), ElementsAre(false, false, false));

    // The rounds must run lost first, then won, because a won game does not come again in the same
    // level.
    struct Ending {
        int hits;
        const char* state;
        // In the order of the pages above: idle, win, lose.
        std::vector<bool> loaded;
    };
    // Lost, and then won.
    for (const Ending& ending : {Ending{SOCKETS - 1, BonusCharacter::LOSE, {true, false, true}},
                                 Ending{SOCKETS, BonusCharacter::WIN, {true, true, false}}}) {
        SCOPED_TRACE(ending.state);
        appBroadcast(ACTIVE_SCRUMBLE);
        game->wait(1);
        EXPECT_THAT(loaded(), ElementsAre(true, false, false));
        game->waitUntil("the bonus game's play", ready);
        hit(ending.hits);
        const Handle<BonusCharacter> boss = playtest::findShown<BonusCharacter>();
        ASSERT_TRUE(boss);
        game->waitUntil("the boss's end", [&] { return boss->currentState() == ending.state; });
        // Checked at the moment the state changes: the page of this end must already be whole, and
        // that of the other end must not be.
        EXPECT_EQ(loaded(), ending.loaded);
        waitForEnd();
        EXPECT_THAT(loaded(), ElementsAre(false, false, false));
    }
}

TEST_F(BonusTest, BadDataSkipsTheGameAndLeavesTheLevelPlayable) {
    // Each fault calls config() only when it is run. The last two reach into a configuration that
    // the first has removed, so they rely on prepare to bring it back.
    const std::function<void()> faults[] = {
        [&] { config().reset(); },
        [&] { config()->characterConfig.classPath = "bonus.character.Nobody"; },
        [&] { config()->characterConfig.health = -10; },
    };
    for (const auto& spoil : faults) {
        prepare(LAST_LEVEL);
        // Must stand between prepare and enter: the data has to be there to be spoiled, and the
        // level must not have begun with it yet.
        spoil();
        enter();
        appBroadcast(ACTIVE_SCRUMBLE);
        EXPECT_FALSE(active());
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("is skipped")));
        game->waitUntil("the board", playtest::boardIsWithinReach);
    }
}

TEST_F(BonusTest, TheBossIdlesAgainAfterAHitButNotAfterTheWin) {
    play(LAST_LEVEL);
    // A boss whose hit looks just like its idling: the return to IDLE must not depend on the two
    // animations being different.
    BonusCharacterConfig sharing = config()->characterConfig;
    sharing.hit = sharing.idle;
    for (const BonusCharacterConfig& runs : {config()->characterConfig, sharing}) {
        // Put straight into the game's state, so the boss is tried without a bonus game around it.
        auto* boss = appBroadcast(events::Game::GET_STATE).orNull()->add<BonusCharacter>(runs);
        boss->setState(BonusCharacter::HIT);
        game->wait(5);
        EXPECT_EQ(boss->currentState(), BonusCharacter::IDLE);
        // A level file may name a state that no boss has: it changes nothing and is not an error.
        appBroadcast(events::BonusCharacter::SET_STATE, std::string("BonusCharacter.DANCE"));
        EXPECT_EQ(boss->currentState(), BonusCharacter::IDLE);

        boss->setState(BonusCharacter::HIT);
        boss->setState(BonusCharacter::WIN);
        // The win is final: this hit must not replace it, nor may the boss drift back to idling in
        // the seconds that follow.
        boss->setState(BonusCharacter::HIT);
        game->wait(5);
        EXPECT_EQ(boss->currentAnimation(), runs.win.alias);
        boss->destroy();
    }
}

// Data files may ask the boss, which answers before it has come on.
TEST_F(BonusTest, TheBossAnswersItsNameAndHealthFromItsMaking) {
    play(LAST_LEVEL);
    BonusCharacterConfig named = config()->characterConfig;
    named.name = "Knave";
    named.health = 55;
    // Made but never put on the stage, so the answers can only come from its construction.
    auto* boss = owner.make<BonusCharacter>(named);
    EXPECT_EQ(appBroadcast(events::BonusCharacter::GET_NAME).valueOr(""), "Knave");
    EXPECT_EQ(appBroadcast(events::BonusCharacter::GET_HEALTH).valueOr(0), 55);
    boss->destroy();
    // With the boss gone nobody answers, which also shows that the two answers above were his.
    EXPECT_FALSE(appBroadcast(events::BonusCharacter::GET_NAME).answered());
}

// And a socket of its own, which any level can show.
TEST_F(BonusTest, EveryChaptersGemHasANameAndASocket) {
    play({});
    for (const books::Book& book : books::all())
        for (int chapter = 1; chapter <= books::CHAPTERS_PER_BOOK; ++chapter) {
            // The gem's name serves both as the key of its phrase and as the end of its socket's
            // texture name, so a renamed gem needs both.
            const std::string gem = bonus_rules::gemName(book.chapterId(chapter));
            EXPECT_NE(phrase(gem), "[null]");
            EXPECT_TRUE(Level::assets().hasTexture("bonusSocket_" + gem)) << gem;
        }
}

} // namespace
