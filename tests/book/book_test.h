/*
 * Takes a test from the guest's login to an open chapter page and lets it touch what lies there.
 * The order is startOn, then setStates if the save matters, then openAt, which waits until the
 * pages can be touched. The accessors look up the screen at each call and, apart from screen
 * itself, need an open book.
 */
#pragma once

#include "book/book_screen.h"
#include "book/map/chapter_path.h"
#include "book/map/level_button.h"
#include "book/open/open_book.h"
#include "book/pages/base_chapter_page.h"
#include "engine/display/stage.h"
#include "engine/runtime.h"
#include "models/books.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "support/game_test.h"

// The game with a guest logged in, on the way to the book screen.
class BookTest : public GameTest {
protected:
    void startOn(const std::string& device) {
        options.device = device;
        start().loginAsGuest();
    }

    // From the chapter's first level on.
    static void setStates(const std::string& chapterId, const std::vector<int>& states) {
        // Levels count from 1; those beyond the end of the list keep their state.
        int level = 0;
        for (const int state : states)
            Game::saveManager().getSaveChapter(books::levelId(chapterId, ++level))->setStateNoSave(state);
    }

    void openAt(const std::string& chapterId) {
        game->enterBook(chapterId);
        waitForPages();
    }

    void waitForPages() {
        game->waitUntil("the book to open", [] { return screen() && screen()->openBook() && screen()->touchable; });
        game->wait(1.5);
    }

    // Null while any other screen is shown, so tests also use it to check that no level has
    // started.
    static BookScreen* screen() { return dynamic_cast<BookScreen*>(Game::services().stateMachine->currentState()); }
    static int shownPage() { return screen()->openBook()->shownPage(); }
    static BaseChapterPage& page() { return *screen()->openBook()->pages().at(shownPage()); }
    static LevelButton& node(int level) { return *page().chapterPath().nodes().at(level - 1); }
    static Point placeOf(int level) { return node(level).localToGlobal({}); }
    // On a phone the bookmarks lie in a row, the second at (170, 914); otherwise in a column, the
    // second at (966, 296).
    static Point bookmark(int chapter) {
        return Constants::isPhone() ? Point(100 * chapter - 30, 914) : Point(966, 136 + 80 * chapter);
    }

    // A touch that goes through the points, and is held at the last.
    void hold(const std::vector<Point>& way) {
        runtime().stage().pointerDown(way.front());
        // A frame after each point lets the game see every move singly.
        game->step();
        for (size_t i = 1; i < way.size(); ++i) {
            runtime().stage().pointerMove(way[i]);
            game->step();
        }
    }
    void stroke(const std::vector<Point>& way) {
        hold(way);
        runtime().stage().pointerUp(way.back());
        game->step();
    }
};
