/*
 * Defines the two book screens and the loading step after a level, and registers a maker for each
 * by name. The screens differ just in the Layout passed to their shared base and in the kind of
 * book that makeOpenBook returns, so a change to the opening or shutting sequence belongs in
 * BookScreen.
 */
#include "book/book_states.h"

#include "book/book_screen.h"
#include "book/open/flip_book.h"
#include "book/open/slider_book.h"
#include "book/pages/base_chapter_page.h"
#include "events/loading.h"
#include "services/content/loading_manager.h"
#include "services/game.h"
#include "services/online/flurry_manager.h"
#include "services/sound/qvr_sound_manager.h"

namespace {

// The book screen of tablets. The open cover's blank pages lie exactly beneath the chapters'.
class BookState : public BookScreen {
public:
    explicit BookState(const ScreenArguments& arguments)
        : BookScreen(arguments, {.flight = {.openAt = {733, 416}, .openScale = 1.7, .outTime = 1, .backTime = 0.5},
                                 .readyDelay = 0.2,
                                 .loadingTexts = {page(0), page(1)},
                                 .loadingTextScale = 1,
                                 .coversFadeIn = true,
                                 .shuttingShowsFriends = true}) {}

protected:
    OpenBook* makeOpenBook() override { return make<FlipBook>(); }

private:
    // Static, because it is called for the base's arguments, before this object is built. Page 1
    // starts one page width to the right of page 0, so the two loading texts lie side by side.
    static Rect page(int index) {
        constexpr Point SIZE = BaseChapterPage::PAGE_SIZE;
        return {FlipBook::PAGE_SIZE_POS.x + index * SIZE.x, FlipBook::PAGE_SIZE_POS.y, SIZE.x, SIZE.y};
    }
};

// The book screen of phones, where the open cover's right page fills the stage.
class BookStatePhone : public BookScreen {
public:
    explicit BookStatePhone(const ScreenArguments& arguments)
        : BookScreen(arguments, {.flight = {.openAt = {341, 480}, .openScale = 3.05, .outTime = 0.8, .backTime = 0.8},
                                 .readyDelay = 0.1,
                                 .loadingTexts = {{0, 0, Constants::GameWidth(), Constants::GameHeight()}},
                                 .loadingTextScale = 1.6,
                                 .coversFadeIn = false,
                                 .shuttingShowsFriends = false}) {}

protected:
    OpenBook* makeOpenBook() override { return make<SliderBook>(); }
};

// Loads the menus' assets again after a level, and then hands its arguments on to the book screen.
class LoadingBackState : public State {
public:
    explicit LoadingBackState(const ScreenArguments& arguments) {
        Game::analyticCloseSession().state = "LoadingState";
        // The listener is in place before the reload starts, so an early COMPLETE is not missed.
        // It copies the arguments, as the reference need not outlive the constructor.
        addAppListener(events::LoadingBackState::COMPLETE, [arguments] { Game::setState(Screens::book(), arguments); });
        Game::soundManager().playMusic(QVRSoundManager::MUSIC_INTRO);
        Game::loadingManager().reloadAssetsMenu();
    }
};

template <class Screen>
void registerScreen(std::string_view name) {
    // A screen is built only when its maker is called, and by the owner passed in then. Screen
    // needs a constructor that takes ScreenArguments.
    Screens::registry().add(
        name, [](Object& owner, const ScreenArguments& arguments) -> State* { return owner.make<Screen>(arguments); });
}

} // namespace

void registerBookScreens() {
    registerScreen<BookState>(Screens::BOOK);
    registerScreen<BookStatePhone>(Screens::BOOK_PHONE);
    registerScreen<LoadingBackState>(Screens::LOADING_BACK);
}
