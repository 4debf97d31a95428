#pragma once

#include "core/animation/ossel_component.h"
#include "engine/animation/script.h"

#include <string>

// The book that has been taken off the shelf: it flies up, swings open, and lies beneath the pages until it is shut.
// Its origin is the centre of the shut book.
class BookCover : public OsselComponent {
public:
    static constexpr double OPEN_BOOK_ANIMATION_TIME = 1;

    // Where the open book lies, and the seconds that it takes to get there and back.
    struct Flight {
        Point openAt;
        double openScale;
        double outTime;
        double backTime;
    };

    BookCover(const std::string& package, const Flight& flight);

    // From a place on the shelf.
    Script open(double shelfX, double shelfScale);
    // Lies open at once, but unseen.
    Script openUnseen();
    Script shut();
    // To the middle of the shelf.
    Script flyBack();

private:
    Flight m_flight;
};
