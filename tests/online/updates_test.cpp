/*
 * Runs the game against a test server and checks what a download may replace: levels and prices
 * listed in a numbered record, and chapter packages fetched on request. A test starts the game,
 * publishes altered copies or sets a fault for a route, restarts, and looks at the game's own
 * objects or at its stored files. Faults, options and stored files all carry over into the next
 * start, so the order of steps within a test matters. The stored version.xml is the witness for
 * updates: it still says 4 when one was turned down.
 */
#include "engine/xml/xml_mapper.h"
#include "events/loading.h"
#include "models/config/public_config.h"
#include "models/level/level_definitions.h"
#include "models/update_xml.h"
#include "services/content/content_updates.h"
#include "services/content/loading_manager.h"
#include "services/save/save_manager.h"
#include "support/online_test.h"

#include <fmt/core.h>
#include <map>
#include <regex>

using devserver::Fault;
using platform::inStorage;
using testing::HasSubstr;

namespace {

class UpdatesTest : public OnlineTest {
protected:
    // The same arguments each time, so the new run finds what the previous one stored, or what a
    // test has planted there since.
    void restart() { startOn("device", "Ann"); }
    // Needs a started game, through which the files are reached. A file that cannot be read gives
    // an empty string, which the comparisons in the tests then show as a mismatch.
    std::string stored(const std::string& name) {
        return game->machine().files().read(inStorage("package_external_xmls/" + name)).value_or("");
    }
    // Asks the definitions the running game has loaded, not the stored file, so it tells whether
    // an update took effect. The id is the chapter followed by the level: ChapterWonderland12 is
    // level 2 of ChapterWonderland1.
    static int moves() { return Game::saveManager().getLevelDefinitions("ChapterWonderland12")->chapterLevel.moves; }

    // Gives the second level 77 moves and makes everything cost 5.
    void publishVersion5() {
        // The altered copies are made from stored files, so a start has to come first.
        restart();
        // Every match is replaced, not just the first, which is how one pattern reprices all of
        // VedEr.xml.
        const auto changed = [&](const char* name, const char* pattern, const char* replacement) {
            return std::regex_replace(stored(name), std::regex(pattern), replacement);
        };
        // The record also names ../escaped.xml, for which the server gets no content: such a name
        // must not even be asked for, while the two proper files beside it are still taken.
        server.publishUpdate(
            R"(<upx v="5"><ufd n="ChapterWonderland12.xml"/><ufd n="../escaped.xml"/><ufd n="VedEr.xml"/></upx>)",
            {{"ChapterWonderland12.xml", changed("ChapterWonderland12.xml", R"( moves="\d+")", R"( moves="77")")},
             {"VedEr.xml", changed("VedEr.xml", R"( v="\d+")", R"( v="5")")}});
    }

    static constexpr const char* CHAPTER = "ChapterWonderland2";
    // Files of its package, as stored and as asked for: the tablet's pictures, and its tune.
    static constexpr const char* ATLAS =
        "package_book_wonderland/textures/1x/ChapterWonderland2/game/atlas_bg_ChapterWonderland2_0.xml";
    static constexpr const char* PICTURE =
        "package_book_wonderland/textures/1x/ChapterWonderland2/game/atlas_bg_ChapterWonderland2_0.png";
    static constexpr const char* SOUND = "package_book_wonderland/audio/ChapterWonderland2/QVR-AiW-Wonderland02.ogg";

    static bool exists(const char* packageId) { return Game::loadingManager().packageExists(packageId); }

    // True only if the callback ran before everything settled, so false covers a failed download
    // as well as one that never began. The requester must live past settle(), since an answer is
    // dropped once its requester is gone.
    bool download(const std::string& packageId) {
        bool done = false;
        Object requester;
        Game::loadingManager().downloadPackage(packageId, requester, [&] { done = true; });
        settle();
        return done;
    }
};

TEST_F(UpdatesTest, AnUpdateChangesALevelAndAPriceOnce) {
    publishVersion5();
    restart();
    EXPECT_EQ(moves(), 77);
    EXPECT_EQ(Game::publicConfig().coinsPricing.getCoinsPrice(CoinsPricing::PACKAGE_LIFE), 5);
    EXPECT_TRUE(server.requests("escaped").empty());

    restart();
    EXPECT_EQ(moves(), 77);
    // Two starts have followed the publishing, so a count of one shows that the second found
    // version 5 already recorded.
    EXPECT_EQ(server.requests("VedEr.xml").size(), 1u);
}

// A price below nothing would make coins, and one that is no number would give the item away.
TEST_F(UpdatesTest, APriceThatIsNoPriceIsNeitherFetchedNorRead) {
    restart();
    const std::string shipped = stored("VedEr.xml");
    // Only entries with key 0 are changed. The price goes in as plain text, so it need not be a
    // number: "abc" gives k="0" v="abc".
    const auto pricedAt = [&](const char* price) {
        return std::regex_replace(shipped, std::regex(R"(k="0" v="\d+")"), std::string(R"(k="0" v=")") + price + "\"");
    };
    const auto lifePrice = [] { return Game::publicConfig().coinsPricing.getCoinsPrice(CoinsPricing::PACKAGE_LIFE); };
    server.publishUpdate(R"(<upx v="5"><ufd n="VedEr.xml"/></upx>)", {{"VedEr.xml", pricedAt("-5000")}});
    restart();
    EXPECT_EQ(lifePrice(), 5000);
    EXPECT_EQ(stored("VedEr.xml"), shipped);
    // Refusing the file also holds back the record, so version 5 is not taken for installed.
    EXPECT_THAT(stored("version.xml"), HasSubstr(R"(v="4")"));

    // As an older game would have stored them.
    server.publishUpdate("");
    // A lenient integer reader would take "2.5" for 2 and "1e12" for 1, so the whole text has to
    // be a number, not just its beginning.
    for (const char* price : {"-5000", "abc", "", "2.5", "1e12"}) {
        SCOPED_TRACE(price);
        // Goes straight into storage, past the checks made on a download, so that only the reading
        // at the start can catch it.
        ASSERT_TRUE(game->machine().files().write(inStorage("package_external_xmls/VedEr.xml"), pricedAt(price)));
        restart();
        EXPECT_EQ(lifePrice(), 5000);
        const std::vector<std::string> errors = takeErrors();
        // One message for each start, quoting the text found: for "2.5" it contains v="2.5".
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], testing::EndsWith(fmt::format(
                                   R"(VedEr.xml:3: v="{}" is no whole number from 0 to 99999999; the shipped copy is )"
                                   "read instead",
                                   price)));
    }
}

// A level that the game would refuse, or could not play, replaces nothing.
TEST_F(UpdatesTest, ALevelThatCouldNotBePlayedIsNeitherFetchedNorRead) {
    restart();
    const std::string shipped = stored("ChapterWonderland12.xml");
    const int shippedMoves = moves();
    // Each change is applied to the shipped text, so they do not add up. The dot does not match a
    // line break, so the third pattern relies on the whole BorderSpace element standing on one
    // line.
    for (const auto& [pattern, replacement] :
         {std::pair(R"( moves="\d+")", R"( moves="-5")"), std::pair(R"( odds="\d+")", R"( odds="0")"),
          std::pair(R"(<BorderSpace>.*</BorderSpace>)", "<BorderSpace/>")}) {
        SCOPED_TRACE(replacement);
        server.publishUpdate(
            R"(<upx v="5"><ufd n="ChapterWonderland12.xml"/></upx>)",
            {{"ChapterWonderland12.xml", std::regex_replace(shipped, std::regex(pattern), replacement)}});
        restart();
        EXPECT_EQ(stored("ChapterWonderland12.xml"), shipped);
        // As the record stays at 4, the next round can offer version 5 again and have it looked
        // at.
        EXPECT_THAT(stored("version.xml"), HasSubstr(R"(v="4")"));
        EXPECT_EQ(moves(), shippedMoves);
    }

    // Nor is a chapter's last level without its boss, which every start would refuse.
    const std::string lastShipped = stored("ChapterWonderland15.xml");
    // Here the element spans several lines, hence [\s\S] in place of the dot. It is greedy and
    // takes everything up to the last closing tag.
    server.publishUpdate(R"(<upx v="5"><ufd n="ChapterWonderland15.xml"/></upx>)",
                         {{"ChapterWonderland15.xml",
                           std::regex_replace(lastShipped, std::regex(R"(<BonusConfig[\s\S]*</BonusConfig>)"), "")}});
    restart();
    EXPECT_EQ(stored("ChapterWonderland15.xml"), lastShipped);
    EXPECT_THAT(stored("version.xml"), HasSubstr(R"(v="4")"));

    // Nor is a record whose version is no number, which would be stored as another one and reported back.
    for (const char* version : {"abc", "99999999999999999999"}) {
        SCOPED_TRACE(version);
        // Twenty nines are all digits, yet more than 64 bits can hold (about 1.8e19), so checking
        // for digits alone would not refuse them.
        server.publishUpdate(fmt::format(R"(<upx v="{}"><ufd n="VedEr.xml"/></upx>)", version));
        restart();
        EXPECT_THAT(stored("version.xml"), HasSubstr(R"(v="4")"));
    }
}

TEST_F(UpdatesTest, AFailedUpdateKeepsTheOldRecordAndIsTriedAgain) {
    publishVersion5();
    for (const char* route : {"/index.php", "ChapterWonderland12.xml"}) {
        for (const Fault fault :
             {Fault::FAIL, Fault::EMPTY, Fault::GARBAGE, Fault::CUT, Fault::TRICKLE, Fault::HOTSPOT, Fault::DAMAGE}) {
            // The 1 limits the fault to a single request, so each start meets just the fault set
            // for it, on the record or on a file the record names.
            server.setFault(route, fault, 1);
            restart();
            EXPECT_NE(moves(), 77);
            // Were the record moved on before its files had arrived, the next start would think
            // itself up to date and never ask again.
            EXPECT_THAT(stored("version.xml"), HasSubstr(R"(v="4")"));
        }
    }
    server.setFault("/index.php", Fault::HANG, 1);
    restart();
    EXPECT_NE(moves(), 77);

    // The fault is used up and nothing has been published anew, so this start has to repeat the
    // update by itself.
    restart();
    EXPECT_EQ(moves(), 77);
}

TEST_F(UpdatesTest, TheFilesOfAnUpdateShareTheCheckTimeOut) {
    restart();
    std::string record = R"(<upx v="5">)";
    std::map<std::string, std::string> files;
    for (const char* name : {"ChapterWonderland11.xml", "ChapterWonderland12.xml", "ChapterWonderland13.xml",
                             "ChapterWonderland14.xml", "ChapterWonderland15.xml", "ChapterWonderland16.xml"}) {
        record += fmt::format(R"(<ufd n="{}"/>)", name);
        // Unaltered copies, which give no reason for refusal but the time they take.
        files[name] = stored(name);
    }
    server.publishUpdate(record + "</upx>", files);
    // Each in time, but not all of them.
    static_assert(6 * devserver::SLOW_SECONDS > ContentUpdates::CHECK_TIMEOUT + 2);
    // Without a count the fault stays, so all six files are slow.
    server.setFault("/package_external_xmls/", Fault::SLOW);
    restart();
    // A time-out for each file alone would let the start last 6 * SLOW_SECONDS, which the
    // assertion above keeps beyond this bound.
    EXPECT_LT(game->seconds(), ContentUpdates::CHECK_TIMEOUT + 2);
    EXPECT_THAT(stored("version.xml"), HasSubstr(R"(v="4")"));
}

// As a hotspot's login page or a file damaged on its way would be: neither takes the place of anything.
TEST_F(UpdatesTest, ADownloadedFileIsReadAsWhatItIsBeforeItIsStored) {
    // Has to be set before the start. Otherwise the chapter is there without any download, as the
    // forced version tests below expect of ChapterWonderland3.
    options.packages = false;
    restart();
    for (const char* route : {ATLAS, PICTURE, SOUND}) {
        for (const Fault fault : {Fault::HOTSPOT, Fault::DAMAGE}) {
            // The files before it in the package come all the same.
            game->machine().files().remove(inStorage(route));
            server.setFault(route, fault, 1);
            EXPECT_FALSE(download(CHAPTER)) << route;
            EXPECT_FALSE(exists(CHAPTER)) << route;
            EXPECT_FALSE(game->machine().files().exists(inStorage(route))) << route;
        }
    }

    // No fault is left, so the same request now completes the package from wherever the failed
    // ones left it.
    ASSERT_TRUE(download(CHAPTER));
    const std::optional<std::string> atlas = game->machine().files().read(inStorage(ATLAS));
    ASSERT_THAT(atlas, testing::Optional(testing::StartsWith("<TextureAtlas")));
    // Asking again for a complete chapter fetches its files again, so a bad answer could now
    // overwrite a good file. The old one must stay, and the chapter with it.
    server.setFault(ATLAS, Fault::HOTSPOT, 1);
    EXPECT_FALSE(download(CHAPTER));
    EXPECT_EQ(game->machine().files().read(inStorage(ATLAS)), atlas);
    EXPECT_TRUE(exists(CHAPTER));
}

// What an older game stored of such an answer is found at the next start, and the chapter fetched again.
TEST_F(UpdatesTest, ASpoiltStoredFileIsFetchedAgain) {
    options.packages = false;
    restart();
    ASSERT_TRUE(download(CHAPTER));
    for (const char* file : {ATLAS, PICTURE, SOUND}) {
        const platform::Path spoilt = inStorage(file);
        const std::string good = game->machine().files().read(spoilt).value_or("");
        // The first 16 bytes stay as they were, so a look at the file's opening alone would not
        // notice the damage.
        ASSERT_TRUE(game->machine().files().write(spoilt, good.substr(0, 16) + "<html>Please log in</html>"));
        restart();
        EXPECT_FALSE(exists(CHAPTER)) << file;
        ASSERT_TRUE(download(CHAPTER)) << file;
        EXPECT_EQ(game->machine().files().read(spoilt), good);
        // A further start must accept the repaired files, or the chapter would be fetched again
        // for ever.
        restart();
        EXPECT_TRUE(exists(CHAPTER)) << file;
    }
}

TEST_F(UpdatesTest, APackageThatIsCutShortCorruptsNothingAndComesAtTheNextTry) {
    options.packages = false;
    restart();
    double progress = 0;
    Broadcaster::addAppListener(events::LoadingManager::ON_PACKAGE_PROGRESS, &owner,
                                [&](double now) { progress = now; });
    for (const Fault fault : {Fault::CUT, Fault::GARBAGE}) {
        server.setFault("ChapterDracula1/game", fault, 1);
        EXPECT_FALSE(download("ChapterDracula1"));
        EXPECT_FALSE(Game::loadingManager().packageExists("ChapterDracula1"));
    }

    ASSERT_TRUE(download("ChapterDracula1"));
    EXPECT_DOUBLE_EQ(progress, 1);
    // The book was not asked for by name; the chapter has to be there together with it.
    EXPECT_TRUE(Game::loadingManager().packageExists("package_book_dracula"));
    // Playing level 1 of ChapterDracula1 uses the files themselves, where packageExists() gives
    // only a yes or no.
    game->enterLevel("ChapterDracula11");
}

TEST_F(UpdatesTest, ANewRequestReplacesAStalledOneAndAnswersOnlyAPageThatIsStillThere) {
    options.packages = false;
    restart();
    Game::services().internetStatus = Constants::INTERNET_OFF;
    EXPECT_FALSE(download("ChapterDracula1"));
    Game::services().internetStatus = Constants::INTERNET_ON;
    // Shows that a request made offline is dropped, not put off until the connection is back.
    game->wait(5);
    EXPECT_THAT(server.requests("/ios11/"), testing::IsEmpty());

    std::map<std::string, int> answered;
    // The id is captured by value because the parameter is a reference, which may be gone when the
    // answer comes; the map outlives all requests.
    const auto request = [&](const std::string& packageId, Object& page) {
        Game::loadingManager().downloadPackage(packageId, page, [&answered, packageId] { ++answered[packageId]; });
    };
    // The stalled transfer goes at once, rather than at its time-out.
    server.setFault("/ios11/", Fault::HANG, 1);
    request("ChapterDracula1", owner);
    // Lets the first transfer begin, so that there is a hanging one to replace.
    game->wait(1);
    request("ChapterDracula2", owner);
    game->waitUntil("the second chapter", [&] { return answered.contains("ChapterDracula2"); });
    EXPECT_FALSE(game->machine().http().busy());
    auto* leaving = owner.make<Object>();
    request("ChapterDracula3", *leaving);
    // Destroying the page takes back its callback but not the download, so the third chapter still
    // arrives below.
    leaving->destroy();
    settle();

    // The first request was replaced and the third lost its page, which leaves one answer, given
    // once.
    EXPECT_THAT(answered, testing::ElementsAre(std::pair("ChapterDracula2", 1)));
    for (const char* chapter : {"ChapterDracula2", "ChapterDracula3"})
        EXPECT_TRUE(Game::loadingManager().packageExists(chapter)) << chapter;
}

TEST_F(UpdatesTest, AForcedVersionCountsOnlyOnceItHasArrived) {
    // An entry is package, version, kind of device. This device is kind 0, so ChapterWonderland2
    // is forced to version 2 here, while the entry for ChapterWonderland3 concerns kind 1 and
    // leaves it alone. Forcing works although v is still 4.
    server.publishUpdate(R"(<upx v="4" f="ChapterWonderland2,2,0;ChapterWonderland3,2,1"/>)");
    const auto exists = [](const char* id) { return Game::loadingManager().packageExists(id); };
    restart();
    EXPECT_TRUE(exists("ChapterWonderland3"));

    server.setFault("ChapterWonderland2", Fault::FAIL, 1);
    EXPECT_FALSE(download("ChapterWonderland2"));
    // Had the failed attempt been recorded as version 2, the chapter would now count as present.
    restart();
    EXPECT_FALSE(exists("ChapterWonderland2"));

    EXPECT_TRUE(download("ChapterWonderland2"));
    restart();
    EXPECT_TRUE(exists("ChapterWonderland2"));
}

// The record is this device's; what another kind of device fetched stays as it is, and does not stand for ours.
TEST_F(UpdatesTest, AForcedVersionIsRecordedForThisKindOfDeviceAlone) {
    restart();
    server.publishUpdate(R"(<upx v="4" f="ChapterWonderland2,2,0;ChapterWonderland2,2,1"/>)");
    ASSERT_TRUE(game->machine().files().write(
        inStorage("package_external_xmls/version.xml"),
        R"(<upx v="4"><ufd/><forceList><forced assetp="ChapterWonderland2" versionp="1" device="1"/></forceList></upx>)"));
    restart();
    EXPECT_FALSE(exists(CHAPTER));
    ASSERT_TRUE(download(CHAPTER));
    EXPECT_TRUE(exists(CHAPTER));

    restart();
    EXPECT_TRUE(exists(CHAPTER));
    const UpdateXML record = readXml<UpdateXML>(XmlDocument(stored("version.xml"), "version.xml"));
    // The entry of kind 1 keeps version 1, although 2 is forced for it too, and ours is added
    // behind it.
    ASSERT_EQ(record.forceList.size(), 2u);
    EXPECT_EQ(record.forceList[0].device, 1);
    EXPECT_EQ(record.forceList[0].versionPackage, 1);
    EXPECT_EQ(record.forceList[1].device, 0);
    EXPECT_EQ(record.forceList[1].versionPackage, 2);
}

TEST_F(UpdatesTest, APackageThatArrivesInTheBackgroundIsToldOfOnTheReturn) {
    options.packages = false;
    restart();
    std::vector<double> progress;
    Broadcaster::addAppListener(events::LoadingManager::ON_PACKAGE_PROGRESS, &owner,
                                [&](double now) { progress.push_back(now); });
    bool done = false;
    Game::loadingManager().downloadPackage(CHAPTER, owner, [&] { done = true; });
    game->background();
    // Drops what was reported before the game left the screen, so that only later reports count.
    progress.clear();
    settle();
    game->wait(2);
    EXPECT_FALSE(done);
    EXPECT_THAT(progress, testing::IsEmpty());

    game->foreground();
    game->wait(ContentUpdates::BACKGROUND_HOLD);
    EXPECT_TRUE(done);
    // One report of completion; the steps missed in the background are not played back.
    EXPECT_THAT(progress, testing::ElementsAre(1.0));
}

} // namespace
