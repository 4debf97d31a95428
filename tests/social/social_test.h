#pragma once

#include "events/game.h"
#include "events/interface_events.h"
#include "models/books.h"
#include "playtest/sight.h"
#include "services/save/save_manager.h"
#include "support/online_test.h"
#include "ui/text/phrase.h"

// Players who meet on one server, each on a device of their own.
class SocialTest : public OnlineTest {
protected:
    using OnlineTest::OnlineTest;

    // Signs in, and goes on to the shelf.
    void arriveAs(const std::string& account) {
        signInOn(account, account).enterBook();
        game->wait(1.5);
        saves().pushDataNow();
        settle();
    }

    // From the shelf or from a level, to the popup that starts one of the first chapter's.
    void openLevelPopup(int level) {
        game->enterBook(books::FIRST_CHAPTER);
        game->wait(7);
        appBroadcast(events::InterfaceEvents::OPEN_LEVEL_POPUP, std::string(books::FIRST_CHAPTER), level, 0, 0);
        settle();
        game->wait(1);
    }

    template <class T>
    void tapShown() {
        const T* object = playtest::findShown<T>();
        ASSERT_NE(object, nullptr);
        game->tap(object->stageBounds().center());
    }

    void tapPhrase(std::string_view key) { game->tapText(phrase(key)); }
    static bool shows(std::string_view text) { return playtest::findText(text).has_value(); }
    static SaveManager& saves() { return Game::saveManager(); }
};

// The same, among the server's made-up friends: Ada, Basil, Clementine and Dorian play, and three others do not.
class MadeUpFriendsTest : public SocialTest {
protected:
    MadeUpFriendsTest() : SocialTest(true) {}
};
