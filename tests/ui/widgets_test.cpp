/*
 * Drives buttons, popups, player displays and loading screens through a running game and checks
 * what a player would see or trigger. The fixture starts the game and logs in a guest, and tests
 * then put widgets on the stage themselves or broadcast an event that makes the game show
 * something. Input goes in as taps, drags, pointer moves and back presses, and results are read
 * from callbacks, the widgets' own state and the texts on show. Timed behaviour is reached by
 * letting the game run for some seconds, so a wait has to come before the check that depends on
 * it.
 */
#include "engine/text/text_field.h"
#include "engine/text/typeface.h"
#include "events/chapter_state.h"
#include "events/connecting_facebook_popup.h"
#include "events/display_life.h"
#include "events/facebook_manager_event.h"
#include "events/game.h"
#include "models/language_dictionary.h"
#include "playtest/sight.h"
#include "services/game.h"
#include "services/save/save_manager.h"
#include "social/share/share_popups.h"
#include "support/game_test.h"
#include "ui/popups/chapter_progress_bar.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/player_displays.h"

#include <algorithm>
#include <cmath>

using testing::Contains;
using testing::Not;

namespace {

class Widgets : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        start().loginAsGuest();
    }

    // The tests do not delete the returned pointer; one that needs its widget gone early calls
    // destroy().
    template <class T, class... Args>
    T* show(Args&&... args) {
        return runtime().stage().add<T>(std::forward<Args>(args)...);
    }
};

} // namespace

TEST_F(Widgets, AButtonFiresWhereverTheFingerLiftsUnlessItIsDisabled) {
    int presses = 0;
    auto* button = show<BaseButton>(
        "Okay", [&] { ++presses; }, 235, 60);
    button->setPosition(200, 100);
    button->setBaseScale(0.8);
    // The button's position is its middle. At scale 0.8 its 235 by 60 px become 188 by 48, so it
    // reaches 94 px and 24 px from there, and this point lies just inside the corner.
    const Point corner{200 - 90, 100 - 22};

    // The finger lifts far outside the button, and the press counts all the same.
    game->drag(corner, {600, 600});
    EXPECT_EQ(presses, 1);

    // Disabled while held, it stays pressed until a press ends on it again.
    runtime().stage().pointerDown(corner);
    // Holding shrinks the button to nine tenths of its base scale: 0.8 * 0.9 = 0.72.
    EXPECT_DOUBLE_EQ(button->scaleX, 0.72);
    button->setEnabled(false);
    runtime().stage().pointerUp(corner);
    EXPECT_EQ(presses, 1);
    EXPECT_DOUBLE_EQ(button->scaleX, 0.72);
    button->setEnabled(true);
    // This press ends on the enabled button, so it both counts and brings back the base scale.
    game->tap(button->position());
    EXPECT_EQ(presses, 2);
    EXPECT_DOUBLE_EQ(button->scaleX, 0.8);
}

// A label that fits gets 10 px to spare. A first label too wide is shrunk into the button less 60 px, but a later one
// is not held to that.
TEST_F(Widgets, AButtonsLabelBoxFollowsItsText) {
    // Gives a zero size if the button has no text field, which then fails the comparisons below.
    const auto labelBox = [](const BaseButton& button) {
        for (const DisplayObject* child : button.children())
            if (const auto* label = dynamic_cast<const TextField*>(child))
                return label->boxSize();
        return Point{};
    };
    // Measures the text outside a button and without letter spacing. The button shows its text in
    // capitals, so the caller has to pass capitals too.
    const auto measured = [](const std::string& text) {
        return TextField(text, Styles::buttonGreen.withSpacing(0)).boxSize();
    };
    const std::string longLabel = "EIN ETIKETT, DAS VIEL ZU LANG IST";

    const BaseButton* okay = show<BaseButton>("Okay", Callback{}, 235, 60);
    EXPECT_EQ(labelBox(*okay), Point(std::trunc(measured("OKAY").x) + 10, std::trunc(measured("OKAY").y)));

    auto* button = show<BaseButton>(longLabel, Callback{}, 235, 60);
    // 235 - 60 = 175.
    EXPECT_EQ(labelBox(*button).x, 175);
    // The same text again, so the wider box can come only from its being set a second time.
    button->setText(longLabel);
    EXPECT_EQ(labelBox(*button).x, std::trunc(measured(longLabel).x) + 10);
    EXPECT_GT(button->width(), 235);
}

TEST_F(Widgets, AToolTipNeedsAPointerAndStaysOnTheStage) {
    for (const auto device : {Constants::TABLET, Constants::WEB}) {
        Constants::setDevice(device);
        auto* button = show<BaseButton>(
            "Okay", [] {}, 80, 60);
        // The middle of the button is 24 px from the right limit checked below and already 20 px
        // under the lower one, so a tip that merely followed the pointer would fail.
        button->setPosition(1000, 740);
        button->setToolTipText("A long word of advice");
        // A null phrase must leave the earlier advice in place, as the text check below shows.
        button->setToolTipText(LanguageManager::NULL_PHRASE);
        runtime().stage().pointerMove({1000, 740});
        // A tablet has no hovering pointer, so the same move must bring up a tip on the web alone.
        ASSERT_EQ(button->toolTip() != nullptr, device == Constants::WEB);
        if (const ZK_ToolTip* toolTip = button->toolTip()) {
            EXPECT_THAT(game->texts(), Contains("A long word of advice"));
            EXPECT_LT(toolTip->stageBounds().right(), 1024);
            EXPECT_LT(toolTip->stageBounds().bottom(), 720);
        }
        // The tip has to go with its button, though the pointer has not moved away.
        button->destroy();
        EXPECT_THAT(game->texts(), Not(Contains("A long word of advice")));
    }
}

TEST_F(Widgets, OneBackPressClosesEveryErrorAndRunsEachCallbackOnce) {
    int closed = 0;
    for (const char* message : {"First", "Second", "Third"})
        appBroadcast(events::Game::ERROR_POPUP, message, Callback([&] { ++closed; }));
    // The popup's own button closes one error, and the two others stay for the back press.
    game->tapText("back");
    EXPECT_EQ(closed, 1);
    game->back();
    EXPECT_EQ(closed, 3);
    EXPECT_THAT(game->texts(), Not(Contains("First")));
    // The errors use up the back press, so it must not also leave the game.
    EXPECT_FALSE(runtime().hasQuit());
}

TEST_F(Widgets, ALoginThatTakesTooLongIsReportedInPlaceOfTheWait) {
    // The wait's first line, as a shown text holds it.
    const std::string waiting = phrase("loadingPlayerData").substr(0, phrase("loadingPlayerData").find('\n'));
    // Compares beginnings, since the shown text may go on after the phrase's first line.
    const auto showsWaiting = [&] {
        const std::vector<std::string> texts = game->texts();
        return std::any_of(texts.begin(), texts.end(),
                           [&](const std::string& text) { return text.starts_with(waiting); });
    };
    appBroadcast(events::Game::FACEBOOK_LOADING);
    // The limit lies between the two checks: at 60.5 s the wait still stands, and at 61.5 s the
    // error has replaced it.
    game->wait(60.5);
    EXPECT_THAT(game->texts(), Not(Contains(phrase("connection_error"))));
    EXPECT_TRUE(showsWaiting());
    game->wait(1);
    EXPECT_THAT(game->texts(), Contains(phrase("connection_error")));
    EXPECT_FALSE(showsWaiting());
    // The broadcast is used as a question here, and its false result means that no wait is
    // showing.
    EXPECT_FALSE(appBroadcast(events::ConnectingFacebookPopup::IS_SHOWING));
}

TEST_F(Widgets, TheDisplaysFollowTheSave) {
    show<DisplayCoins>();
    show<DisplayLife>();
    show<DisplayLevel>();
    Game::saveManager().setCoins(1234567);
    game->wait(2.5);
    // Five lives, level 1 and its title are what a new guest starts with; only the coins were set
    // here.
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"1,234,567", "5", "FULL", "Level 1", "Novice Reader"}));

    Game::saveManager().setLife(3);
    // The time left comes with the event, in seconds, and is shown as minutes and seconds: 60
    // gives 01:00.
    appBroadcast(events::DisplayLife::UPDATE_TIME, 60);
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({"3", "01:00"}));
}

// Our face's capitals are tall for their size: the level's line must still end above its title's.
TEST_F(Widgets, TheLevelAndItsTitleReadOnLinesApart) {
    show<DisplayLevel>();
    game->wait(2.5);
    // Finds a shown field by its exact text. A failed search gives null, which the cast keeps, so
    // the assertion below can catch it.
    const auto field = [](const std::string& text) {
        return static_cast<TextField*>(playtest::findShown([&](const DisplayObject& object) {
            const auto* field = dynamic_cast<const TextField*>(&object);
            return field && field->text() == text;
        }));
    };
    const TextField* level = field("Level 1");
    const TextField* title = field("Novice Reader");
    ASSERT_TRUE(level && title);
    // Adds up the field's place, its text's place in it and the first glyph's pen. It needs a text
    // with at least one glyph, and two results compare only if both fields share a parent and are
    // not scaled themselves.
    const auto baseline = [](const TextField& field) {
        return field.y + field.layout().bounds.y + field.layout().glyphs.front().pen.y;
    };
    // Above the pen, so negative.
    const double capitals = Typeface::named(FONT_GROBOLD).ink('H').top * title->layout().fontSize;
    // The title's baseline plus the negative height is the top of its capitals. With a baseline of
    // 40 and a height of -14 that is 26, so the level's baseline may be at most 24.
    EXPECT_GE(baseline(*title) + capitals - baseline(*level), 2);
}

TEST_F(Widgets, TheLoadingScreenReportsOneTapAndOnlyOnceItAsksForIt) {
    int taps = 0;
    Broadcaster::addAppListener(events::ChapterState::LOADING_COMPLETE, &owner, [&] { ++taps; });
    auto* screen = show<ChapterProgressBar>();
    game->tap({5, 5});
    EXPECT_EQ(taps, 0);
    screen->activeClickToContinue();
    // Of these two taps the first is reported and the second must not be, or loading would
    // complete twice.
    game->tap({5, 5});
    game->tap({5, 5});
    EXPECT_EQ(taps, 1);
}

// However long a language's news, its ribbon gives the letters room to stand apart rather than run together.
TEST_F(GameTest, TheLevelUpRibbonKeepsItsLettersApartInEveryLanguage) {
    for (const char* language : LanguageDictionary::CODES) {
        SCOPED_TRACE(language);
        options.language = language;
        // The plain fixture has not started a game yet, so each language can be set in the options
        // before its own start.
        start().loginAsGuest();
        auto* popup = runtime().stage().add<LevelUpPopUp>(5);
        // Looked up after the start, so that it is in the language being tried; the caption is
        // found by this exact text.
        const std::string news = upperPhrase("levelUp");
        const auto* caption = dynamic_cast<const CurvedText*>(playtest::findShown([&](const DisplayObject& object) {
            const auto* text = dynamic_cast<const CurvedText*>(&object);
            return text && text->text() == news;
        }));
        ASSERT_TRUE(caption);
        // A caption narrower than its letters side by side would make them overlap.
        EXPECT_GE(caption->width(), CurvedText::lettersWidth(news, caption->style()));
        popup->destroy();
    }
}
