/*
 * Starts the whole game on simulated devices, files and networks and checks what surrounds the
 * levels: locale, stored files, saving, the back key, the probe, dictionaries, the debug panel and
 * asset folders. Most tests start the game, with a hook that can alter the machine first, act on
 * it, and then look at the services or the stage. The storage outlives a start, so a second start
 * in the same test shows what the first one left on the disk. The last test needs no game and asks
 * for folder lists directly.
 */
#include "app/debug/debug_container.h"
#include "app/debug/unlocks.h"
#include "core/state.h"
#include "engine/xml/xml_document.h"
#include "events/game.h"
#include "events/keyboard_manager.h"
#include "events/loading.h"
#include "models/books.h"
#include "platform/device.h"
#include "platform/network_watch.h"
#include "platform/settings.h"
#include "services/content/asset_folders.h"
#include "services/content/loading_manager.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/save/save_manager.h"
#include "support/game_test.h"
#include "support/loopback_server.h"
#include "ui/widgets/internet_monitor_icon.h"

#include <filesystem>
#include <fstream>
#include <future>

namespace {

using platform::inApplication;
using platform::inStorage;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

// Like a level, it clears the play mark when it is left.
class TestScreen : public State {
    void onDestroy() override {
        // Without a logged-in player there is no progress to clear.
        if (SaveProgress* progress = Game::saveManager().saveProgress())
            progress->wasPlaying = false;
        Game::saveManager().pushDataNow();
    }
};

class ShellTest : public GameTest {
protected:
    static void enterTestScreen() {
        Screens::registry().add("TestScreen", [](Object& maker, const auto&) { return maker.make<TestScreen>(); });
        Game::setState("TestScreen");
    }

    static bool offlineIconShows() {
        // Looks only at the direct children of the stage's first child, so an icon nested deeper
        // would count as not showing.
        const auto& layers = runtime().stage().getChildAt(0)->asContainer()->children();
        return std::ranges::any_of(
            layers, [](DisplayObject* layer) { return dynamic_cast<InternetMonitorIcon*>(layer) && layer->visible; });
    }

    const platform::Files& files() { return game->machine().files(); }
};

TEST_F(ShellTest, TheScreensDiagonalChoosesTheDeviceAndTheFirstLanguageTheLocale) {
    // Sides of 360 and 480 have a diagonal of 600, which is 6 when divided by the third number,
    // 100. The second device's 354 and 472 give 590, or 5.9, so the two lie close to either side
    // of the limit between the stage sizes. The locales differ too: "pt-BR" is cut to "pt", while
    // "zh-Hans" ends as "en".
    start([](platform::Platform& machine) { machine.device() = {360, 480, 100, "iOS", {"pt-BR", "de"}}; });
    EXPECT_EQ(runtime().stage().size(), Point(1024, 768));
    EXPECT_EQ(Game::locale(), "pt");

    start([](platform::Platform& machine) { machine.device() = {354, 472, 100, "Android", {"zh-Hans"}}; });
    EXPECT_EQ(runtime().stage().size(), Point(640, 960));
    EXPECT_EQ(Game::locale(), "en");
    EXPECT_TRUE(files().exists(inStorage("qvr_savedata/qvr_savedata.xml")));
}

TEST_F(ShellTest, StoredXmlFilesAreKeptUntilOneIsMissing) {
    const platform::Path prices = inStorage("package_external_xmls/VedEr.xml");
    start();
    const std::string shipped = *files().read(prices);
    // The added XML comment changes nothing in the content but marks the file, so a start that
    // copied the shipped one over it would be noticed.
    ASSERT_TRUE(files().write(prices, shipped + "<!-- updated -->"));
    start();
    EXPECT_NE(files().read(prices), shipped);
    // Another file than the marked one is removed: one missing file has the others copied again
    // too, which takes the mark away.
    files().remove(inStorage("package_external_xmls/version.xml"));
    start();
    EXPECT_EQ(files().read(prices), shipped);
}

TEST_F(ShellTest, LevelFilesThatDidNotReachTheDiskAreCopiedAgainAtTheNextStart) {
    start([](platform::Platform& machine) { machine.files().failsAt = platform::WriteStep::SYNC; });
    const std::vector<platform::Path> shipped = files().list(inApplication("package_external_xmls"));
    const auto stored = [&](const platform::Path& file) { return files().exists(inStorage(file.relative)); };
    ASSERT_FALSE(shipped.empty());
    EXPECT_FALSE(std::ranges::all_of(shipped, stored));
    EXPECT_THAT(takeErrors(), Contains("the game could not be saved; every later save will try again"));

    // A start without the hook no longer fails its writes, so the files missing from the storage
    // arrive now.
    start();
    EXPECT_TRUE(std::ranges::all_of(shipped, stored));
}

TEST_F(ShellTest, QuittingAndTheBackgroundSaveAtOnceButClosingChangesNothing) {
    for (const bool quits : {true, false}) {
        // The second round runs on the storage of the first, so a different count proves that its
        // own save arrived and not the earlier one.
        const int coins = quits ? 7 : 8;
        start().loginAsGuest();
        enterTestScreen();
        Game::saveManager().pushDataNow();
        game->wait(0.3);
        // Set after the save above, so this mark and the coins reach the disk only if the event
        // below has them written.
        Game::saveManager().saveProgress()->wasPlaying = true;
        Game::saveManager().setCoins(coins);
        Game::saveManager().pushData();
        runtime().handle({quits ? platform::InputEvent::Kind::QUIT : platform::InputEvent::Kind::BACKGROUND});

        // The test screen clears the mark and saves when it is destroyed. The mark is still set
        // after the new start, so closing the old game did not write over what the event saved.
        start().loginAsGuest();
        EXPECT_EQ(Game::saveManager().coins(), coins);
        EXPECT_TRUE(Game::saveManager().saveProgress()->wasPlaying);
    }
}

TEST_F(ShellTest, TheBackKeyClosesAllPopupsBeforeItReachesTheScreen) {
    start();
    enterTestScreen();
    int closed = 0, backs = 0;
    Broadcaster::addAppListener(events::KeyboardManager::PROCESS_BACK_ACTION, &owner, [&] { ++backs; });
    for (const char* message : {"First", "Second"})
        appBroadcast(events::Game::ERROR_POPUP, message, [&] { ++closed; });
    // One press closes both popups and is used up by them, hence 2 and 0. Only the second press
    // reaches the listener, hence 2 and 1.
    game->back();
    EXPECT_EQ(std::pair(closed, backs), std::pair(2, 0));
    game->back();
    EXPECT_EQ(std::pair(closed, backs), std::pair(2, 1));
    EXPECT_FALSE(runtime().hasQuit());

    // The first main menu is shown without a change of screen.
    start().waitUntil("the main menu", [] { return Game::shownScreen() == Screens::MAIN_MENU; });
    game->back();
    EXPECT_TRUE(runtime().hasQuit());

    // With this maker the back key leaves the popup open: the count stays at the 2 of the first
    // two popups.
    options.maker = "iOS";
    start();
    appBroadcast(events::Game::ERROR_POPUP, "Third", [&] { ++closed; });
    game->back();
    EXPECT_EQ(closed, 2);
}

// With no host set the game is offline, so the icon shows.
TEST_F(ShellTest, TheOfflineIconFollowsTheProbe) {
    start();
    EXPECT_EQ(Game::internetStatus(), Constants::INTERNET_OFF);
    EXPECT_TRUE(offlineIconShows());

    LoopbackServer server;
    server.Get("/json/", [](const auto&, httplib::Response& response) { response.body = R"({"country":"Peru"})"; });
    // The handler is in place before the server starts, and the server before the game, so that
    // the first request already finds its answer.
    options.server = server.start();
    start().waitUntil("the country", [] { return Game::country() == "Peru"; });
    EXPECT_FALSE(offlineIconShows());

    // The game is online when the loop begins, so going unreachable first makes each round a real
    // change. In the other order the first wait would be over at once and prove nothing.
    for (const bool reachable : {false, true}) {
        game->machine().settings().probeUrl = reachable ? options.server : "http://127.0.0.1:1/";
        // The new address alone is not waited on; the simulated change of network is what sets off
        // another probe.
        game->machine().network().simulateChange();
        game->waitUntil("the probe", [&] { return Game::isOnline() == reachable; });
        EXPECT_EQ(offlineIconShows(), !reachable);
    }
    // The server is a local of this test and the game is not, so the game is closed while the
    // server still stands.
    close();
}

// Nothing loads before the first probe answers, so a host that never answers, or answers a byte at a time, must not
// hold the game up.
TEST_F(ShellTest, AHostThatNeverAnswersStillLetsTheGameStartOffline) {
    for (const bool trickles : {false, true}) {
        LoopbackServer server;
        // Gone before the server, which lets the waiting requests end and the server stop.
        std::promise<void> release;
        // Each request holds its own copy of the shared future. Destroying the promise without a
        // value makes that future ready, and wait() returns then without throwing, as only get()
        // would.
        server.Get(".*", [trickles, released = release.get_future().share()](const auto&, httplib::Response& answer) {
            if (!trickles)
                return released.wait();
            // Announces 1000 bytes and sends one each half second, about 500 seconds in all, so
            // the connection is never idle for long yet does not finish in time. Once released,
            // the provider returns false, which ends the answer early.
            answer.set_content_provider(1000, "text/html", [released](size_t, size_t, httplib::DataSink& sink) {
                return released.wait_for(std::chrono::milliseconds(500)) != std::future_status::ready &&
                       sink.write("x", 1);
            });
        });
        options.server = server.start();
        start().waitUntil("the main menu", [] { return Game::shownScreen() == Screens::MAIN_MENU; });
        EXPECT_EQ(Game::internetStatus(), Constants::INTERNET_OFF);
        EXPECT_TRUE(offlineIconShows());
        // Closed inside the loop, before the promise and the server of this round go.
        close();
    }
}

// The baked application folder as links to its files, but for one file, which is given this text.
void mirrorWith(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& file,
                const std::string& text) {
    // The walk meets a folder before what lies in it, so the parent of each link exists by the
    // time the link is made. Folders are made anew and only files are linked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(from)) {
        const std::filesystem::path copy = to / entry.path().lexically_relative(from);
        if (entry.is_directory())
            std::filesystem::create_directories(copy);
        else if (copy != to / file)
            std::filesystem::create_symlink(entry.path(), copy);
    }
    // The walk left this file out because writing through a link would change the original that it
    // leads to. Its folder must exist in the source, or nothing is written.
    std::ofstream(to / file) << text;
}

TEST_F(ShellTest, ADamagedDictionaryGivesWayToEnglishAndADamagedEnglishOneEndsTheGameWithItsName) {
    const std::string folder = "package_common/language/";
    // Three kinds of damage: XML that is cut short, whole XML with another root, and the right
    // root without a single entry.
    for (const char* damage :
         {"<LanguageDictionary sourceKey=\"de\"><Entry", "<html/>", "<LanguageDictionary sourceKey=\"de\"/>"}) {
        const platform::TemporaryFolder content;
        start([&](platform::Platform& machine) {
            mirrorWith(machine.options().contentFolder + "/app", content.name(), folder + "de/language_de.xml", damage);
            // Only the application folder is swapped for the mirror; the storage stays the test's
            // own.
            machine.files() = platform::Files(content.name(), storage.name(), "");
            machine.device().languages = {"de"};
        });
        game->waitForText("play");
        EXPECT_EQ(LanguageManager::instance().activeLanguage(), "en");
        EXPECT_THAT(takeErrors(), ElementsAre(StartsWith(folder + "de/language_de.xml")));
    }

    const platform::TemporaryFolder content;
    // No other language can stand in for English, so the error must come out. Starting and waiting
    // are both inside the lambda, so it is caught from whichever of them throws.
    EXPECT_THAT(
        [&] {
            start([&](platform::Platform& machine) {
                mirrorWith(machine.options().contentFolder + "/app", content.name(), folder + "en/language_en.xml",
                           "<LanguageDictionary");
                machine.files() = platform::Files(content.name(), storage.name(), "");
            });
            game->waitForText("play");
        },
        testing::ThrowsMessage<XmlError>("language_en.xml, the English words, cannot be read"));
    takeErrors();
    // The game belongs to the fixture and would outlive the mirrored folder, a local of this test,
    // so it goes first.
    game.reset();
}

TEST_F(ShellTest, TheMenuReloadShowsALoadingScreenAndThenTakesItAway) {
    start();
    enterTestScreen();
    bool complete = false;
    // Listens before the reload begins, so that the completion cannot be missed however soon it
    // comes.
    Broadcaster::addAppListener(events::LoadingBackState::COMPLETE, &owner, [&] { complete = true; });
    Game::loadingManager().reloadAssetsMenu();
    game->waitForText("loading");
    game->waitUntil("the menu's assets", [&] { return complete; });
    // The test screen has no texts of its own, so any text still found would belong to the loading
    // screen.
    EXPECT_THAT(game->texts(), testing::IsEmpty());
}

TEST_F(ShellTest, UnlockingDraculaPlaysThroughTheBooksBeforeIt) {
    start().loginAsGuest();
    SaveManager& saves = Game::saveManager();
    unlockDracula(saves);
    EXPECT_EQ(saves.saveProgress()->currentBook, 2);
    // Samples from the three books: Wonderland's record is finished and the Oz one merely open. In
    // Dracula 11 is open while 12 is still locked, so the book is unlocked but not played.
    const std::pair<const char*, int> states[] = {{"ChapterWonderland66", LevelRecordState::FINISHED_1},
                                                  {"ChapterOz68", LevelRecordState::OPEN},
                                                  {"ChapterDracula11", LevelRecordState::OPEN},
                                                  {"ChapterDracula12", LevelRecordState::LOCKED}};
    for (const auto& [level, state] : states)
        EXPECT_EQ(saves.getSaveChapter(level)->state(), state) << level;
}

TEST_F(ShellTest, TheDebugPanelLeavesAGameWithoutAPlayerOrALevelAsItIs) {
    start().waitUntil("the main menu", [] { return Game::shownScreen() == Screens::MAIN_MENU; });
    runtime().stage().add<DebugContainer>();
    // The first tap only hides the frame statistics, which are on while the actions are out of sight.
    game->tapText("DEBUG");
    game->tapText("DEBUG");
    // Nobody has logged in yet, so each action meets a null progress. It must neither fail nor
    // create a player, which the check after the loop confirms.
    for (const char* action :
         {"Set Bomb", "Add Time + 30", "Fill Event Bar", "Unlock all chapters", "Full Life", "Million Coins",
          "Show Reward Popup", "Show Popup", "Unlock Oz", "Unlock Dracula", "Remove 1 Life", "Remove Gem", "Add score"})
        game->tapText(action);
    EXPECT_EQ(Game::saveManager().saveProgress(), nullptr);

    game->loginAsGuest();
    // Takes one record out of the middle of the progress, so unlocking comes upon a level that has
    // none and must still get as far as the third book, number 2.
    std::erase_if(Game::saveManager().saveProgress()->saveChapters,
                  [](const SaveChapter& record) { return record.id == "ChapterWonderland21"; });
    for (const char* action : {"Unlock Dracula", "Million Coins"})
        game->tapText(action);
    EXPECT_EQ(Game::saveManager().coins(), 1'000'000);
    EXPECT_EQ(Game::saveManager().saveProgress()->currentBook, 2);
}

TEST(AssetFolders, ALevelTakesOnlyWhatItNeedsFromWhereThatLies) {
    // For this level every folder must lie in the application. The next one mixes both roots: the
    // book's common textures come from the application, its own pictures from the storage.
    for (const platform::Path& folder : asset_folders::level(books::BOOK_WONDERLAND, "ChapterWonderland1", true, true))
        EXPECT_EQ(folder.root, platform::Path::Root::APPLICATION) << folder.relative;

    const auto second = asset_folders::level(books::BOOK_WONDERLAND, "ChapterWonderland2", false, true);
    EXPECT_THAT(second, Contains(inApplication("package_book_wonderland/textures/common")));
    const platform::Path pictures = inStorage("package_book_wonderland/textures/1x/ChapterWonderland2");
    EXPECT_THAT(second, Contains(pictures / "game"));
    // Those that wait for the moments that draw them come apart, each in a group of the level's store.
    const auto heldBack = [](bool isLastLevel) {
        // Copied into plain pairs, so that the matchers below can compare names, folders and their
        // order.
        std::vector<std::pair<std::string, std::vector<platform::Path>>> groups;
        for (const auto& [group, folders] :
             asset_folders::heldBack(books::BOOK_WONDERLAND, "ChapterWonderland2", isLastLevel))
            groups.emplace_back(group, folders);
        return groups;
    };
    const platform::Path summary = platform::inApplication("package_common_ingame/textures/summary");
    EXPECT_THAT(heldBack(false),
                ElementsAre(Pair("powerup", ElementsAre(pictures / "powerup")), Pair("summary", ElementsAre(summary))));
    // The last level keeps the same two groups and adds three for the bonus, in this order, since
    // ElementsAre checks the order too.
    EXPECT_THAT(heldBack(true),
                ElementsAre(Pair("powerup", ElementsAre(pictures / "powerup")), Pair("summary", ElementsAre(summary)),
                            Pair("bonus", ElementsAre(pictures / "bonus")),
                            Pair("bonusWin", ElementsAre(pictures / "bonusWin")),
                            Pair("bonusLose", ElementsAre(pictures / "bonusLose"))));
    // A folder that is held back must not also be in the level's own list, or it would load with
    // the level after all. Looking at the front is enough, as each group was just shown to have
    // one folder.
    for (const auto& [group, folders] : heldBack(true))
        EXPECT_THAT(second, Not(Contains(folders.front()))) << group;

    // Here even the book's common audio comes from the storage, and the chapter brings its final
    // storyboard but not an intro.
    const auto last = asset_folders::level(books::BOOK_DRACULA, "ChapterDracula6", false, true);
    const platform::Path chapter = inStorage("package_book_dracula/textures/1x/ChapterDracula6");
    EXPECT_THAT(last, Contains(inStorage("package_book_dracula/audio/common")));
    EXPECT_THAT(last, Contains(chapter / "storyboard/final"));
    EXPECT_THAT(last, Not(Contains(chapter / "storyboard/intro")));
}

} // namespace
