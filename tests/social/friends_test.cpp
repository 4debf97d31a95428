/*
 * Plays the social features through the real screens against a development server: scores, gifts,
 * requests for help, the friend picker and sharing. Players usually arrive one after another in
 * the same test, so what one leaves on the server is what the next one finds. Most tests act by
 * taps and events, settle, and then check both the screen and the requests that the server logged.
 * The two-player tests build on helpers that win a level, share it and ask for lives, while the
 * made-up friends serve tests that need only one player. The last tests check plain rules on ranks
 * and choices without a server.
 */
#include "social_test.h"

#include "support/engine_test.h"
#include "support/game_process.h"

#include "engine/http_call.h"
#include "engine/runtime.h"
#include "engine/strings.h"
#include "engine/text/text_field.h"
#include "events/score_bar.h"
#include "platform/random.h"
#include "playtest/summaries.h"
#include "services/constants.h"
#include "services/online/facebook_image.h"
#include "services/online/gift_manager.h"
#include "services/online/parse_manager.h"
#include "services/online/wire.h"
#include "social/bar/friend_bar.h"
#include "social/friend_portrait.h"
#include "social/leader_board.h"
#include "social/life_heart.h"
#include "social/panels/gift_panel.h"
#include "social/panels/invite_block.h"
#include "social/panels/invite_friends.h"
#include "social/panels/notifications_panel.h"
#include "social/profile_picture.h"
#include "social/share/share_offers.h"
#include "social/share/share_popups.h"
#include "ui/text/styles.h"

#include <set>

namespace {

using devserver::Fault;
using playtest::findShown;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The entries in the open picker's shown rows, with the look that each holds, or none; or with `hidden`, those in
// the other rows too.
std::vector<std::pair<const InviteBlock*, const InviteSharedAsset*>> shownEntries(bool hidden = false) {
    std::vector<std::pair<const InviteBlock*, const InviteSharedAsset*>> found;
    // Walks the display tree from the picker down. An invisible object ends its branch, so entries
    // inside a hidden row are skipped even if they are themselves visible.
    const std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& object) {
        const auto* sprite = dynamic_cast<const Sprite*>(&object);
        if ((!object.visible && !hidden) || !sprite)
            return;
        if (const auto* entry = dynamic_cast<const InviteBlock*>(&object)) {
            const InviteSharedAsset* held = nullptr;
            // A look marked available has been given back, so it does not count as held even while
            // it is still a child of the entry.
            for (const DisplayObject* child : entry->children())
                if (const auto* look = dynamic_cast<const InviteSharedAsset*>(child); look && !look->available)
                    held = look;
            found.emplace_back(entry, held);
        }
        for (const DisplayObject* child : sprite->children())
            walk(*child);
    };
    // The picker must be open, since the result is used without a check.
    walk(*findShown<InviteFriends>());
    return found;
}

// Looks only in shown rows, so a person who is scrolled away or filtered out gives null just like
// one who is not listed.
const InviteBlock* entryOf(std::string_view name) {
    for (const auto& [entry, look] : shownEntries())
        if (entry->person().name == name)
            return entry;
    return nullptr;
}

class TwoPlayersTest : public SocialTest {
protected:
    // The bonus goes in before the level is won, so it is part of the final score; with it a test
    // decides who stands higher.
    void win(int bonus) {
        game->enterLevel("ChapterWonderland11");
        appBroadcast(events::ScoreBar::ADD_SCORE, bonus);
        playtest::winLevel(*game);
        settle();
    }

    // The popup's type is part of the check: if a win brings another kind of offer, the wait does
    // not find it. Ends at the book, from which the next level or popup can be opened.
    template <class Popup>
    void shareAndLeave() {
        game->waitUntil("the offer to share", findShown<Popup>);
        tapPhrase("share");
        settle();
        playtest::leaveSummary(*game);
        game->waitUntil("the book", [] { return Game::shownScreen() == Screens::book(); });
    }

    // Taps the friend's entry in the open picker, and tells whether that has ticked it.
    bool picks(const std::string& name) {
        game->tapText(name);
        // The entry is looked up only after the tap, to read the state that the tap left. A friend
        // whom the picker does not show counts as not picked.
        const InviteBlock* entry = entryOf(name);
        return entry && entry->isPicked();
    }

    // Ends with the picker open, ready for picks. The lives are set to zero first, since this is
    // the way that a player who has run out comes to it.
    void askForLives() {
        saves().setLife(0);
        game->wait(2);
        appBroadcast(events::Game::OUT_OF_LIFE);
        tapPhrase("askFriends");
        game->waitForText(phrase("seeAllFriends"));
    }
};

TEST_F(TwoPlayersTest, OneBeatsTheOthersScoreAndSeesItOnTheLeaderboard) {
    arriveAs("Ann");
    win(300'000);

    arriveAs("Bob");
    win(0);
    shareAndLeave<PassFriendPopUp>();
    openLevelPopup(1);
    // The better score stands further left: 300,000 and Bob's win without a bonus put Ann first,
    // and his 900,000 later turns the order round.
    EXPECT_LT(playtest::findText("ANN").value().x, playtest::findText("BOB").value().x);
    // Each cell lies beneath all that was shown before it, the title included.
    std::vector<std::string> drawn;
    // The texts come in drawing order, which is why the leaderboard appears here from right to
    // left, with the title last and so on top.
    for (const playtest::ShownText& shown : playtest::shownTexts())
        if (shown.text == "ANN" || shown.text == "BOB" || shown.text == "LEADERBOARD")
            drawn.push_back(shown.text);
    EXPECT_THAT(drawn, ElementsAre("BOB", "ANN", "LEADERBOARD"));

    win(900'000);
    shareAndLeave<HighScorePopUp>();
    // One post for each of the two shared wins; the second must name the friend whose score was
    // beaten.
    ASSERT_THAT(server.requests("/dialog/feed"), SizeIs(2));
    EXPECT_THAT(server.requests("/dialog/feed")[1].body, HasSubstr("Ann"));
    openLevelPopup(1);
    EXPECT_LT(playtest::findText("BOB").value().x, playtest::findText("ANN").value().x);
}

// A name of any length from the social network stays in its cell, the player's own as well as a friend's.
TEST_F(TwoPlayersTest, ALongNameIsCutToWhatItsCellHolds) {
    const std::string longName(3000, 'W');
    const auto expectCut = [](const char* where) {
        // Takes the first shown field that begins with the long name, which is why each call is
        // made on a screen where that is the cell in question.
        const auto* name = dynamic_cast<const TextField*>(playtest::findShown([](const DisplayObject& object) {
            const auto* field = dynamic_cast<const TextField*>(&object);
            return field && field->text().starts_with("WWW");
        }));
        // An assertion in a lambda leaves only the lambda, so the remaining places are still
        // checked after a failure here.
        ASSERT_NE(name, nullptr) << where;
        // The ellipsis proves that the name was cut; the font may shrink to make room, but not
        // below the smallest size for names.
        EXPECT_TRUE(name->text().ends_with("\u2026")) << where << ": " << name->text();
        EXPECT_GE(name->layout().fontSize, Styles::SMALLEST_NAME) << where;
        EXPECT_LE(name->textBounds().width, name->boxSize().x) << where;
    };
    arriveAs("Ann");
    win(300'000);
    // The first argument is the device and the second the account, so only the account carries the
    // long name.
    signInOn("Walt", longName).enterBook();
    game->wait(1.5);
    settle();
    win(0);
    shareAndLeave<PassFriendPopUp>();
    openLevelPopup(1);
    expectCut("the player's own cell on the leaderboard");
    EXPECT_TRUE(shows("ANN"));

    Game::setState(Screens::MAIN_MENU);
    game->waitForText(phrase("hello") + "WWW");
    const auto* greeting = dynamic_cast<const TextField*>(playtest::findShown([](const DisplayObject& object) {
        const auto* field = dynamic_cast<const TextField*>(&object);
        return field && field->text().starts_with(phrase("hello"));
    }));
    ASSERT_NE(greeting, nullptr);
    // The greeting and the name share one field, so the cut has to fall within the name and leave
    // the greeting whole.
    EXPECT_TRUE(greeting->text().ends_with("W\u2026")) << greeting->text();
    EXPECT_LE(greeting->stageBounds().right(), Constants::GameWidth()) << "the greeting stays on the stage";

    // Now the long name belongs to a friend, seen from Ann's side.
    arriveAs("Ann");
    expectCut("the friend's cell in the bar");
}

TEST_F(TwoPlayersTest, ALifeIsAskedForGivenAndReceived) {
    arriveAs("Ann");

    options.device = "phone";
    arriveAs("Bob");
    askForLives();
    EXPECT_TRUE(picks("Ann"));
    tapPhrase("okay");
    settle();
    EXPECT_THAT(server.requests("sendRequests2"), SizeIs(1));
    // An ask is no gift, so she may be asked again.
    askForLives();
    EXPECT_TRUE(picks("Ann"));
    // Sends Bob's record, with its zero lives, before Ann's session begins; he is expected to come
    // back to zero lives below.
    saves().pushDataNow();
    settle();

    // The main menu greets each with what is waiting.
    signInOn("Ann", "Ann").tapText("Bob asks you for");
    tapPhrase("okay");
    settle();
    EXPECT_EQ(findShown<NotificationsPanel>(), nullptr);

    signInOn("Bob", "Bob").tapText("Ann sent you");
    // A gift that has arrived is not yet a life: the count is still 0 here and becomes 1 only when
    // the player accepts.
    ASSERT_EQ(saves().life(), 0);
    tapPhrase("okay");
    EXPECT_EQ(saves().life(), 1);

    // She has just given him a life, so she is not to ask him for one.
    signInOn("Ann", "Ann");
    askForLives();
    EXPECT_FALSE(picks("Bob"));
}

TEST_F(TwoPlayersTest, HelpWithABlockedPathIsAskedForSentAndUsedUp) {
    arriveAs("Ann");
    const std::string ann = Game::facebookManager().id();
    arriveAs("Bob");
    const std::string bob = Game::facebookManager().id();
    // Help twice, and a life, which is none.
    for (const GiftType type : {GiftType::BLOCK, GiftType::LIFE, GiftType::BLOCK}) {
        Game::facebookManager().sendGiftToFriends({ann}, type);
        settle();
    }

    signInOn("Ann", "Ann").waitUntil("the greeting", findShown<NotificationsPanel>);
    game->back();
    // Two gifts of help from the same friend name him once, and the life adds nothing. The panel
    // was closed without accepting, so help counts without a tap.
    EXPECT_THAT(Game::giftManager().blockHelpers(), ElementsAre(bob));
    // She asks him in turn, and is not to ask him again for a while.
    Game::giftManager().askUnlockChapter();
    game->waitForText(phrase("seeAllFriends"));
    EXPECT_TRUE(picks("Bob"));
    tapPhrase("okay");
    settle();
    ASSERT_THAT(server.requests("sendRequests2"), SizeIs(1));
    EXPECT_THAT(server.requests("sendRequests2")[0].body, HasSubstr(R"("type":2)"));
    Game::giftManager().askUnlockChapter();
    game->waitForText(phrase("seeAllFriends"));
    // Unlike an ask for a life, which may be repeated at once, an ask for help bars the friend
    // from the next picker.
    EXPECT_FALSE(picks("Bob"));

    // Once the path is open, the help is used up, at the backend too; the guest has none to use.
    Game::giftManager().setBlockHelpers({});
    Game::parseManager().closeAllHelpUnlock(ann);
    Game::parseManager().closeAllHelpUnlock(SavePlayer::GUEST_ID);
    settle();
    // Two calls but one request: the one for the guest is not sent.
    EXPECT_THAT(server.requests("closeAllHelpUnlockGifts"), SizeIs(1));
    signInOn("Ann", "Ann");
    EXPECT_THAT(Game::giftManager().blockHelpers(), IsEmpty());
}

// The same as the two tests above, with each device a process of its own, and both of them alive at once.
TEST_F(TwoPlayersTest, PlayersInProcessesOfTheirOwnMeetAndAThirdDeviceTakesOver) {
    // Each part is a list of steps that one process plays in order, one for each call of next. The
    // keys must match the names given to GameProcess below.
    const std::map<std::string, std::vector<GameProcess::Step>> parts{
        {"Ann",
         {[&] { arriveAs("Ann"); }, [&] { win(300'000); },
          [&] {
              signInOn("Ann", "Ann").tapText("Bob asks you for");
              tapPhrase("okay");
              settle();
          }}},
        {"Bob",
         {[&] {
              options.device = "phone";
              arriveAs("Bob");
          },
          [&] {
              win(0);
              shareAndLeave<PassFriendPopUp>();
              win(900'000);
              shareAndLeave<HighScorePopUp>();
              openLevelPopup(1);
              EXPECT_LT(playtest::findText("BOB").value().x, playtest::findText("ANN").value().x);
              askForLives();
              game->tapText("Ann");
              tapPhrase("okay");
              settle();
          },
          [&] {
              signInOn("Bob", "Bob").tapText("Ann sent you");
              ASSERT_EQ(saves().life(), 0);
              tapPhrase("okay");
              EXPECT_EQ(saves().life(), 1);
          }}},
        {"Ann on a new device", {[&] {
             signInOn("new", "Ann");
             EXPECT_GE(saves().getSaveChapter("ChapterWonderland11")->bestScore, 300'000);
         }}}};
    // The same test body runs in every process. In a child the part is named, so it joins the
    // parent's server, plays its steps and returns before it could start processes of its own.
    if (const std::string part = GameProcess::part(); !part.empty()) {
        serverSettings = GameProcess::serverSettings();
        return GameProcess::play(parts.at(part));
    }

    GameProcess ann("Ann", serverSettings);
    GameProcess bob("Bob", serverSettings);
    // The order matters: both players arrive, then Ann sets the score that Bob has to beat, then
    // he asks, she gives and he receives. Each step relies on what the other process has just left
    // on the server.
    ASSERT_TRUE(ann.next());
    ASSERT_TRUE(bob.next());
    ASSERT_TRUE(ann.next());
    ASSERT_TRUE(bob.next());
    EXPECT_THAT(server.requests("sendRequests2"), SizeIs(1));
    ASSERT_TRUE(ann.next());
    EXPECT_THAT(server.requests("giftUpdate"), SizeIs(1));
    ASSERT_TRUE(bob.next());
    // Runs while Ann's first process is still alive. The new device has played nothing, so her
    // score can only have come from the backend.
    EXPECT_TRUE(GameProcess("Ann on a new device", serverSettings).next());
}

// The thanks that answer the requests fail: with no answer at all, or with one that names an error.
class ThanksFaultTest : public MadeUpFriendsTest, public testing::WithParamInterface<Fault> {};

TEST_P(ThanksFaultTest, AGiftCountsOnceHoweverOftenTheDialogFails) {
    arriveAs("Ann");
    saves().setLife(0);
    // Three failures are spread over four presses: both of the first opening and the first of the
    // second. Only the last press gets through, so only then may the panel close and the gift be
    // reported.
    server.setFault("/dialog/apprequests", GetParam(), 3);
    for (int opening = 0; opening < 2; ++opening) {
        if (opening > 0)
            game->back();
        tapShown<NotificationButton>();
        tapPhrase("acceptAll");
        for (int press = 0; press < 2; ++press) {
            // Checked before every press, so that no failed dialog has reported the gift already.
            EXPECT_THAT(server.requests("giftUpdate"), IsEmpty());
            tapPhrase("okay");
            settle();
            // Still open, with its picks, for another try.
            ASSERT_EQ(opening == 1 && press == 1, findShown<NotificationsPanel>() == nullptr) << opening << press;
        }
    }
    EXPECT_EQ(saves().life(), 1);
    EXPECT_THAT(server.requests("giftUpdate"), SizeIs(1));

    tapShown<NotificationButton>();
    settle();
    game->wait(0.5);
    // Two fetches for three openings of the panel: not every opening asks the server. The gift is
    // gone from the list after it has been accepted.
    EXPECT_THAT(server.requests("getGiftRequest"), SizeIs(2));
    EXPECT_FALSE(shows("sent you"));
}

INSTANTIATE_TEST_SUITE_P(Answers, ThanksFaultTest, testing::Values(Fault::FAIL, Fault::DIALOG_ERROR),
                         [](const testing::TestParamInfo<Fault>& info) {
                             return info.param == Fault::FAIL ? "None" : "ErrorCode";
                         });

// Thanks whose dialog the player cancels still report the picks, with no request to name.
TEST_F(MadeUpFriendsTest, CancelledThanksReportThePicksWithoutARequest) {
    arriveAs("Ann");
    server.setFault("/dialog/apprequests", Fault::CANCEL, 1);
    tapShown<NotificationButton>();
    tapPhrase("acceptAll");
    tapPhrase("okay");
    settle();
    // A cancelled dialog is an answer, so the gift is reported at the first press, where a failed
    // dialog would have kept the panel open.
    ASSERT_THAT(server.requests("giftUpdate"), SizeIs(1));
    EXPECT_THAT(server.requests("giftUpdate").front().body, HasSubstr(R"("requestId":null)"));
}

TEST_F(MadeUpFriendsTest, AHeartSendsOneLifeAndTheGiftPanelOffersTheRest) {
    arriveAs("Ann");
    server.setFault("/dialog/apprequests", Fault::CANCEL, 1);
    // Expected count after each tap: the first dialog is cancelled and sends nothing, the second
    // sends one life, and the third adds none because that friend has just been given one.
    for (const size_t sent : {0, 1, 1}) {
        tapShown<LifeHeart>();
        settle();
        EXPECT_THAT(server.requests("sendGifsBlock"), SizeIs(sent));
    }

    appBroadcast(events::Game::GIFT_PANEL);
    // Everyone starts ticked, so this tap takes Basil out. Dorian is not offered, having received
    // the life from the heart.
    game->tapText("to Basil");
    EXPECT_FALSE(shows("to Dorian"));
    const Point ada = playtest::findText("to Ada").value();
    // A drag that begins on a friend must not count as a tap, or Ada would lose her tick too.
    game->drag(ada, ada + Point{60, 0});
    tapPhrase("okay");
    settle();
    // Ada and Clementine are left, in either order, since the panel shuffles its friends.
    EXPECT_THAT(server.requests("sendGifsBlock").back().body,
                testing::ContainsRegex(R"(\[("1001","1003"|"1003","1001")\])"));

    appBroadcast(events::Game::GIFT_PANEL);
    tapPhrase("okay");
    settle();
    appBroadcast(events::Game::GIFT_PANEL);
    // Basil took the last gift that could be sent, so with nobody left to offer the panel does not
    // open.
    EXPECT_EQ(findShown<GiftPanel>(), nullptr);
}

TEST_F(MadeUpFriendsTest, TheGiftPanelShufflesTheFriendsForEveryoneWhoListsThem) {
    arriveAs("Ann");
    appBroadcast(events::Game::GIFT_PANEL);
    game->wait(1);
    std::vector<std::pair<double, std::string>> shown;
    for (const char* name : {"Ada", "Basil", "Clementine", "Dorian"})
        shown.emplace_back(playtest::findText(std::string("to ") + name).value().y, name);
    // Sorting by height gives the names as they are read from top to bottom. They must match the
    // manager's own list, so the shuffle is of that shared list and not of a copy in the panel.
    std::sort(shown.begin(), shown.end());
    std::vector<std::string> listed;
    for (const FriendInfo& person : Game::facebookManager().friendsWithGame())
        listed.push_back(person.firstName);
    ASSERT_THAT(listed, SizeIs(4));
    for (size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(shown[i].second, listed[i]);
}

TEST_F(MadeUpFriendsTest, WhatOneAccountKnowsIsNotPassedToTheNext) {
    arriveAs("Ann");
    const std::string basil = Game::facebookManager().friendsWithGame().at(1).id;
    Game::facebookManager().sendGiftToFriends({basil});
    settle();
    // Confirms that Ann's gift is on record, without which the check for the next account below
    // would prove nothing.
    ASSERT_FALSE(Game::giftManager().canSendGiftTo(basil, GiftType::LIFE));
    // The address that the social network gave goes with the player's record.
    const std::string annsEmail = Constants::playerEmail();
    EXPECT_THAT(annsEmail, HasSubstr("@"));
    EXPECT_THAT(server.requests("Player"), Contains(Field(&devserver::LoggedRequest::body, HasSubstr(annsEmail))));

    // Zed has nobody that the game can find.
    Game::setState(Screens::MAIN_MENU);
    game->waitForText(phrase("acceptAll"));
    game->back();
    game->tapText("Log Out");
    game->machine().settings().socialAccount = "Zed";
    // With no friends to be fetched, any that show up for Zed could only be left over from Ann.
    server.setFault("/me/friends", Fault::FAIL);
    tapConnect();
    game->waitUntil("the sign-in", [] { return Game::facebookManager().connected(); });
    EXPECT_THAT(Game::facebookManager().friendsWithGame(), IsEmpty());
    // Whom a player may give to depends on that player's own gifts, so Ann's gift must not bar
    // Zed.
    EXPECT_TRUE(Game::giftManager().canSendGiftTo(basil, GiftType::LIFE));
    EXPECT_NE(Constants::playerEmail(), annsEmail);
}

TEST_F(MadeUpFriendsTest, ThePickerSearchesByPrefixAndKeepsHiddenTicks) {
    arriveAs("Ann");
    InviteFriends::open(InviteFriends::ASK_LIFE);
    tapPhrase("seeAllFriends");
    game->tapText("Elsie Vellum");
    // The mixed case is deliberate: the search takes no notice of it.
    runtime().handle({.kind = platform::InputEvent::Kind::TEXT, .text = "gR"});
    game->wait(1);
    EXPECT_FALSE(shows("Elsie Vellum"));
    // Ticks only the entries that the search shows; Elsie keeps the tick she got before she was
    // hidden.
    tapPhrase("selectAll");
    tapPhrase("okay");
    settle();
    ASSERT_THAT(server.requests("/dialog/apprequests"), SizeIs(1));
    // The encoded comma parts exactly two ids: the friend found by the search and the one ticked
    // earlier.
    EXPECT_THAT(server.requests("/dialog/apprequests")[0].body, testing::EndsWith("to=1005%2C1007"));
}

// The see-all entry goes by a single blank: a search for a blank finds it alone, any other search leaves it out.
TEST_F(MadeUpFriendsTest, ThePickersSeeAllEntryIsFoundByABlank) {
    arriveAs("Ann");
    for (const auto& [typed, seesAll, seesAda] : {std::tuple("", true, true), {"a", false, true}, {" ", true, false}}) {
        InviteFriends::open(InviteFriends::ASK_LIFE);
        game->wait(1);
        // The first case types nothing and so shows the unfiltered list.
        if (*typed)
            runtime().handle({.kind = platform::InputEvent::Kind::TEXT, .text = typed});
        game->wait(1);
        EXPECT_EQ(shows(phrase("seeAllFriends")), seesAll) << '"' << typed << '"';
        EXPECT_EQ(shows("Ada Quill"), seesAda) << '"' << typed << '"';
        game->back();
        game->wait(1);
    }
}

// A picture that cannot be had leaves an entry's frame empty; one that comes is shown in an image that owns it.
TEST_F(MadeUpFriendsTest, APickerEntryShowsItsPictureInAnImageOfItsOwnOrLeavesItsFrameEmpty) {
    arriveAs("Ann");
    // The failure comes first, so the second round also proves that a picture once refused is
    // asked for again: 4 requests, then 8 in all.
    for (const bool comes : {false, true}) {
        server.setFault("/picture", comes ? Fault::NONE : Fault::FAIL);
        InviteFriends::open(InviteFriends::ASK_LIFE);
        game->wait(1);
        settle();
        const auto shown = shownEntries();
        ASSERT_THAT(shown, SizeIs(4));
        for (const auto& [entry, look] : shown) {
            const ProfilePicture* picture = nullptr;
            for (const DisplayObject* child : entry->children())
                picture = picture ? picture : dynamic_cast<const ProfilePicture*>(child);
            ASSERT_NE(picture, nullptr) << entry->person().name;
            if (!comes) {
                EXPECT_THAT(picture->children(), IsEmpty()) << entry->person().name;
                continue;
            }
            ASSERT_THAT(picture->children(), SizeIs(1)) << entry->person().name;
            EXPECT_NE(dynamic_cast<const FacebookImage*>(picture->children().front()), nullptr) << entry->person().name;
        }
        EXPECT_THAT(server.requests("picture?width=38&height=38"), SizeIs(comes ? 8 : 4));
        game->back();
        game->wait(1);
    }
}

// Each shown entry has a look of its own, whose tick says whether the entry is picked.
void expectEachShownEntryDrawn(size_t fewerThan) {
    const auto shown = shownEntries();
    EXPECT_THAT(shown, SizeIs(testing::AllOf(testing::Gt(0u), testing::Lt(fewerThan))));
    // The entries out of sight have given theirs back.
    const auto all = shownEntries(true);
    // Counting over all rows and finding no more looks than shown entries means that hidden
    // entries hold none.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const auto& entry) { return entry.second != nullptr; }),
              std::ssize(shown));
    std::set<const InviteSharedAsset*> looks;
    for (const auto& [entry, look] : shown) {
        ASSERT_NE(look, nullptr) << entry->person().name;
        // Inserting fails if the look is already in the set, which would mean that two entries
        // share it.
        EXPECT_TRUE(looks.insert(look).second) << entry->person().name;
        EXPECT_EQ(look->tick()->visible, entry->isPicked()) << entry->person().name;
    }
}

TEST_F(SocialTest, ALongPickerDrawsOnlyWhatIsNearAndAsksNoMoreThanADialogTakes) {
    startOn("tablet", "");
    // Signs sixty accounts in at the server, Pal100 to Pal159, so that they exist as friends
    // before Ann arrives.
    for (int number = 100; number < 160; ++number) {
        const platform::HttpFields newcomer{{"client_id", "1"}, {"account", "Pal" + std::to_string(number)}};
        owner.make<HttpCall>(HttpRequest::postForm(server.url() + "/dialog/oauth", newcomer));
        settle();
    }
    arriveAs("Ann");
    InviteFriends::open(InviteFriends::ASK_LIFE);
    game->wait(1);
    settle();
    // Sixty friends but fewer than thirty pictures: entries far from the view do not ask for
    // theirs.
    EXPECT_LT(server.requests("picture?width=38").size(), 30u);
    // Rows near the view, and not the whole list, hold looks.
    expectEachShownEntryDrawn(30);

    for (int swipe = 0; swipe < 5; ++swipe)
        game->drag({260, 600}, {260, 220});
    game->wait(1);
    EXPECT_TRUE(shows("Pal159"));
    tapPhrase("selectAll");
    expectEachShownEntryDrawn(30);
    // Back at the top, the entries picked far below show their ticks, on whichever looks they took.
    for (int swipe = 0; swipe < 5; ++swipe)
        game->drag({260, 220}, {260, 600});
    game->wait(1);
    EXPECT_TRUE(shows("Pal100"));
    expectEachShownEntryDrawn(30);
    // Typed one letter at a time, as a player would, so the list is filtered anew each time. The
    // last letter leaves Pal150 to Pal159, ten entries.
    for (const char letter : std::string("Pal15"))
        runtime().handle({.kind = platform::InputEvent::Kind::TEXT, .text = std::string(1, letter)});
    game->wait(1);
    EXPECT_THAT(shownEntries(), SizeIs(10));
    for (int letter = 0; letter < 5; ++letter)
        runtime().handle({.kind = platform::InputEvent::Kind::KEY_DOWN, .key = platform::Key::BACKSPACE});
    game->wait(1);
    expectEachShownEntryDrawn(30);
    tapPhrase("okay");
    settle();
    // As many as the dialog takes, in the order of their names; which of them, chance decides.
    SocialIds everyone;
    for (const FriendInfo& pal : Game::facebookManager().friendsWithGame())
        everyone.push_back(pal.id);
    ASSERT_THAT(everyone, SizeIs(60));
    const std::string dialog = server.requests("/dialog/apprequests").at(0).body;
    // The list of ids is the last field of the body, so everything after its name is the value.
    const std::string to = platform::urlDecode(dialog.substr(dialog.rfind("to=") + 3));
    SocialIds asked;
    std::copy_if(everyone.begin(), everyone.end(), std::back_inserter(asked),
                 [&](const std::string& id) { return ("," + to + ",").find("," + id + ",") != std::string::npos; });
    EXPECT_THAT(asked, SizeIs(49));
    // The ids found are in the order of the friend list, so equality also rules out another order,
    // a duplicate or a stranger.
    EXPECT_EQ(strings::join(asked), to);
    EXPECT_THAT(server.requests("sendRequests2").at(0).body, HasSubstr(wire::encode(asked)));

    // Other dialogs, such as the thanks for lives received, go to all of their friends.
    Game::facebookManager().openRequestsDialog("Thank you!", everyone);
    settle();
    EXPECT_THAT(server.requests("/dialog/apprequests").at(1).body,
                testing::EndsWith("to=" + platform::urlEncode(strings::join(everyone))));
}

TEST_F(MadeUpFriendsTest, TheBarMakesWayForABookWhoseMapShowsFriends) {
    arriveAs("Ann");
    EXPECT_TRUE(shows("CLEMENTINE"));
    game->tap(Constants::center());
    // Leaves time for the book to open; on its map the friends are shown as portraits instead of
    // in the bar.
    game->wait(7);
    EXPECT_EQ(findShown<FriendBar>(), nullptr);
    EXPECT_NE(findShown<FriendPortrait>(), nullptr);
    game->back();
    game->wait(3);
    EXPECT_TRUE(shows("CLEMENTINE"));
}

TEST_F(MadeUpFriendsTest, ABarBuiltBeforeASignInFillsInAfterIt) {
    startOn("tablet", "Ann");
    // Added to the stage by the test itself while nobody is signed in, so it first shows the call
    // to sign in. The same bar, not a new one, must then fill.
    auto* bar = runtime().stage().add<FriendBar>();
    bar->transitionIn();
    game->wait(1);
    EXPECT_TRUE(shows(upperPhrase("friendsSignIn")));
    tapConnect();
    game->waitUntil("the sign-in", [] { return Game::facebookManager().connected(); });
    settle();
    game->wait(1);
    EXPECT_TRUE(shows("CLEMENTINE"));
    EXPECT_FALSE(shows(upperPhrase("friendsSignIn")));
    bar->destroy();
}

TEST_F(MadeUpFriendsTest, AGuestConnectsFromTheLeaderboard) {
    startOn("tablet", "Ann");
    openLevelPopup(1);
    tapPhrase("connect");
    game->waitForText("CLEMENTINE");
    // Connecting closes the popup, so the friend's name is found elsewhere than on the
    // leaderboard.
    EXPECT_EQ(findShown<LeaderBoard>(), nullptr);
}

TEST_F(MadeUpFriendsTest, AWinOffersToShareOnlyWhatIsNews) {
    arriveAs("Ann");
    game->enterLevel("ChapterWonderland12");
    // Makes the offers on a bare sprite instead of a real summary and returns the types of the
    // popups added to it; the sprite is destroyed so that each call starts empty.
    const auto offers = [&](int level) {
        auto* summary = owner.make<Sprite>();
        offerToShare(*summary, {.chapterId = "ChapterWonderland1", .level = level, .levelledUp = true});
        std::vector<std::string> kinds;
        for (const DisplayObject* popup : summary->children())
            kinds.push_back(typeid(*popup).name());
        summary->destroy();
        return kinds;
    };
    for (const char* levelId : {"ChapterWonderland11", "ChapterWonderland12"})
        saves().getSaveChapter(levelId)->setStateNoSave(LevelRecordState::OPEN);

    // Basil stands at level 2.
    EXPECT_THAT(offers(1), IsEmpty());
    saves().addFailLevel("ChapterWonderland12");
    // One failure is too few for a post about beating the level, so passing Basil is the news.
    // After a second failure the beaten level takes its place, and without a session nothing is
    // offered.
    EXPECT_THAT(offers(2), ElementsAre(typeid(PassFriendPopUp).name()));
    saves().addFailLevel("ChapterWonderland12");
    EXPECT_THAT(offers(2), ElementsAre(typeid(BeatLevelPopup).name()));
    Game::facebookManager().closeSession();
    EXPECT_THAT(offers(2), IsEmpty());
}

using PickerChoiceTest = EngineTest;

TEST_F(PickerChoiceTest, MoreThanADialogTakesAreChosenAtRandomAndPutInTheOrderOfTheirNames) {
    // Picked from the last name to the first, in both cases of letters.
    VuzuFacebookManager::Friends picked;
    for (int number = 160; number > 100; --number)
        picked.push_back(
            {.id = std::to_string(number), .name = (number % 2 ? "pal " : "Pal ") + std::to_string(number)});
    // A fixed seed makes the draw repeatable, so the eleven left out of sixty can be listed by
    // number.
    machine.random() = platform::Random(7);
    // Those whom this seed leaves out.
    const std::set<std::string> left{"109", "119", "120", "124", "126", "127", "130", "133", "134", "155", "156"};
    SocialIds byName;
    for (int number = 101; number <= 160; ++number)
        if (!left.contains(std::to_string(number)))
            byName.push_back(std::to_string(number));
    // Even numbers are written Pal and odd ones pal. An order that minded case would put all even
    // numbers first, so the plain rising order shows that case is ignored.
    EXPECT_EQ(InviteFriends::chooseAsked(picked), byName);

    // As many as it takes go as they were picked.
    picked.resize(VuzuFacebookManager::MOST_ASKED);
    SocialIds asPicked;
    for (const FriendInfo& pal : picked)
        asPicked.push_back(pal.id);
    // Within the limit there is no draw and no sorting: the falling order of the picks is kept.
    EXPECT_EQ(InviteFriends::chooseAsked(picked), asPicked);
}

TEST(LeaderBoardRules, ShowsTheLeadersAndThePlayer) {
    constexpr int GAP = LeaderBoard::GAP;
    // Ranks count from 0. Up to rank 6 the player fits among the first seven; beyond that come
    // four leaders, a gap and three places around the player. At the very end the three slide
    // back: rank 7 of 8 shows 5, 6 and 7.
    const struct {
        int entries;
        int playerRank;
        std::vector<int> shown;
    } cases[] = {{0, Leaderboard::ABSENT, {}},       {3, 1, {0, 1, 2}},
                 {12, 6, {0, 1, 2, 3, 4, 5, 6}},     {10, Leaderboard::ABSENT, {0, 1, 2, 3, 4, 5, 6}},
                 {8, 7, {0, 1, 2, 3, GAP, 5, 6, 7}}, {20, 11, {0, 1, 2, 3, GAP, 10, 11, 12}}};
    for (const auto& [entries, playerRank, shown] : cases)
        EXPECT_EQ(LeaderBoard::ranksToShow(entries, playerRank), shown) << entries;
}

TEST(LeaderBoardRules, PlacesHaveTheirEnglishEndings) {
    // Each text holds both input and answer: stoi stops at the letters, so 112TH gives 112 and the
    // ending TH. The teens take TH in spite of their last digit.
    for (const std::string place : {"1ST", "2ND", "3RD", "4TH", "10TH", "11TH", "12TH", "13TH", "21ST", "112TH"})
        EXPECT_EQ(LeaderBoard::rankSuffix(std::stoi(place)), place.substr(place.size() - 2)) << place;
}

// More friends than a mebibyte holds, as a real list can have, among them the made-up ones.
class CrowdTest : public SocialTest {
protected:
    static constexpr int CROWD = 4000;

    CrowdTest() : SocialTest(devserver::Server::Options{.madeUpFriends = true, .crowd = CROWD}) {}
};

TEST_F(CrowdTest, ALongListOfFriendsIsTakenWholeAndAnEntryFromAStrangerIsNotShown) {
    arriveAs("Ann");
    // The made-up friends include three without the game, and the whole crowd is added to them; a
    // list cut short would give a smaller number.
    EXPECT_THAT(Game::facebookManager().friendsWithoutGame(), SizeIs(3 + CROWD));
    std::string ada;
    for (const FriendInfo& person : Game::facebookManager().friendsWithGame())
        ada = person.firstName == "Ada" ? person.id : ada;
    ASSERT_FALSE(ada.empty());

    // Two gifts alike but for the sender: one comes from Ada, the other from an id that belongs to
    // no friend.
    Game::facebookManager().setGiftsAndRequests(
        std::vector<ReceivedEntry>{{"gift1", "", ada, GiftType::LIFE, 1}, {"gift2", "", "4242", GiftType::LIFE, 1}});
    appBroadcast(events::Game::NOTIFICATION_PANEL);
    game->waitForText("Ada" + phrase("notificationSentYou"));
    std::vector<std::string> sentYou = game->texts();
    // Keeps only the lines that announce a gift, so a line for the stranger, under whatever name,
    // would show up beside Ada's.
    std::erase_if(sentYou, [](const std::string& text) { return !text.ends_with(phrase("notificationSentYou")); });
    EXPECT_THAT(sentYou, ElementsAre("Ada" + phrase("notificationSentYou")));
}

} // namespace
