#pragma once

#include "models/books.h"

class BookScreen;

namespace playtest {

class Session;

// The level that the player wants to play next.
struct Destination {
    books::Chapter chapter;
    int level = 0;

    std::string id() const { return books::levelId(chapter.id(), level); }
};

// Finds the way from any menu, popup or summary to a level, by what is on the screen.
class Wayfinder {
public:
    explicit Wayfinder(Session& session) : m_session(session) {}

    // Makes one tap, if anything on the screen leads on. To be called about once a second.
    void stepTowards(const Destination& destination);

private:
    bool pressButton();
    void leaf(const BookScreen& screen, const Destination& destination);

    Session& m_session;
    int m_glancesAtPage = 0;
};

} // namespace playtest
