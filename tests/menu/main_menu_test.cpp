/*
 * Drives the main menu, its login, options and credits, and the way to the shelf, by tapping texts
 * and points as a player would. Most tests begin as a guest who has played before, since a first
 * session skips the menu and goes to a level. State that must last is checked by quitting the
 * runtime and starting it again, and the rest is read from the shown texts, the sounds heard, the
 * counted events and the save.
 */
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/display/stage.h"
#include "engine/runtime.h"
#include "events/facebook_manager_event.h"
#include "events/main_menu.h"
#include "menu/main/library_scene.h"
#include "menu/main/main_menu.h"
#include "models/books.h"
#include "playtest/sight.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "support/game_test.h"
#include "support/pixels.h"
#include "ui/widgets/internet_monitor_icon.h"

namespace {

using testing::Contains;
using testing::Not;

// On the tablet.
constexpr Point MUSIC_THUMB{654, 381};
// Both thumbs are given where they stand at full volume. A drag of 105 to the left gives 0.5, and
// one of 400 runs past the end and gives 0.
constexpr Point EFFECTS_THUMB{654, 429};
constexpr Point TUTORIALS_ON{542, 309};
constexpr Point TUTORIALS_OFF{624, 309};

class MainMenuTest : public GameTest {
protected:
    // The login makes the save, and only the second start finds it and shows the menu with "tap to
    // enter".
    void startAsReturningGuest() {
        start().loginAsGuest();
        restart();
    }
    void restart() {
        runtime().quit();
        start().waitForText("tap to enter");
        game->wait(1);
    }
    void openOptions() {
        game->tapText("options");
        game->wait(0.5);
    }
    void acceptOptions() {
        game->tapText("okay");
        game->wait(0.5);
    }
    void tapWhenItHasArrived(std::string_view text) {
        game->waitForText(text);
        // The text can be found while its panel is still moving, and the tap should meet it at
        // rest.
        game->wait(1);
        game->tapText(text);
    }
    // Looked up at each call, so it gives the current record after a restart or a new login too.
    static SaveProgress& progress() { return *Game::saveManager().saveProgress(); }
};

// The door's light is shown as bands that end at its oval: on the screen they are its one picture.
TEST_F(MainMenuTest, TheDoorsLightInBandsShowsAsItsOnePictureDoes) {
    for (const char* device : {"tablet", "phone"}) {
        SCOPED_TRACE(device);
        options.device = device;
        startAsReturningGuest();
        auto* scene = playtest::findShown<LibraryScene>();
        ASSERT_TRUE(scene);
        Stage& stage = runtime().stage();
        // Draws the light over a plain wall that hides the scene behind it. It destroys both
        // afterwards, so the next shot starts from the same stage and the light passed in must not
        // be used again.
        const auto shot = [&](DisplayObject* light) {
            auto* wall = stage.add<Quad>(Constants::GameWidth(), Constants::GameHeight(), 0x30406A);
            stage.addChild(light);
            platform::Bitmap picture = runtime().screenshot();
            wall->destroy();
            light->destroy();
            return picture;
        };
        DisplayObject* bands = scene->makeDoorGlow();
        Image* whole = scene->make<Image>(Game::assetsMenu().getTexture("main_door_volumetrics"));
        // The place and scale are copied before the first shot, which destroys the bands. One
        // scale serves both axes.
        whole->setPosition(bands->x, bands->y);
        whole->setScale(bands->scaleX);
        const platform::Bitmap inBands = shot(bands);
        const platform::Bitmap inOne = shot(whole);
        ASSERT_EQ(inBands.pixels.size(), inOne.pixels.size());
        EXPECT_TRUE(inBands.pixels == inOne.pixels);
        // Something of the light shows against the wall.
        EXPECT_NE(colorAt(inOne, inOne.width / 2, inOne.height * 2 / 3), 0x30406A);
    }
}

TEST_F(MainMenuTest, TheFirstSessionGoesStraightToALevelAndTheNextToTheMenu) {
    start();
    tapWhenItHasArrived("play");
    game->waitUntil(
        "the first level", [] { return Game::shownScreen() == books::FIRST_CHAPTER; }, 3);
    EXPECT_EQ(progress().sessionNumber, 1);

    // The new start raises the session number to 2; going to the shelf and back to the menu,
    // further down, leaves it there.
    restart();
    EXPECT_THAT(game->texts(), Contains("Hello, Guest"));
    EXPECT_EQ(progress().sessionNumber, 2);

    // Or the lesson about the map would open a book.
    Game::currentPlayer().tutorialEnabled = false;
    game->tapText("tap to enter");
    game->waitUntil(
        "the shelf", [] { return Game::shownScreen() == Screens::book(); }, 2);
    game->wait(2);
    game->back();
    game->waitForText("tap to enter");
    EXPECT_EQ(progress().sessionNumber, 2);
}

TEST_F(MainMenuTest, TheBackKeyClosesOptionsAndCreditsAtOnceAndThenQuits) {
    startAsReturningGuest();
    openOptions();
    // Half volume is set here but never accepted with "okay", so the back key must drop it and
    // leave the volume at 1.
    game->drag(MUSIC_THUMB, MUSIC_THUMB - Point{105, 0});
    game->tapText("credits");
    game->waitForText("Lewis Carroll");

    game->back();
    EXPECT_FALSE(runtime().hasQuit());
    // Shown texts are compared as drawn, in capitals, unlike the names given to the taps. In small
    // letters this check would pass whatever was on the screen.
    EXPECT_THAT(game->texts(), Not(testing::AnyOf(Contains("OKAY"), Contains("BACK"))));
    EXPECT_EQ(Game::currentPlayer().musicVolume, 1);
    game->back();
    EXPECT_TRUE(runtime().hasQuit());
}

TEST_F(MainMenuTest, TheCreditsEndBehindTheirBanner) {
    startAsReturningGuest();
    openOptions();
    game->tapText("credits");
    game->waitForText("Lewis Carroll");
    // The banner's middle; no row may show above it, while the rows roll on up to the top and beyond.
    constexpr double BANNER_MIDDLE = 70;
    double highest = Constants::GameHeight();
    // Looks 48 times, every quarter of a second. The final equality asks for two things: the row
    // did reach the banner's middle, and it never showed above it. If the row were never seen, the
    // game's height would remain and the test would fail.
    for (double rolled = 0; rolled < 12; rolled += 0.25) {
        for (const playtest::ShownText& shown : playtest::shownTexts())
            if (shown.text == "Lewis Carroll, 1865")
                highest = std::min(highest, shown.area.y);
        game->wait(0.25);
    }
    EXPECT_EQ(highest, BANNER_MIDDLE);
}

TEST_F(MainMenuTest, TheOptionsComeAndGoAndTheDoorOpensAudibly) {
    startAsReturningGuest();
    const std::vector<std::string>& sounds = heard();
    openOptions();
    acceptOptions();
    EXPECT_THAT(sounds, testing::IsSupersetOf({QVRSoundManager::SFX_POPUP_IN, QVRSoundManager::SFX_POPUP_OUT}));

    Game::currentPlayer().tutorialEnabled = false;
    game->tapText("tap to enter");
    game->wait(0.5);
    EXPECT_THAT(sounds, Contains(QVRSoundManager::SFX_OPEN_DOOR));
}

TEST_F(MainMenuTest, VolumesAndTheTutorialSwitchSurviveARestart) {
    startAsReturningGuest();
    openOptions();
    game->drag(MUSIC_THUMB, MUSIC_THUMB - Point{105, 0});
    game->drag(EFFECTS_THUMB, EFFECTS_THUMB - Point{400, 0});
    game->tap(TUTORIALS_OFF);
    acceptOptions();

    restart();
    // The music gets a tolerance because its value depends on where the drag ended; the effects
    // were dragged past the end, so theirs is exactly 0.
    EXPECT_NEAR(Game::soundManager().getMusicVolume(), 0.5, 0.01);
    EXPECT_EQ(Game::soundManager().getSfxVolume(), 0);
    EXPECT_FALSE(Game::currentPlayer().tutorialEnabled);

    // Switching the tutorials off leaves entries in this list, and switching them on again empties
    // it.
    EXPECT_THAT(progress().tutorialArray, Not(testing::IsEmpty()));

    openOptions();
    game->tap(TUTORIALS_ON);
    acceptOptions();
    restart();
    EXPECT_TRUE(Game::currentPlayer().tutorialEnabled);
    EXPECT_THAT(progress().tutorialArray, testing::IsEmpty());
    EXPECT_NEAR(Game::soundManager().getMusicVolume(), 0.5, 0.01);
}

TEST_F(MainMenuTest, ConnectingOfflineLeadsBackToTheLoginAndLosesNothing) {
    startAsReturningGuest();
    Game::saveManager().setCoins(123);
    game->tapText("connect");
    game->waitForText("connection unavailable");
    game->tapText("back");
    tapWhenItHasArrived("play");
    game->waitForText("tap to enter");
    EXPECT_EQ(Game::saveManager().coins(), 123);
}

TEST_F(MainMenuTest, ASocialPlayerPlaysOfflineUntilLoggingOut) {
    start();
    // The new progress becomes the current one, and its text is then stored for player 42, so the
    // order matters. The greeting takes the name from the progress, not "Wendy", and cuts it to 20
    // characters, where é counts as one although it takes two bytes.
    Game::saveManager().generateNewSaveProgress("Wéndy Moira Angela Darling", 77);
    Game::saveManager().addPlayer("42", "Wendy", SavePlayer::TYPE_FACEBOOK, Game::saveManager().saveProgressString());
    restart();
    EXPECT_THAT(game->texts(), Contains("Hello, Wéndy Moira Angela D"));
    EXPECT_EQ(Game::saveManager().coins(), 77);

    const int& tabLogOuts = count(events::PlayerTab::LOGOUT);
    const int& menuLogOuts = count(events::MainMenu::LOGOUT);
    game->tapText("log out");
    EXPECT_EQ(tabLogOuts, 1);
    EXPECT_EQ(menuLogOuts, 1);
    game->waitForText("play");
    EXPECT_THAT(game->texts(), Not(Contains("TAP TO ENTER")));
    EXPECT_EQ(Game::saveManager().savePlayers().getPlayer("42"), nullptr);
}

// What a data file may say to the menu, and what the menu tells of itself.
TEST_F(MainMenuTest, ThePanelsSayWhenTheyAreBuiltAndHearTheirButtonsNames) {
    start();
    const int& firstLogins = count(events::Login::UI_INIT_COMPLETE);
    tapWhenItHasArrived("play");
    EXPECT_EQ(firstLogins, 1);

    runtime().quit();
    start();
    // The counts are taken before the menu is waited for, so that its building falls within them.
    // The login panel is built only at the log-out below, and the menu is not built a second time.
    const int& menus = count(events::MainMenu::UI_INIT_COMPLETE);
    const int& logins = count(events::Login::UI_INIT_COMPLETE);
    game->waitForText("tap to enter");
    game->wait(1);
    EXPECT_EQ(menus, 1);

    appBroadcast(events::MainMenu::OPEN_OPTIONS);
    game->wait(0.5);
    EXPECT_THAT(game->texts(), Contains("OKAY"));
    acceptOptions();

    appBroadcast(events::PlayerTab::LOGOUT);
    game->waitForText("play");
    EXPECT_THAT(game->texts(), Not(Contains("TAP TO ENTER")));
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(menus, 1);
}

TEST_F(MainMenuTest, APlayerTabGreetsTheSignedInPlayerAndOffersThemTheLogOut) {
    start().loginAsGuest();
    game->enterBook();
    game->wait(1);
    runtime().stage().add<PlayerTab>("")->setPosition(Constants::center());
    game->step();
    EXPECT_THAT(game->texts(), Contains("Hello, Guest"));
    EXPECT_THAT(game->texts(), Not(Contains("NOT YOU?")));

    // The player is changed first and the event sent after, since the tab greets whoever is
    // current when it hears of the connection.
    Game::currentPlayer().name = "Ann";
    Game::currentPlayer().type = SavePlayer::TYPE_FACEBOOK;
    appBroadcast(events::FacebookManagerEvent::FACEBOOK_CONNECTED);
    game->step();
    EXPECT_THAT(game->texts(), Contains("Hello, Ann"));
    EXPECT_THAT(game->texts(), Not(Contains("Hello, Guest")));
    EXPECT_THAT(game->texts(), Contains("NOT YOU?"));
}

// The guest is greeted in the player's language, whichever language the guest began in.
TEST_F(MainMenuTest, TheGuestIsGreetedInThePlayersLanguage) {
    startAsReturningGuest();
    EXPECT_THAT(game->texts(), Contains("Hello, Guest"));
    options.language = "de";
    runtime().quit();
    // The guest's name is translated along with the greeting, so it does not come from the save as
    // it was first written.
    start().waitForText("Hallo, Gast");
    EXPECT_THAT(game->texts(), Not(Contains("Hallo, Guest")));
}

TEST_F(MainMenuTest, LeavingOpensTheBookAfterAFinishedOne) {
    options.allBooks = false;
    startAsReturningGuest();
    SaveManager& saves = Game::saveManager();
    // Entering the main menu state is what runs the unlocking. With nothing finished, the current
    // book stays 0.
    Game::setState(Screens::MAIN_MENU);
    EXPECT_EQ(progress().currentBook, 0);

    saves.getSaveChapter("ChapterOz68")->setStateNoSave(LevelRecordState::FINISHED_1);
    Game::setState(Screens::MAIN_MENU);
    EXPECT_EQ(saves.getSaveChapter("ChapterDracula11")->state(), LevelRecordState::OPEN);
    EXPECT_TRUE(saves.getSaveBook(books::BOOK_DRACULA)->unlocked);
    EXPECT_FALSE(saves.getSaveBook(books::BOOK_PAN)->unlocked);
    EXPECT_EQ(progress().currentBook, 2);

    // Without the finished chapter's record, the next result rests on the opened Pan chapter
    // alone.
    std::erase_if(progress().saveChapters, [](const SaveChapter& record) { return record.id == "ChapterOz68"; });
    saves.getSaveChapter("ChapterPan11")->setStateNoSave(LevelRecordState::OPEN);
    Game::setState(Screens::MAIN_MENU);
    EXPECT_TRUE(saves.getSaveBook(books::BOOK_PAN)->unlocked);
    EXPECT_EQ(progress().currentBook, 3);
}

// Offline, the icon in the corner would stand on the version's last figures: it stands above them while the menu
// shows. On the shelf a tablet's icon is back in the corner, and a phone's keeps its place above it.
TEST_F(MainMenuTest, TheOfflineIconStandsAboveTheVersion) {
    for (const auto& [device, shelfLift] : {std::pair{"tablet", 0}, std::pair{"phone", 66}}) {
        SCOPED_TRACE(device);
        options.device = device;
        startAsReturningGuest();
        const auto* icon = playtest::findShown<InternetMonitorIcon>();
        ASSERT_TRUE(icon);
        const std::vector<playtest::ShownText> texts = playtest::shownTexts();
        const auto version = std::ranges::find(texts, "version: 1.1.1", &playtest::ShownText::text);
        ASSERT_NE(version, texts.end());
        // Heights grow downwards, so a smaller number is higher on the screen.
        EXPECT_LT(icon->stageBounds().bottom(), version->area.y);

        Game::currentPlayer().tutorialEnabled = false;
        game->tapText("tap to enter");
        game->waitUntil(
            "the shelf", [] { return Game::shownScreen() == Screens::book(); }, 3);
        // The same icon lives on from the menu to the shelf. Its lower edge is at the bottom of
        // the screen on a tablet and 66 above it on a phone.
        EXPECT_EQ(icon->stageBounds().bottom(), Constants::GameHeight() - shelfLift);
    }
}

} // namespace
