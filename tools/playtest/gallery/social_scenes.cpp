/*
 * Takes pictures of what a signed-in player sees among friends, with a server that runs inside the
 * scene. The scripts first make a SocialScene, whose constructor points the game at that server,
 * signs in and opens the book. After steps that ask the server for something they call settle, so
 * that the answers are there before the picture is taken.
 */
#include "devserver/server.h"
#include "engine/runtime.h"
#include "events/game.h"
#include "events/interface_events.h"
#include "events/score_bar.h"
#include "models/books.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "playtest/gallery/scene.h"
#include "playtest/summaries.h"
#include "services/game.h"
#include "services/online/facebook_manager.h"
#include "services/save/save_manager.h"
#include "social/panels/invite_friends.h"
#include "social/share/share_popups.h"
#include "tutorial/tutorial_manager.h"
#include "ui/text/phrase.h"

namespace playtest {
namespace {

constexpr double POPUP_TIME = 1.5;
constexpr double BOOK_OPENING_TIME = 7;

// Ann signs in among the stand-in server's made-up friends, who have left her a gift and a request.
class SocialScene {
public:
    explicit SocialScene(Studio& studio) : m_studio(studio), m_server({.madeUpFriends = true}) {
        studio.machine().settings().read(m_server.settings());
        // Set after the read, so that this account stands whatever the server's settings bring,
        // and before start, so that the game begins with both.
        studio.machine().settings().socialAccount = "Ann";
        studio.start();
        studio.waitForText(phrase("connect"));
        studio.wait(1);
        studio.tapPhrase("connect");
        studio.waitUntil("the sign-in", [] { return Game::facebookManager().connected(); });
        TutorialManager::instance().completeAll();
        // Her first session would go on into the first level.
        studio.enterBook();
        settle();
        studio.wait(BOOK_OPENING_TIME);
    }

    // Returns as soon as no request is under way, so it belongs after the step that sends one:
    // called earlier, it would not wait for it.
    void settle() {
        m_studio.waitUntil("the server", [this] { return !m_studio.machine().http().busy(); });
    }

    void openLevelPopup() {
        m_studio.enterBook(books::FIRST_CHAPTER);
        m_studio.wait(BOOK_OPENING_TIME);
        appBroadcast(events::InterfaceEvents::OPEN_LEVEL_POPUP, std::string(books::FIRST_CHAPTER), 1, 0, 0);
        settle();
    }

    void win(const char* levelId, int bonus) {
        m_studio.enterLevel(levelId);
        // The bonus has to reach the score while the level still runs, before winLevel ends it.
        appBroadcast(events::ScoreBar::ADD_SCORE, bonus);
        m_studio.winLevel();
        settle();
    }

private:
    Studio& m_studio;
    // Lives as long as the SocialScene, so a script must keep its scene in a named variable to the
    // end, even if it uses it for nothing else.
    devserver::Server m_server;
};

void menu(Studio& studio) {
    SocialScene scene(studio);
    studio.snap("bar");
    Game::setState(Screens::MAIN_MENU);
    scene.settle();
    studio.snap("notifications", 3);
    studio.back();
    appBroadcast(events::Game::GIFT_PANEL);
    scene.settle();
    studio.snap("gift", POPUP_TIME);
    studio.back();
    // A signed-in player may ask friends, besides buying.
    Game::saveManager().setLife(0);
    appBroadcast(events::Game::OUT_OF_LIFE);
    studio.snap("out-of-lives", POPUP_TIME);
}

void picker(Studio& studio) {
    SocialScene scene(studio);
    InviteFriends::open(InviteFriends::ASK_LIFE);
    scene.settle();
    studio.snap("ask", POPUP_TIME);
    studio.tapPhrase("seeAllFriends");
    scene.settle();
    studio.snap("all", POPUP_TIME);
    studio.back();
    InviteFriends::open(InviteFriends::INVITE_FRIENDS);
    scene.settle();
    studio.snap("invite", POPUP_TIME);
    runtime().textTyped.emit("fi");
    studio.snap("search", 1);
}

void book(Studio& studio) {
    SocialScene scene(studio);
    scene.openLevelPopup();
    studio.snap("leaderboard", POPUP_TIME);
    studio.back();
    studio.snap("map", POPUP_TIME);
}

// Each over a won level's summary, as a win would bring them: which of them it brings is tested elsewhere.
void share(Studio& studio) {
    SocialScene scene(studio);
    scene.win("ChapterWonderland11", 0);
    // A copy of the first friend, whose id and name the popups below are filled with. It takes at
    // least one friend who has the game, which the made-up friends provide.
    const FriendInfo rival = Game::facebookManager().friendsWithGame().at(0);
    const auto show = [&](std::string_view caption, DisplayObject* popup) {
        studio.snap(caption, POPUP_TIME);
        // Removed after its picture, so that the next popup does not stand over this one.
        popup->destroy();
    };
    show("score",
         runtime().stage().add<HighScorePopUp>(25'000, rival.id, 14'000, rival.firstName, "ChapterWonderland1", 1));
    show("pass", runtime().stage().add<PassFriendPopUp>(rival.id, rival.firstName, "", "ChapterWonderland1", 1));
    show("level", runtime().stage().add<LevelUpPopUp>(5));
    show("beat", runtime().stage().add<BeatLevelPopup>("ChapterWonderland1", 3));
}

} // namespace

// KEPT in gallery.cpp names social-share-level.png and social-share-score.png, so renaming that
// scene or those two captions means a change there too.
std::vector<Scene> socialScenes() {
    return {{"social-menu", menu}, {"social-picker", picker}, {"social-book", book}, {"social-share", share}};
}

} // namespace playtest
