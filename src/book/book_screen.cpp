/*
 * Runs the library screen: enter builds layers and listeners, then either plays the unlocking of a
 * new book or shows the shelf, perhaps opening a book at once. The long sequences are coroutine
 * scripts over shared handles: takeBook, which has to come first, sets m_osselBook and starts
 * loading, finishLoading waits for m_loading to go, initBook fills m_pages, and backToBookSelect
 * puts the book back. Handles also serve as locks: m_osselBook bars a second opening, m_opening
 * and m_bookComplete bar leaving.
 */
#include "book/book_screen.h"

#include "book/book_art.h"
#include "book/open/open_book.h"
#include "book/pages/downloading_content.h"
#include "book/popup/chapter_popups.h"
#include "book/shelf/book_button.h"
#include "book/shelf/shelf.h"
#include "book/top_bar.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "events/facebook_manager_event.h"
#include "events/interface_events.h"
#include "events/keyboard_manager.h"
#include "models/books.h"
#include "services/content/loading_manager.h"
#include "services/game.h"
#include "services/online/flurry_manager.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "social/bar/friend_bar.h"
#include "tutorial/tutorial_manager.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

constexpr double LOADING_FADE_IN_TIME = 0.2;
constexpr double LOADING_FADE_OUT_TIME = 1;
constexpr double PAUSE_BEFORE_SHUTTING = 0.1;
constexpr double WHITE_OUT_TIME = 1;
constexpr double TUTORIAL_DELAY = 3;

// A finished book fades in, lies open once more, and is back on the shelf before it is celebrated.
constexpr double FINISHED_FADE_TIME = 0.25;
constexpr double FINISHED_OPEN_TIME = 3;
constexpr double FINISHED_CLOSING_TIME = 2;
constexpr double PAUSE_BEFORE_CELEBRATION = 0.1;

// An empty delayed call, used for its handle alone: a script starts it, does other work, and then
// waits for it to be gone, so that the work counts towards the time.
Handle<Object> timer(Object* owner, double seconds) {
    return defaultJuggler().delayCall(owner, seconds, [] {});
}

// The place of the newest book reached. After the last book the shelf starts over.
int currentBook() {
    SaveProgress* progress = Game::saveManager().saveProgress();
    if (!progress)
        return 0;
    // Written back into the progress record, not just returned: with 5 books, a stored 5 becomes 0
    // for later readers too.
    if (progress->currentBook < 0 || progress->currentBook >= std::ssize(Game::config().products.elements))
        progress->currentBook = 0;
    return progress->currentBook;
}

} // namespace

BookScreen::BookScreen(const ScreenArguments& arguments, Layout layout)
    : m_layout(std::move(layout)), m_startBookId(arguments.bookId), m_startChapterId(arguments.chapterId),
      m_showFriendsBar(arguments.bookId.empty()) {
    Game::analyticCloseSession().state = "BookState";
}

void BookScreen::enter() {
    State::enter();
    book_art::addCentered(*this, "library_in_background", Constants::center());
    // The order of adding is the order of drawing: shelf and book, then the top layer, then the
    // titles, which let touches through to what lies beneath.
    m_container = add<Sprite>();
    m_topHudContainer = add<Sprite>();
    Sprite* titleLayer = add<Sprite>();
    titleLayer->touchable = false;
    m_shelf = m_container->add<Shelf>(*titleLayer);
    if (Constants::device() != Constants::STANDALONE)
        m_friendBar = m_topHudContainer->add<FriendBar>();

    addAppListener(events::InterfaceEvents::OPEN_BOOK, &BookScreen::onOpenBook);
    addAppListener(events::InterfaceEvents::OPEN_LEVEL_POPUP, &BookScreen::openLevelPopup);
    addAppListener(events::InterfaceEvents::WHITE_SCREEN, &BookScreen::whiteScreen);
    addAppListener(events::InterfaceEvents::PUSH_OVER,
                   [this](DisplayObject* child) { m_topHudContainer->addChild(child); });
    addAppListener(events::KeyboardManager::PROCESS_BACK_ACTION, &BookScreen::backToMainMenu);
    // Goes back one page at a time: page 2 leads to 1, and page 0 to backToMainMenu. While a book
    // is opening, openBook is null, and backToMainMenu then refuses.
    addAppListener(events::InterfaceEvents::BACK, [this] {
        OpenBook* book = openBook();
        if (book && book->shownPage() > 0)
            book->openChapter(book->shownPage() - 1);
        else
            backToMainMenu();
    });
    if (!Constants::isPhone()) {
        addAppListener(events::InterfaceEvents::OPEN_PAGE, [this](int chapter) {
            if (OpenBook* book = openBook())
                book->openChapter(chapter - 1);
        });
        addAppListener(events::InterfaceEvents::PUSH_UNDER,
                       [this](DisplayObject* child) { m_container->addChildAt(child, 0); });
    }
    addAppListener(events::FacebookManagerEvent::FACEBOOK_CONNECTED, [] { Game::setState(Screens::book()); });

    // Comes before the title and the choice of book, for it may change m_startBookId, and a
    // tutorial on offer leaves the title unset.
    offerMapTutorial();
    if (!m_tutorialContainer)
        m_shelf->setTitle(m_startBookId.empty() ? books::BOOK_WONDERLAND : m_startBookId);
    const int current = currentBook();
    if (m_shelf->books().at(current)->locked())
        m_bookComplete = firstBookOpen(current).run(*this);
    else
        showShelf(current);
}

void BookScreen::onDestroy() {
    Game::assetsBook().purge();
}

void BookScreen::offerMapTutorial() {
    m_tutorialContainer = make<Sprite>();
    TutorialManager::instance().setNewContainer(m_tutorialContainer);
    if (!TutorialManager::instance().setState(TutorialManager::CHAPTER_PATH_NODE)) {
        m_tutorialContainer.destroy();
        return;
    }
    // It explains the first book's map, which opens at its own first chapter: the number of a chapter of another
    // book would open it elsewhere.
    if (std::exchange(m_startBookId, books::BOOK_WONDERLAND) != books::BOOK_WONDERLAND)
        m_startChapterId.clear();
    after(defaultJuggler(), TUTORIAL_DELAY, [] { TutorialManager::instance().begin(); });
}

void BookScreen::showShelf(int currentBook) {
    m_shelf->focus(currentBook);
    m_shelf->fadeIn();
    if (const ProductItem* book = Game::config().products.find(m_startBookId))
        onOpenBook(book->id, Game::config().products.getProductPackage(book->id), Constants::CenterX(), 1);
    else
        friendBarIn();
    createTopHud();
}

void BookScreen::createTopHud() {
    m_topHudContainer->add<BookTopBar>([this] { backToMainMenu(); });
    m_topHudContainer->addChild(m_tutorialContainer.get());
}

void BookScreen::friendBarIn() {
    if (!m_friendBar || !m_showFriendsBar)
        return;
    // On phones it rises over everything else of the top layer.
    if (Constants::isPhone())
        m_topHudContainer->addChild(m_friendBar);
    m_friendBar->transitionIn();
}

void BookScreen::openLevelPopup(const std::string& chapterClass, int level, double fromX, double fromY) {
    m_topHudContainer->add<ChapterPopups>(chapterClass, level)->transitionIn({fromX, fromY});
}

void BookScreen::whiteScreen(std::optional<double> seconds) {
    if (!m_whiteScreen) {
        m_whiteScreen = m_topHudContainer->add<Quad>(Constants::GameWidth(), Constants::GameHeight());
        m_whiteScreen->blendMode = BlendMode::ADD;
        m_whiteScreen->touchable = false;
    }
    defaultJuggler().removeTweens(m_whiteScreen);
    m_whiteScreen->alpha = 1;
    tween(defaultJuggler(), m_whiteScreen, seconds.value_or(WHITE_OUT_TIME)).fadeTo(0);
}

void BookScreen::backToMainMenu() {
    if (m_opening || m_bookComplete || DownloadingContent::active())
        return;
    if (m_pages)
        backToBookSelect().run(*this);
    else
        Game::setState(Screens::MAIN_MENU);
}

void BookScreen::onOpenBook(const std::string& bookId, const std::string& package, double shelfX, double shelfScale) {
    // One opening at a time: a second one over it would load and build a second book beside the first.
    if (m_osselBook)
        return;
    takeBook(bookId, package);
    m_opening = open(shelfX, shelfScale).run(*this);
}

void BookScreen::takeBook(const std::string& bookId, const std::string& package) {
    m_bookId = bookId;
    Game::soundManager().playMusic(QVRSoundManager::bookMusic(package));
    m_shelf->takeBook();
    if (m_friendBar)
        m_friendBar->transitionOut();
    m_osselBook = m_container->add<BookCover>(package, m_layout.flight);

    // Made before the queue starts, so that the handle is there to destroy whenever the last
    // report comes. Made afterwards, it could miss the end of a quick load, and finishLoading
    // would wait for good.
    m_loading = make<Object>();
    Game::loadingManager().setupBookStateAssets(bookId);
    Game::assetsBook().loadQueue(this, [this](double ratio) {
        if (ratio >= 1)
            m_loading.destroy();
    });
}

// Loading began in takeBook and runs beside the flight, so the second step waits only for what is
// left: with 1 second of flight and 3 of loading, about 2 more, and then readyDelay.
Script BookScreen::open(double shelfX, double shelfScale) {
    co_await m_osselBook->open(shelfX, shelfScale);
    co_await finishLoading();
    co_await initBook();
}

Sprite& BookScreen::loadingTexts() {
    if (!m_loadingTexts) {
        m_loadingTexts = keep(make<Sprite>());
        const TextFieldStyle style = Styles::loadingBook.withSize(Styles::loadingBook.size * m_layout.loadingTextScale);
        for (const Rect& box : m_layout.loadingTexts)
            m_loadingTexts->add<TextField>(box.width, box.height, phrase("loadingBookContent"), style)
                ->at(box.x, box.y);
        m_loadingTexts->touchable = false;
    }
    return *m_loadingTexts;
}

Script BookScreen::finishLoading() {
    Sprite& texts = loadingTexts();
    // The fade-out of the last opening may still be running. Left alone, it would pull against the
    // new fade, and its end would take the texts away while the next book loads.
    defaultJuggler().removeTweens(&texts);
    m_topHudContainer->addChildAt(&texts, 0);
    texts.alpha = 0;
    tween(defaultJuggler(), &texts, LOADING_FADE_IN_TIME).fadeTo(1);

    co_await gone(m_loading);
    co_await Pause{defaultJuggler(), m_layout.readyDelay};
}

int BookScreen::startPage() const {
    // The start chapter counts only for the book that the screen was entered with; another book
    // opens at its saved chapter. Chapter number 3 gives page 2, and a chapter that is not found
    // gives page 0.
    const bool chosen = m_bookId == m_startBookId && !m_startChapterId.empty();
    const books::Chapter chapter =
        books::findChapter(chosen ? m_startChapterId : Game::saveManager().getCurrentChapter(m_bookId));
    return chapter ? chapter.number - 1 : 0;
}

Script BookScreen::initBook() {
    m_pages = m_container->addChild(makeOpenBook());
    // Connected before build, so that a reveal beginning during it is caught too. Touch is off for
    // the whole screen until the reveal ends.
    m_pages->revealBegan.connect(this, [this] { touchable = false; });
    m_pages->revealEnded.connect(this, [this] { touchable = true; });
    co_await m_pages->build(*Game::saveManager().getBookDefinition(m_bookId), startPage());

    // Not awaited: the script ends here, and the book can be used while the texts fade out above
    // it.
    tween(defaultJuggler(), m_loadingTexts, LOADING_FADE_OUT_TIME).fadeTo(0).onComplete([this] {
        m_loadingTexts->removeFromParent();
    });
}

Script BookScreen::backToBookSelect() {
    // The pages go before their pictures are purged. Destroyed in the middle of a reveal, they may
    // not send revealEnded, so touch is given back by hand.
    m_pages.destroy();
    touchable = true;
    m_shelf->focus(m_bookId);
    Game::assetsBook().purge();
    co_await Pause{defaultJuggler(), PAUSE_BEFORE_SHUTTING};

    co_await m_osselBook->shut();
    m_shelf->bookShut();
    m_showFriendsBar |= m_layout.shuttingShowsFriends;
    friendBarIn();
    co_await m_osselBook->flyBack();
    m_shelf->putBookBack(m_layout.coversFadeIn);
    // Comes last, since onOpenBook refuses a new book while this handle is set.
    m_osselBook.destroy();
}

// Unlocks the record first and then plays the show: for book 2, book 1 is opened, shut and
// celebrated before the new cover sparkles; book 0 has none before it.
Script BookScreen::firstBookOpen(int newBook) {
    BookButton& cover = *m_shelf->books()[newBook];
    if (SaveBook* record = Game::saveManager().getSaveBook(cover.productId()))
        record->unlocked = true;

    // Locks the layer of shelf and book alone. The screen's own touchable is switched on again by
    // initBook's reveals and by backToBookSelect, so it could not hold the lock through the
    // sequence.
    m_container->touchable = false;
    if (newBook > 0)
        co_await playCompleteBook(newBook - 1);
    createTopHud();
    if (!m_tutorialContainer)
        friendBarIn();
    m_shelf->focus(newBook);
    co_await cover.playParticles();
    m_container->touchable = true;
}

Script BookScreen::playCompleteBook(int finishedBook) {
    const ProductItem& product = Game::config().products.elements[finishedBook];
    takeBook(product.id, product.assetPackage);
    co_await m_osselBook->openUnseen();
    co_await finishLoading();
    co_await tween(defaultJuggler(), m_osselBook, FINISHED_FADE_TIME).fadeTo(1);

    // Runs from here, so building the pages is part of the 3 seconds: if that takes 1, the book
    // lies open for 2 more; if it takes longer, there is no further wait.
    const Handle<Object> openTime = timer(this, FINISHED_OPEN_TIME);
    co_await initBook();
    co_await gone(openTime);

    const Handle<Object> closingTime = timer(this, FINISHED_CLOSING_TIME);
    co_await backToBookSelect();
    co_await gone(closingTime);

    m_shelf->hideTitle();
    if (m_friendBar)
        m_friendBar->transitionOut();
    m_shelf->focus(finishedBook);
    co_await Pause{defaultJuggler(), PAUSE_BEFORE_CELEBRATION};
    co_await m_shelf->books()[finishedBook]->playComplete();
}
