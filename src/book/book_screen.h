#pragma once

#include "book/shelf/book_cover.h"
#include "core/state.h"
#include "services/screens.h"

#include <optional>
#include <vector>

class FriendBar;
class OpenBook;
class Quad;
class Shelf;

// The library between the main menu and the levels. Its books are taken off the shelf, opened and put back; when one
// has been finished it is celebrated, and the next is unlocked.
class BookScreen : public State {
public:
    Shelf& shelf() const { return *m_shelf; }
    // Null unless a book lies open with all its pages.
    OpenBook* openBook() const { return m_opening ? nullptr : m_pages.get(); }

protected:
    struct Layout {
        BookCover::Flight flight;
        // Seconds from when a book has opened and loaded until its pages are made.
        double readyDelay;
        // The boxes that say that a book is loading.
        std::vector<Rect> loadingTexts;
        double loadingTextScale;
        // Whether the other covers fade in when a book is back on the shelf.
        bool coversFadeIn;
        // Whether shutting a book brings in the friends bar, even though the screen was entered at a chapter.
        bool shuttingShowsFriends;
    };

    BookScreen(const ScreenArguments& arguments, Layout layout);

    void enter() override;
    void onDestroy() override;

    virtual OpenBook* makeOpenBook() = 0;

private:
    void offerMapTutorial();
    void showShelf(int currentBook);
    void createTopHud();
    void friendBarIn();
    void openLevelPopup(const std::string& chapterClass, int level, double x, double y);
    void whiteScreen(std::optional<double> seconds);
    void backToMainMenu();

    void onOpenBook(const std::string& bookId, const std::string& package, double shelfX, double shelfScale);
    void takeBook(const std::string& bookId, const std::string& package);
    int startPage() const;
    // The pages are built once the cover has opened (m_animationDone) and the pictures have loaded (m_loadingDone:
    // m_loading gone; on phones animationDone and loadingDone alike); the wait for both is finishLoading, in place of
    // the repeated readiness check (canInitBook).
    Script open(double shelfX, double shelfScale);
    // Made once, and shown again at each opening: one text on each page of the open book (m_loading1, m_loading2).
    Sprite& loadingTexts();
    Script finishLoading();
    // Builds the pages in one step (setupBook, setupBook2).
    Script initBook();
    // Its shutting of the cover is the closing step (closeBookDB).
    Script backToBookSelect();
    // The unlock of the book after the one finished (playUnlockBook).
    Script firstBookOpen(int newBook);
    // Goes on from the unseen opening (bookCompleteOpenComplete) as soon as it ends.
    Script playCompleteBook(int finishedBook);

    Layout m_layout;
    std::string m_startBookId;
    std::string m_startChapterId;
    // Its package (m_bookPackage) goes to the cover, which loads and shows it.
    std::string m_bookId;
    bool m_showFriendsBar;

    Sprite* m_container = nullptr;
    Sprite* m_topHudContainer = nullptr;
    Shelf* m_shelf = nullptr;
    // Null where there is no social network.
    FriendBar* m_friendBar = nullptr;
    Handle<Sprite> m_tutorialContainer;
    Handle<BookCover> m_osselBook;
    Handle<OpenBook> m_pages;
    // Lives as long as the screen, on the top layer only while a book loads.
    Sprite* m_loadingTexts = nullptr;
    Quad* m_whiteScreen = nullptr;
    // Lives until the book's pictures have loaded.
    Handle<Object> m_loading;
    // The scripts during which the player cannot leave (m_backLocked). The second is the book-complete sequence
    // (m_completeOpen).
    Handle<Object> m_opening;
    Handle<Object> m_bookComplete;
};
