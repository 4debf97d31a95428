/*
 * Drives the level-start popup by taps on its texts and on fixed stage points, and checks what
 * reaches the save, the level and the screen. The first fixture adds the popup to the current
 * state with a known set of powerups, and a test then sets stock, coins or lives, selects and
 * presses play. What was taken along is read back by broadcasts once the level runs. The second
 * fixture starts the game anew for each language and measures the popup's title on a tablet and on
 * a phone.
 */
#include "book/popup/chapter_popups.h"
#include "core/state.h"
#include "engine/assets/asset_manager.h"
#include "events/chapter_popups.h"
#include "events/chapter_state.h"
#include "events/game.h"
#include "events/interface_events.h"
#include "models/books.h"
#include "models/level/level_definitions.h"
#include "models/powerups.h"
#include "playtest/gallery/text_check.h"
#include "playtest/sight.h"
#include "services/content/asset_folders.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "support/game_test.h"
#include "tutorial/tutorial_manager.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/widgets/texture_button.h"
#include "ui/widgets/title_banner.h"

namespace {

using Powerups::POWERUP_BOMB;
using Powerups::POWERUP_CROSSFIRE;
using Powerups::POWERUP_HYPER;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The level-start popup, and the coin popups that it leads to.
class LevelStartTest : public GameTest {
protected:
    static constexpr const char* LEVEL = "ChapterWonderland13";
    // On the tablet.
    static constexpr Point PLAY{512, 494};
    static constexpr Point CLOSE{812, 104};
    static constexpr Point COIN_POPUP_CLOSE{702, 159};

    void SetUp() override {
        GameTest::SetUp();
        start().loginAsGuest();
        game->waitForText("tap to enter");
        // A lesson would otherwise start over the popup as soon as a bomb is in stock; the test of
        // the lesson turns tutorials on again itself.
        Game::currentPlayer().tutorialEnabled = false;
        saves().saveProgress()->toggleStoryboard(books::FIRST_CHAPTER);
        // Fixes which powerups the popup offers, and in which order, whatever the level's own data
        // says. It has to happen before a popup is opened.
        saves().getLevelDefinitions(LEVEL)->chapterLevel.powerupsArray = {POWERUP_BOMB, POWERUP_CROSSFIRE,
                                                                          POWERUP_HYPER};
        // What the book screen, the popup's owner outside a level, has loaded.
        for (const platform::Path& folder : asset_folders::book(books::BOOK_WONDERLAND))
            Game::assetsBook().enqueue(folder);
        Game::assetsBook().loadQueueNow();
    }

    // The default wait lets the popup come in until its play button is live. After 1.1 seconds it
    // is not, which the first test makes use of.
    void open(double wait = 1.5) {
        popup = Game::services().stateMachine->currentState()->add<ChapterPopups>(books::FIRST_CHAPTER, 3);
        popup->transitionIn();
        game->wait(wait);
    }
    void doubleTap(std::string_view text) {
        game->wait(0.5);
        const Point place = playtest::findText(text).value();
        game->tap(place);
        // Wherever the button has slid to by now.
        game->tap(playtest::findText(text).value_or(place));
        game->wait(0.5);
    }

    static SaveManager& saves() { return Game::saveManager(); }
    static int stock(const char* id) { return saves().saveProgress()->powerups.getPowerupQuantity(id); }
    static void give(const char* id, int count) { saves().saveProgress()->powerups.setPowerupQuantity(id, count); }
    // Call it after play was pressed. Until the level answers the broadcast the value falls back
    // to 0, so the wait ends only when level 3 itself is there, and the powerups are asked for
    // after that.
    std::vector<std::string> powerupsInPlay() {
        game->tapText("tap to continue");
        game->waitUntil("the level",
                        [] { return appBroadcast(events::ChapterState::GET_CHAPTER_LEVEL).valueOr(0) == 3; });
        return appBroadcast(events::ChapterState::GET_POWERUPS).valueOr({});
    }

    // Turns false once the popup is gone, so a test can ask whether it still lives.
    Handle<ChapterPopups> popup;
};

TEST_F(LevelStartTest, PlayTakesOneOfEachSelectedPowerupIntoTheLevel) {
    give(POWERUP_BOMB, 1);
    give(POWERUP_CROSSFIRE, 2);
    give(POWERUP_HYPER, 3);
    open(1.1);
    game->tap(PLAY);
    EXPECT_TRUE(popup) << "play is not live yet";

    // Cross fire is tapped twice and so is deselected again: its stock stays at 2, while the bomb
    // goes from 1 to 0 and the hyper star from 3 to 2. The hyper star is tapped first but comes
    // last in the level, since the list follows the order on offer and not the order of the taps.
    for (const char* name : {"hyper star", "cross fire", "bomb", "cross fire"})
        game->tapText(name);
    game->wait(0.5);
    game->tap(PLAY);
    EXPECT_EQ(Game::shownScreen(), books::FIRST_CHAPTER);
    EXPECT_THAT(powerupsInPlay(), ElementsAre(POWERUP_BOMB, POWERUP_HYPER));
    EXPECT_THAT((std::array{stock(POWERUP_BOMB), stock(POWERUP_CROSSFIRE), stock(POWERUP_HYPER)}),
                ElementsAre(0, 2, 2));
}

TEST_F(LevelStartTest, PlayIsHandedOverOnlyToAnOwnerThatListensOnThePopupItself) {
    give(POWERUP_BOMB, 2);
    std::vector<std::string> heardBy;
    auto* bystander = Game::services().stateMachine->currentState()->add<SpriteComponent>();
    bystander->addAppListener(events::ChapterPopups::ON_PLAY, [&](const std::vector<std::string>& powerups) {
        heardBy.push_back("bystander " + powerups.at(0));
    });
    open();
    // Both listeners hear the play, but only this one, on the popup itself, takes it over. The
    // game then stays on the menu, although the bomb has already been taken from the stock, 2 to
    // 1.
    popup->addAppListener(events::ChapterPopups::ON_PLAY, [&](const std::vector<std::string>& powerups) {
        heardBy.push_back("owner " + powerups.at(0));
    });
    game->tapText("bomb");
    game->tap(PLAY);
    game->wait(0.5);
    EXPECT_THAT(heardBy, ElementsAre("bystander powerup_bomb", "owner powerup_bomb"));
    EXPECT_EQ(Game::shownScreen(), Screens::MAIN_MENU);
    EXPECT_EQ(stock(POWERUP_BOMB), 1);

    // The bystander goes on listening, but nobody listens on the new popup, so this time play
    // starts the level with the one bomb that is left.
    popup->destroy();
    open();
    game->tapText("bomb");
    game->tap(PLAY);
    EXPECT_EQ(Game::shownScreen(), books::FIRST_CHAPTER);
    EXPECT_THAT(powerupsInPlay(), ElementsAre(POWERUP_BOMB));
}

TEST_F(LevelStartTest, OnTheBookScreenTheBannerLeavesTheCoinsInSight) {
    saves().setCoins(12345);
    game->enterBook(books::FIRST_CHAPTER);
    game->wait(7);
    // Goes through the book screen's own event instead of open(), because the banner's place among
    // the coins and bars of that screen is what counts here.
    appBroadcast(events::InterfaceEvents::OPEN_LEVEL_POPUP, std::string(books::FIRST_CHAPTER), 3, 0, 0);
    game->wait(1.5);
    const TitleBanner* banner = playtest::findShown<TitleBanner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_DOUBLE_EQ(banner->stageBounds().bottom(), Constants::CenterY() - 80 - 150);
    EXPECT_FALSE(banner->stageBounds().contains(playtest::findText("12,345").value()));
}

TEST_F(LevelStartTest, AFirstBombIsTaughtAndTheLessonGoesWithThePopup) {
    Game::currentPlayer().tutorialEnabled = true;
    open();
    // Tutorials are on but there is no bomb in stock yet, so there is nothing to teach.
    EXPECT_FALSE(TutorialManager::instance().inProgress());
    game->back();

    give(POWERUP_BOMB, 1);
    open();
    EXPECT_TRUE(TutorialManager::instance().inProgress());
    game->back();
    EXPECT_FALSE(TutorialManager::instance().inProgress());
}

// It lives a quarter of a second after its close, and until then its play still starts the level; after it nothing is
// left to press.
TEST_F(LevelStartTest, AClosingPopupCanStillBePlayedUntilItGoes) {
    open();
    game->tap(CLOSE);
    // Just past the quarter of a second, so the popup has to be gone by now.
    game->wait(0.3);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(playtest::findText("play"));

    open();
    game->tap(CLOSE);
    game->tap(playtest::findText("play").value());
    EXPECT_EQ(Game::shownScreen(), books::FIRST_CHAPTER);
}

TEST_F(LevelStartTest, BombsCostExactlyTheirPriceAndComeBackSelected) {
    // One coin short of the price: the purchase must change neither the coins nor the stock.
    saves().setCoins(4999);
    open();
    game->tapText("bomb");
    game->tapText("5000");
    game->waitForText("enough coins");
    EXPECT_EQ(std::pair(saves().coins(), stock(POWERUP_BOMB)), std::pair(4999, 0));

    // Leaves the message about the coins and returns to the offer, which is still open for a
    // second try at the same price.
    game->tapText("back");
    saves().setCoins(5000);
    game->tapText("5000");
    EXPECT_EQ(std::pair(saves().coins(), stock(POWERUP_BOMB)), std::pair(0, 3));
    game->wait(0.5);
    // The bomb is not tapped again after the purchase; that it still comes into the level shows
    // that buying selected it.
    game->tap(PLAY);
    EXPECT_THAT(powerupsInPlay(), ElementsAre(POWERUP_BOMB));
}

TEST_F(LevelStartTest, ADoubleTapPaysOnce) {
    saves().setCoins(20000);
    open();
    game->tapText("bomb");
    // A reference, so that it also shows the sounds of the taps that follow; a copy would stop
    // here.
    const std::vector<std::string>& sounds = heard();
    doubleTap("5000");
    // One payment takes 5000 and gives 3 bombs. Two would leave 10000 coins and 6 bombs.
    EXPECT_EQ(std::pair(saves().coins(), stock(POWERUP_BOMB)), std::pair(15000, 3));
    game->wait(0.5);
    EXPECT_EQ(std::ranges::count(sounds, QVRSoundManager::SFX_SUCCESSFULL_PURCHASE), 1);
    EXPECT_THAT(sounds, Contains(QVRSoundManager::SFX_POPUP_OUT));
}

TEST_F(LevelStartTest, WithNoLifePlayTakesNoStockAndOffersLives) {
    give(POWERUP_BOMB, 1);
    saves().setLife(0);
    saves().setCoins(10000);
    open();
    game->tapText("bomb");
    game->tap(PLAY);
    game->waitForText("out of lives");
    // Play is refused before the stock is touched, so the selected bomb is still there for the
    // play at the end.
    EXPECT_EQ(stock(POWERUP_BOMB), 1);

    // Closing the offer brings the countdown back; buying closes both.
    doubleTap("buy more lives");
    // A single close must clear the offer although its button was tapped twice, so the double tap
    // may open only one.
    game->tap(COIN_POPUP_CLOSE);
    game->wait(0.5);
    EXPECT_THAT(game->texts(), Not(Contains("5000")));
    game->tapText("buy more lives");
    doubleTap("5000");
    EXPECT_EQ(std::pair(saves().coins(), saves().life()), std::pair(5000, 5));
    game->tap(PLAY);
    EXPECT_THAT(powerupsInPlay(), ElementsAre(POWERUP_BOMB));
}

TEST_F(LevelStartTest, ACoinPopupThatIsClosingAtAChangeOfScreenStillGoes) {
    appBroadcast(events::Game::PURCHASE_POWERUP, POWERUP_BOMB);
    game->wait(0.5);
    // No wait between the close and the change of screen: the popup must be caught in the middle
    // of closing. If it stayed behind, the menu's options could not be reached below.
    game->tap(COIN_POPUP_CLOSE);
    Game::setState(Screens::MAIN_MENU);
    game->wait(3);
    game->tapText("options");
    game->waitForText("okay");
}

TEST_F(LevelStartTest, ThePauseMenuRestartsThroughItForOneLifeAndOneOfTheStock) {
    give(POWERUP_BOMB, 3);
    game->enterLevel(LEVEL);
    game->wait(2);
    game->back();
    game->tapText("restart round");
    game->wait(1.5);
    // The first restart is given up here. The stock and the lives checked below must show only the
    // second one, which is played.
    game->tap(CLOSE);
    game->wait(0.7);
    game->tapText("restart round");
    game->wait(1.5);
    game->tapText("bomb");
    doubleTap("play");
    // Two taps on play take one bomb, 3 to 2, and not two.
    EXPECT_EQ(stock(POWERUP_BOMB), 2);

    game->wait(3);
    game->tapText("continue");
    EXPECT_THAT(powerupsInPlay(), ElementsAre(POWERUP_BOMB));
    EXPECT_EQ(saves().life(), 4);
}

class LevelStartTitleTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void open(const char* language, const char* chapter, int level) {
        options.device = GetParam();
        options.language = language;
        // Device and language must be set before this, as they take effect at the start. The loops
        // below therefore call close() after each case and come back here for the next.
        start().loginAsGuest();
        for (const platform::Path& folder : asset_folders::book(books::findChapter(chapter).book->id))
            Game::assetsBook().enqueue(folder);
        Game::assetsBook().loadQueueNow();
        Game::services().stateMachine->currentState()->add<ChapterPopups>(chapter, level)->transitionIn();
        game->wait(1.5);
    }
};

INSTANTIATE_TEST_SUITE_P(Devices, LevelStartTitleTest, testing::Values("tablet", "phone"));

// The longest chapter names: the title keeps its letters apart at a size that reads, and its level number stands
// clear of the close button.
TEST_P(LevelStartTitleTest, ALongTitleKeepsItsNumberClearOfTheCloseButton) {
    struct Case {
        const char* language;
        const char* chapter;
        int level;
        // On a tablet and on a phone, where the close button stands further in.
        double size[2];
    };
    const Case cases[] = {
        {"en", "ChapterWonderland2", 4, {34, 33}},
        {"fr", "ChapterDracula5", 6, {32, 30}},
        {"de", "ChapterWonderland4", 20, {33, 31}},
        {"en", "ChapterOz1", 1, {40, 40}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.chapter);
        open(each.language, each.chapter, each.level);

        const auto* banner = playtest::findShown<TitleBanner>();
        ASSERT_TRUE(banner);
        // Relies on the order of the children: the title is the banner's last, its letters are the
        // title's first, and the level number is the last of the letters. A new child at one of
        // those ends would have to be allowed for here.
        const auto* title = dynamic_cast<const CurvedText*>(banner->children().back());
        // The panel's own: the only button beside its play and objectives buttons, which are drawn.
        const TextureButton* closeButton = nullptr;
        for (const DisplayObject* part : banner->parent()->children())
            if (const auto* button = dynamic_cast<const TextureButton*>(part))
                closeButton = button;
        ASSERT_TRUE(title && closeButton);
        const auto* letters = dynamic_cast<const DisplayObjectContainer*>(title->children().front());
        const auto* number = dynamic_cast<const TextField*>(letters->children().back());
        // The comparison gives 0 on a tablet and 1 on a phone, and so picks the size: the German
        // title is expected at 33 on the one and 31 on the other.
        EXPECT_EQ(number->style().size, each.size[GetParam() == std::string("phone")]);
        const Rect ink = number->stageTransform().apply(number->textBounds());
        const Rect button = closeButton->stageBounds();
        // The button is round: no point of the number's ink lies inside its circle.
        const Point middle = button.center();
        // The ink's point closest to the button's centre, found by clamping the centre into the
        // ink. With a centre of 800, 100 and ink from 700 to 760 across and 90 to 120 down it is
        // 760, 100, at a distance of 40. A centre inside the ink gives 0 and fails.
        const Point nearest{std::clamp(middle.x, ink.x, ink.right()), std::clamp(middle.y, ink.y, ink.bottom())};
        EXPECT_GT(distance(nearest, middle), button.width / 2);
        close();
    }
}

// The ribbon's band ends above the objective's line, whose box it tucks under: the largest titles, whose arch hangs
// lowest, in the languages whose chapter names are shortest.
TEST_P(LevelStartTitleTest, TheMainObjectiveReadsBelowTheTitle) {
    const std::pair<const char*, const char*> cases[] = {
        {"en", "ChapterWonderland1"}, {"it", "ChapterWonderland2"}, {"de", "ChapterWonderland2"}};
    for (const auto& [language, chapter] : cases) {
        SCOPED_TRACE(language);
        open(language, chapter, 1);
        const std::string title = "\"" + upperPhrase(chapter) + " - 1\"";
        std::vector<std::string> onTitle;
        // The check reports every text fault on the screen, and only those about the title count
        // here. The words must stay in step with the checker's own, as a fault worded otherwise
        // would not be picked up.
        for (const std::string& fault : playtest::TextCheck(language).faults())
            if (fault.ends_with(" lies on " + title))
                onTitle.push_back(fault);
        EXPECT_THAT(onTitle, testing::IsEmpty());
        close();
    }
}

} // namespace
