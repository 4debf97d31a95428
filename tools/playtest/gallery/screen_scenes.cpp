/*
 * Drives the game through its shared screens by taps on phrases, drags and broadcast events, and
 * takes pictures at chosen moments. The scripts get a Studio that has not been started, so they
 * begin with start or startAsGuest, bring up a screen, give it time and snap it. screenScenes
 * pairs them with names, which takeGallery uses for its prefix filter, the storage folders and the
 * pictures' file names. An exception from a step goes up to takeGallery, which logs it, counts the
 * scene as failed and goes on with the next.
 */
#include "book/book_screen.h"
#include "book/open/open_book.h"
#include "book/pages/base_chapter_page.h"
#include "book/pages/downloading_content.h"
#include "core/state.h"
#include "engine/display/image.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/game.h"
#include "events/interface_events.h"
#include "menu/game_intro.h"
#include "models/books.h"
#include "models/level/level_definitions.h"
#include "models/powerups.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/level_sight.h"
#include "playtest/gallery/scene.h"
#include "playtest/sight.h"
#include "playtest/summaries.h"
#include "services/game.h"
#include "services/online/flurry_manager.h"
#include "services/save/save_manager.h"
#include "summary/win/summary_big_reward.h"
#include "tutorial/tutorial_manager.h"
#include "ui/text/continue_prompt.h"
#include "ui/text/phrase.h"

#include <fmt/core.h>

namespace playtest {
namespace {

constexpr const char* CHAPTER = "ChapterWonderland2";
constexpr const char* LEVEL = "ChapterWonderland24";
// The last two characters become the scene's name, so they must differ from entry to entry: two
// equal endings would write to the same files.
constexpr const char* TUTORIAL_LEVELS[] = {
    "ChapterWonderland11", "ChapterWonderland12", "ChapterWonderland13", "ChapterWonderland14", "ChapterWonderland15",
    "ChapterWonderland21", "ChapterWonderland22", "ChapterWonderland23", "ChapterWonderland32", "ChapterWonderland42"};
constexpr double BOOK_OPENING_TIME = 7;
constexpr double POPUP_TIME = 1.5;

// A splash of its own, since the real one lasts only as long as the loading.
void splash(Studio& studio) {
    studio.start();
    runtime().stage().add<Quad>(Constants::GameWidth(), Constants::GameHeight(), BLACK);
    runtime().stage().add<GameIntro>();
    for (const char* logo : {"publisher", "maker", "game"}) {
        // The wait inside snap runs first, so the first picture comes LOGO_TIME after the intro is
        // added, and the next ones follow a whole round of hiding, appearing and showing later.
        // With the texts checked, each snap lasts LOOK_AGAIN longer, so the third logo is looked
        // at 0.6 seconds later than in a picture.
        studio.snap(logo, GameIntro::LOGO_TIME);
        studio.wait(GameIntro::APPEAR_TIME + GameIntro::HIDE_TIME);
    }
}

void login(Studio& studio) {
    studio.start();
    studio.snap("panel", 3);
    studio.tapPhrase("connect");
    studio.snap("offline", POPUP_TIME);
}

void menu(Studio& studio) {
    studio.startAsGuest();
    Game::setState(Screens::MAIN_MENU);
    studio.snap("main", 3);
    studio.tapPhrase("options");
    studio.snap("options", POPUP_TIME);
    studio.tapPhrase("optionsCredits");
    studio.snap("credits", 8);
}

void shelf(Studio& studio) {
    studio.startAsGuest();
    studio.enterBook();
    studio.snap("first", 2);
    studio.drag(Constants::center() + Point{150, 0}, Constants::center() - Point{150, 0});
    studio.snap("locked", 2);
}

void book(Studio& studio) {
    studio.startAsGuest();
    studio.enterBook(books::FIRST_CHAPTER);
    studio.snap("fresh", BOOK_OPENING_TIME);
    {
        // Only a chapter that can be played fetches its package, and its page waits dimmed under the overlay.
        auto& screen = dynamic_cast<BookScreen&>(*Game::services().stateMachine->currentState());
        // A reference to the book's own page, so the dimming below lasts until it is taken back.
        // If another screen is up, the cast above throws std::bad_cast and the scene fails.
        BaseChapterPage& page = *screen.openBook()->pages().at(screen.openBook()->shownPage());
        page.dimContent(page.alphaBlocked());
        Handle<DownloadingContent> overlay = screen.add<DownloadingContent>();
        appBroadcast(events::InterfaceEvents::PUSH_OVER, static_cast<DisplayObject*>(overlay.get()));
        studio.snap("download", 1);
        // Overlay and dimming both go before the drag, or they would still be there for the
        // picture of the locked chapter.
        overlay.destroy();
        page.dimContent(1);
    }
    const Point reach{Constants::GameWidth() * 0.37, 0};
    studio.drag(Constants::center() + reach + Point{0, 200}, Constants::center() - reach + Point{0, 150});
    studio.snap("locked", 3);
}

// Online, a hint may bring a picture in place of the logo.
void loading(Studio& studio) {
    studio.startAsGuest();
    studio.openLevel(LEVEL);
    studio.snap("level", 2);
    studio.waitForText(phrase("tapToContinue"));
    studio.snap("ready");
}

void levelStart(Studio& studio) {
    studio.startAsGuest();
    studio.enterBook(CHAPTER);
    studio.wait(BOOK_OPENING_TIME);
    appBroadcast(events::InterfaceEvents::OPEN_LEVEL_POPUP, CHAPTER, 4, 0, 0);
    studio.snap("powerups", POPUP_TIME);
    studio.tapPhrase("tapToSeeMore");
    studio.snap("objectives", POPUP_TIME);
}

void popups(Studio& studio) {
    using namespace events::Game;
    const std::pair<const char*, Callback> popups[] = {
        {"buy-bomb", [] { appBroadcast(PURCHASE_POWERUP, Powerups::POWERUP_BOMB); }},
        {"buy-character", [] { appBroadcast(PURCHASE_POWERUP, Powerups::POWERUP_IG_B); }},
        {"out-of-lives", [] { appBroadcast(OUT_OF_LIFE); }},
        {"buy-lives", [] { appBroadcast(PURCHASE_LIFE); }},
        {"error", [] { appBroadcast(ERROR_POPUP, phrase("error_not_enough_coins")); }},
        {"connecting", [] { appBroadcast(FACEBOOK_LOADING); }}};
    studio.startAsGuest();
    Game::saveManager().setLife(0);
    for (const auto& [caption, open] : popups) {
        // The book is entered anew for every popup, so that each opens over the same screen
        // whatever back has left behind.
        studio.enterBook();
        studio.wait(1);
        open();
        studio.snap(caption, POPUP_TIME);
        studio.back();
    }
}

// Every phrase that a message popup shows, each in its own popup, so that the longest of a language can be seen whole.
void messages(Studio& studio) {
    using namespace events::Game;
    studio.startAsGuest();
    studio.enterBook();
    studio.wait(1);
    for (const char* key : {"connection_error", "serverReplyUnreadable", "connectionLost", "downloadError",
                            "facebookConnectionError", "facebookConnectionNotSupported", "error_not_enough_coins"}) {
        appBroadcast(ERROR_POPUP, phrase(key));
        studio.snap(key, POPUP_TIME);
        studio.back();
    }
    appBroadcast(FACEBOOK_LOADING);
    studio.snap("loadingPlayerData", POPUP_TIME);
}

void level(Studio& studio) {
    studio.startAsGuest();
    // Settles the chapter's storyboard before the level opens, so that it does not come in
    // between. The scene's save is fresh and has not seen it yet.
    Game::saveManager().saveProgress()->toggleStoryboard(CHAPTER);
    studio.openLevel(LEVEL, {Powerups::POWERUP_BOMB, Powerups::POWERUP_LINECRASHER, Powerups::POWERUP_HYPER});
    studio.tapText(continuePrompt());
    studio.snap("objective", 2.5);
    studio.waitUntil("the board", boardTakesMoves);
    studio.snap("specials", 3);
    // With the board in play, back brings up the pause popup, which holds the quitRound phrase
    // that is tapped next.
    studio.back();
    studio.snap("pause", POPUP_TIME);
    studio.tapPhrase("quitRound");
    studio.snap("quit", 4);
}

// The level-start popup once more, over the paused level, to begin it again.
void restart(Studio& studio) {
    studio.startAsGuest();
    Game::saveManager().saveProgress()->toggleStoryboard(CHAPTER);
    studio.openLevel(LEVEL);
    studio.tapText(continuePrompt());
    studio.waitUntil("the board", boardTakesMoves);
    studio.back();
    studio.wait(POPUP_TIME);
    studio.tapPhrase("restartRound");
    studio.snap("powerups", POPUP_TIME);
    studio.tapPhrase("tapToSeeMore");
    studio.snap("objectives", POPUP_TIME);
}

void blast(Studio& studio) {
    studio.start();
    Bot bot(studio);
    studio.enterLevel(LEVEL, {Powerups::POWERUP_BOMB, Powerups::POWERUP_CROSSFIRE, Powerups::POWERUP_HYPER});
    studio.wait(3);
    // The bot moves before the picture is taken, and a move that it cannot make ends the loop, so
    // there are at most three pictures, numbered from 1.
    for (int move = 1; move <= 3 && bot.move(); ++move)
        studio.snap(std::to_string(move), 0.6);
}

void win(Studio& studio) {
    studio.start();
    studio.enterLevel("ChapterWonderland15");
    studio.winLevel();
    studio.snap("tally", 4);
    studio.waitUntil("a reward", [] { return findShown<SummaryBigReward>() != nullptr; });
    studio.snap("coins", POPUP_TIME);
    studio.tapPhrase("okay");
    studio.snap("chapter", POPUP_TIME);
    studio.tapPhrase("returnToGame");
    studio.snap("end", POPUP_TIME);
    // The win has shown its reward in coins by itself. The same popup with a power-up is put by
    // hand on the state that answers GET_STATE.
    appBroadcast(events::Game::GET_STATE).orNull()->add<SummaryBigReward>(Powerups::POWERUP_BOMB);
    studio.snap("powerup", POPUP_TIME);
}

// A level cut so short that the bot loses it, by moves or by time, which show different counters. The retry's
// level-start popup comes up over either alike.
void lose(Studio& studio, int moves, int seconds, bool retry) {
    studio.startAsGuest();
    // A reference into the game's own definitions, so the limits must be set before the level is
    // entered. The scene lose-moves gives 1 move and 0 seconds, lose-time 0 moves and 3 seconds:
    // the limit that is not meant to end the level is 0.
    ChapterLevel& limits = Game::saveManager().getLevelDefinitions(LEVEL)->chapterLevel;
    limits.moves = moves;
    limits.time = seconds;
    Bot bot(studio);
    studio.enterLevel(LEVEL);
    bot.autoplay();
    studio.waitUntil("the lose summary", [] { return shownSummary() == Outcome::LOST; });
    studio.snap("counters", 2);
    // Once the ribbon has sprung out in full.
    studio.snap("end", 7.5);
    if (!retry)
        return;
    studio.tapPhrase("retry");
    studio.snap("retry", POPUP_TIME);
    studio.tapPhrase("tapToSeeMore");
    studio.snap("retry-objectives", POPUP_TIME);
}

void bookComplete(Studio& studio) {
    studio.start();
    studio.enterLevel("ChapterWonderland67");
    studio.winLevel();
    leaveSummary(studio);
    Pupil(studio).followNext();
    studio.waitUntil("the shelf", [] { return Game::shownScreen() == Screens::book(); });
    studio.snap("last-page", 3);
    studio.waitForText(phrase("storyComplete"));
    // Counted from the moment the text shows, this picture comes at 1.5 seconds and the next one
    // at 4. KEPT in gallery.cpp names complete-celebration.png, so a new caption or scene name has
    // to be changed there too.
    studio.snap("celebration", 1.5);
    studio.snap("next-book", 2.5);
}

// A picture whenever the lesson asks for something.
void followLesson(Studio& studio) {
    Pupil pupil(studio);
    studio.waitUntil("the lesson", [] { return TutorialManager::instance().currentState() != nullptr; });
    // The state is asked for first, so a finished lesson ends the loop without a wait. A lesson
    // that still runs but asks for nothing within 15 seconds ends it as well.
    for (int picture = 1; TutorialManager::instance().currentState() && pupil.isAskedWithin(15); ++picture) {
        // Taken before followNext, which does what is asked and so moves the lesson on.
        studio.snap(std::to_string(picture), 2);
        pupil.followNext();
    }
}

void mapTutorial(Studio& studio) {
    studio.start();
    // Not startAsGuest, which would count the map's lesson as seen before it could show.
    studio.loginAsGuest();
    Game::setState(Screens::book());
    followLesson(studio);
}

// The two lessons of the level-start popup: the first bomb, and the reminder for one who loses without power-ups.
void popupTutorial(Studio& studio, std::string_view id) {
    studio.startAsGuest();
    studio.enterBook(CHAPTER);
    studio.wait(BOOK_OPENING_TIME);
    // Entering the book counts every lesson as seen.
    SaveProgress& progress = *Game::saveManager().saveProgress();
    // Takes only this lesson out of the list again, where the ids stand as text. The others stay
    // seen and cannot come in between.
    std::erase(progress.tutorialArray, std::to_string(TutorialManager::instance().definition(id)->saveId));
    progress.powerups.setPowerupQuantity(Powerups::POWERUP_BOMB, 2);
    // Replaces the whole record: the fields not named here get their default values.
    Game::analyticCloseSession() = {.levelsPlayed = 3, .levelsFail = 1};
    // Comes last, so that the popup opens on the save and the session's figures as they were just
    // set.
    appBroadcast(events::InterfaceEvents::OPEN_LEVEL_POPUP, CHAPTER, 4, 0, 0);
    followLesson(studio);
}

void levelTutorial(Studio& studio, std::string_view levelId) {
    studio.start();
    studio.loginAsGuest();
    // The levels belong to several chapters, so the chapter is looked up from the level's id.
    Game::saveManager().saveProgress()->toggleStoryboard(books::findChapter(levelId).id());
    studio.openLevel(levelId);
    studio.tapText(continuePrompt());
    studio.wait(1);
    followLesson(studio);
}

} // namespace

std::vector<Scene> screenScenes() {
    // A name and a caption make the file's name: "start" and "powerups" give start-powerups.png.
    // Names must be unique, or a later scene would write over an earlier one's pictures.
    std::vector<Scene> scenes = {{"splash", splash},
                                 {"login", login},
                                 {"menu", menu},
                                 {"shelf", shelf},
                                 {"book", book},
                                 {"loading", loading},
                                 {"start", levelStart},
                                 {"popup", popups},
                                 {"messages", messages},
                                 {"level", level},
                                 {"restart", restart},
                                 {"blast", blast},
                                 {"win", win},
                                 {"lose-moves", [](Studio& studio) { lose(studio, 1, 0, true); }},
                                 {"lose-time", [](Studio& studio) { lose(studio, 0, 3, false); }},
                                 {"complete", bookComplete},
                                 {"tutorial-map", mapTutorial}};
    // The id is captured by value, because the scene is played only after this loop and its
    // variable are gone.
    for (const std::string_view id : {TutorialManager::PURCHASE_POWERUP, TutorialManager::REMEMBER_POWERUP})
        scenes.push_back({fmt::format("tutorial-{}", id == TutorialManager::PURCHASE_POWERUP ? "bomb" : "reminder"),
                          [id](Studio& studio) { popupTutorial(studio, id); }});
    // "ChapterWonderland32" has 19 characters, so the part from 17 on is "32" and the scene is
    // called tutorial-32. The captured view stays valid, as it points into a string literal.
    for (const std::string_view levelId : TUTORIAL_LEVELS)
        scenes.push_back({fmt::format("tutorial-{}", levelId.substr(levelId.size() - 2)),
                          [levelId](Studio& studio) { levelTutorial(studio, levelId); }});
    return scenes;
}

} // namespace playtest
