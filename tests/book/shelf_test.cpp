#include "book/shelf/book_button.h"
#include "book/shelf/shelf.h"
#include "book_test.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "events/interface_events.h"
#include "events/keyboard_manager.h"
#include "models/language_dictionary.h"
#include "playtest/sight.h"
#include "support/pixels.h"
#include "tutorial/tutorial_manager.h"
#include "ui/text/phrase.h"
#include "ui/widgets/internet_monitor_icon.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

using testing::Contains;

class ShelfTest : public BookTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        BookTest::SetUp();
        startOn(GetParam());
    }

    void enterShelf() {
        game->enterBook();
        game->wait(1.2);
    }

    static bool locked(int book) { return screen()->shelf().books().at(book)->locked(); }
    // Those that are not hidden, whether or not something covers them.
    static long lockMessages() {
        return std::ranges::count_if(playtest::shownTexts(), [](const playtest::ShownText& shown) {
            return shown.text == phrase("unlockByCompletingPerviousBook");
        });
    }
    // Whether the cover's own message shows, below its middle.
    static bool saysHowToOpen(int book) {
        const double middle = screen()->shelf().books().at(book)->localToGlobal({ShelfCover::SIZE.x / 2, 0}).x;
        return std::ranges::any_of(playtest::shownTexts(), [middle](const playtest::ShownText& shown) {
            return shown.text == phrase("unlockByCompletingPerviousBook") && shown.area.x < middle &&
                   shown.area.right() > middle;
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Devices, ShelfTest, testing::Values("tablet", "phone"));

TEST_P(ShelfTest, OnlyATapOnAnUnlockedCoverOpensIt) {
    const Point middle = Constants::center();
    const int& opened = count(events::InterfaceEvents::OPEN_BOOK);
    enterShelf();
    game->drag(middle, middle - Point(200, 0));
    game->wait(1);
    EXPECT_THAT(game->texts(), Contains("THE WIZARD OF OZ"));
    game->tap(middle);
    game->drag(middle, middle + Point(200, 0));
    game->wait(1);
    stroke({middle, middle + Point(11, 0)});
    EXPECT_EQ(opened, 0);

    setStates("ChapterWonderland1", {2, 2, 2, 2, 2});
    setStates("ChapterWonderland4", {LevelRecordState::OPEN});
    stroke({middle, middle + Point(0, 30)});
    waitForPages();
    EXPECT_EQ(shownPage(), 3) << "it opens at the first chapter that has a level to play";
}

// Even on a phone, where the covers beside the middle one stand half off the screen.
TEST_P(ShelfTest, ALockedCoverSaysHowToOpenItASecondAfterItShowsAndKeepsSayingIt) {
    game->enterBook();
    game->wait(0.9);
    EXPECT_EQ(lockMessages(), 0);
    game->wait(0.6);
    EXPECT_EQ(lockMessages(), 1);
    screen()->shelf().focus(2);
    game->wait(5);
    EXPECT_EQ(lockMessages(), 3);
}

// It stands below its cover, never over the cover's foot. On a phone the neighbours stand half off the screen, and
// what they say is drawn in, whole, beneath the part in sight.
TEST_P(ShelfTest, ALockMessageStandsWholeOnTheStageBelowItsCover) {
    enterShelf();
    for (const int focused : {0, 2}) {
        SCOPED_TRACE(focused);
        screen()->shelf().focus(focused);
        game->wait(2);
        int seen = 0;
        for (const BookButton* cover : screen()->shelf().books())
            for (const DisplayObject* part : cover->children()) {
                const auto* text = dynamic_cast<const TextField*>(part);
                const Rect ink = text ? text->stageTransform().apply(text->textBounds()) : Rect{};
                if (!text || ink.right() < 0 || ink.x > Constants::GameWidth())
                    continue;
                ++seen;
                EXPECT_GE(ink.x, 0);
                EXPECT_LE(ink.right(), Constants::GameWidth());
                EXPECT_GE(ink.y, cover->stageBounds().bottom());
            }
        EXPECT_EQ(seen, focused == 0 ? 1 : 3);
    }
}

// Two white-outs in a row flash no brighter than one.
// The book's title stands over it, and over the top bar and the friends bar: the flash of an unlock lights the
// covers, not the name of the book that it opens.
TEST_P(ShelfTest, TheWhiteOutIsOneOverlayThatEachCallLightsAgainUnderTheTitle) {
    enterShelf();
    const auto drawn = [] {
        std::vector<const DisplayObject*> found;
        const std::function<void(const DisplayObject&)> walk = [&](const DisplayObject& object) {
            found.push_back(&object);
            if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
                for (const DisplayObject* child : container->children())
                    walk(*child);
        };
        walk(*screen());
        return found;
    };
    const auto whiteOuts = [&] {
        std::vector<const Quad*> found;
        for (const DisplayObject* object : drawn())
            if (const auto* quad = dynamic_cast<const Quad*>(object); quad && quad->blendMode == BlendMode::ADD)
                found.push_back(quad);
        return found;
    };
    appBroadcast(events::InterfaceEvents::WHITE_SCREEN, std::optional<double>{});
    game->wait(0.5);
    appBroadcast(events::InterfaceEvents::WHITE_SCREEN, std::optional<double>{2.0});
    ASSERT_EQ(whiteOuts().size(), 1u);
    EXPECT_DOUBLE_EQ(whiteOuts().front()->alpha, 1);

    const std::vector<const DisplayObject*> order = drawn();
    const auto title = std::ranges::find_if(order, [](const DisplayObject* object) {
        const auto* text = dynamic_cast<const TextField*>(object);
        return text && text->text() == "ALICE IN WONDERLAND";
    });
    ASSERT_NE(title, order.end());
    EXPECT_GT(title - order.begin(), std::ranges::find(order, whiteOuts().front()) - order.begin());

    game->wait(1);
    EXPECT_NEAR(whiteOuts().front()->alpha, 0.5, 0.05);
}

TEST_P(ShelfTest, BackWaitsForTheOpeningAndThenShutsTheBookEvenInTheMiddleOfItsReveal) {
    game->enterBook("ChapterWonderland2");
    game->waitUntil("the pages", [this] {
        if (screen()->openBook())
            return true;
        appBroadcast(events::KeyboardManager::PROCESS_BACK_ACTION);
        return false;
    });
    game->back();
    EXPECT_FALSE(screen()->openBook());
    game->wait(3);
    EXPECT_THAT(game->texts(), Contains("ALICE IN WONDERLAND"));

    game->tap(Constants::center());
    waitForPages();
}

// The words that say the pages are on their way lie over them as they come in, at every opening.
TEST_P(ShelfTest, TheLoadingTextFadesAwayOverThePagesAtEveryOpening) {
    const std::string loading = phrase("loadingBookContent");
    const std::string chapter = phrase("chapterNumber", 1);
    game->enterBook("ChapterWonderland1");
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        game->waitUntil("the pages", [] { return screen()->openBook() != nullptr; });
        game->wait(0.5);
        std::vector<std::string> texts;
        for (const playtest::ShownText& shown : playtest::shownTexts())
            texts.push_back(shown.text);
        const auto page = std::ranges::find(texts, chapter);
        ASSERT_NE(page, texts.end());
        EXPECT_EQ(std::count(page, texts.end(), loading), GetParam() == std::string("phone") ? 1 : 2);
        EXPECT_EQ(std::count(texts.begin(), page, loading), 0);

        game->wait(1);
        EXPECT_THAT(game->texts(), testing::Not(Contains(loading)));
        game->back();
        game->wait(3);
        game->tap(Constants::center());
    }
}

TEST_P(ShelfTest, OnePlayersUnlockedBookStaysLockedForTheNext) {
    Game::saveManager().getSaveBook(books::BOOK_OZ)->unlocked = true;
    enterShelf();
    EXPECT_FALSE(locked(1));

    Game::saveManager().generateNewSaveProgress();
    Game::saveManager().saveProgress()->currentBook = 9;
    enterShelf();
    EXPECT_TRUE(locked(1));
    EXPECT_EQ(Game::saveManager().saveProgress()->currentBook, 0);
}

TEST_P(ShelfTest, TheMapTutorialOpensTheFirstBookUnlessTutorialsAreOff) {
    for (const bool enabled : {false, true}) {
        Game::currentPlayer().tutorialEnabled = enabled;
        Game::setState(Screens::book());
        game->wait(6);
        EXPECT_EQ(TutorialManager::instance().inProgress(), enabled);
        EXPECT_EQ(screen()->openBook() != nullptr, enabled);
    }
}

TEST_P(ShelfTest, AFinishedBookIsCelebratedAndTheNextUnlockedWhateverThePlayerPresses) {
    std::vector<std::string> opened;
    Broadcaster::addAppListener(events::InterfaceEvents::OPEN_BOOK, &owner,
                                [&](const std::string& bookId) { opened.push_back(bookId); });
    Game::saveManager().saveProgress()->currentBook = 1;
    game->enterBook();

    bool celebrated = false;
    // The next cover, beside the finished one, keeps saying how to open it until its padlock starts to shake.
    bool saidWhileCelebrated = false;
    bool saidWhileUnlocking = false;
    game->waitUntil("the next book to open", [&] {
        if (playtest::findText("congratulations")) {
            celebrated = true;
            saidWhileCelebrated = saidWhileCelebrated || saysHowToOpen(1);
        } else if (celebrated && screen()->shelf().books().at(1)->localToGlobal({}).x < Constants::CenterX()) {
            saidWhileUnlocking = saidWhileUnlocking || saysHowToOpen(1);
        }
        game->back();
        game->tap(Constants::center());
        return !opened.empty();
    });
    EXPECT_TRUE(celebrated);
    // Beside the finished book on a tablet, half off the screen on a phone.
    EXPECT_EQ(saidWhileCelebrated, GetParam() != std::string("phone"));
    EXPECT_FALSE(saidWhileUnlocking);
    EXPECT_THAT(opened, testing::ElementsAre(books::BOOK_OZ));
    EXPECT_FALSE(locked(1));
    EXPECT_TRUE(Game::saveManager().getSaveBook(books::BOOK_OZ)->unlocked);
}

// Offline, the icon in the corner stands beside the friends bar's caption, in every language.
TEST_P(ShelfTest, TheOfflineIconLeavesTheSignInCaptionWhole) {
    for (const char* language : LanguageDictionary::CODES) {
        SCOPED_TRACE(language);
        options.language = language;
        startOn(GetParam());
        enterShelf();
        const auto* caption = dynamic_cast<const TextField*>(playtest::findShown([](const DisplayObject& object) {
            const auto* text = dynamic_cast<const TextField*>(&object);
            return text && text->text() == upperPhrase("friendsSignIn");
        }));
        const auto* icon = playtest::findShown<InternetMonitorIcon>();
        ASSERT_TRUE(caption);
        ASSERT_TRUE(icon);
        const Rect ink = caption->stageTransform().apply(caption->textBounds());
        const Rect corner = icon->stageBounds();
        EXPECT_TRUE(ink.right() < corner.x || ink.bottom() < corner.y) << ink.right() << " " << corner.x;
    }
}

// Offline, the icon in the corner of an open book stands clear of the bookmarks, the chapter's card and the shelf's
// edge: every pixel of its own lay, without it, on ground of about one colour.
TEST_P(ShelfTest, TheOfflineIconInAnOpenBookCoversNothing) {
    startOn(GetParam());
    openAt("ChapterWonderland1");
    auto* icon = playtest::findShown<InternetMonitorIcon>();
    ASSERT_TRUE(icon);
    const auto [scale, area] = runtime().viewport();
    const Rect box = icon->stageBounds();
    const platform::Bitmap with = runtime().screenshot();
    icon->visible = false;
    const platform::Bitmap without = runtime().screenshot();
    // Of each channel, the least and the most that the icon's pixels lay on.
    std::array<int, 3> least{255, 255, 255};
    std::array<int, 3> most{};
    for (int y = static_cast<int>(area.y + box.y * scale); y < static_cast<int>(area.y + box.bottom() * scale); ++y)
        for (int x = static_cast<int>(area.x + box.x * scale); x < static_cast<int>(area.x + box.right() * scale); ++x)
            if (colorAt(with, x, y) != colorAt(without, x, y))
                for (int channel = 0; channel < 3; ++channel) {
                    const int value = static_cast<int>(colorAt(without, x, y) >> (8 * channel) & 0xFF);
                    least[channel] = std::min(least[channel], value);
                    most[channel] = std::max(most[channel], value);
                }
    // The shading of a tablet's bookcase behind the book.
    constexpr int GROUND_SHADES = 16;
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_LE(most[channel] - least[channel], GROUND_SHADES) << channel;
}

} // namespace
