/*
 * Moves an opened book's skeleton between the shelf and its place on the screen, and plays its
 * opening and closing. Each script finishes with the animation or tween that it awaits, so a
 * caller can chain them.
 */
#include "book/shelf/book_cover.h"

#include "book/shelf/book_button.h"
#include "book/shelf/shelf.h"
#include "engine/assets/asset_manager.h"
#include "services/game.h"
#include "services/sound/qvr_sound_manager.h"

namespace {

constexpr double INSTANT_OPEN_TIME = 0.05;
constexpr double SHUT_TIME = 0.7;

// The origin is the book's centre, so half its scaled height is taken off the board's: 170 at full
// scale, 102 at 0.6.
Point placeOnShelf(double x, double scale) {
    return {x, Shelf::boardY() - scale * ShelfCover::SIZE.y / 2};
}

} // namespace

BookCover::BookCover(const std::string& package, const Flight& flight)
    : OsselComponent(Game::assetsMenu().getSkeleton(package + "_openbook_skeleton"), Game::assetsMenu(), "coverAnim"),
      m_flight(flight) {}

Script BookCover::open(double shelfX, double shelfScale) {
    setPosition(placeOnShelf(shelfX, shelfScale));
    setScale(shelfScale);
    rotation = ShelfCover::TILT;
    // The flight is not awaited. It runs beside the opening animation, and the script ends with
    // that animation, whatever outTime is.
    tween(defaultJuggler(), this, m_flight.outTime)
        .moveTo(m_flight.openAt)
        .scaleTo(m_flight.openScale)
        .rotateTo(0)
        .ease(Ease::OUT);
    Game::soundManager().playSfx(QVRSoundManager::SFX_OPEN_BOOK);
    play("coverAnim_01", NONE, Armature::OWN, OPEN_BOOK_ANIMATION_TIME);
    co_await completed;
}

Script BookCover::openUnseen() {
    setPosition(m_flight.openAt);
    setScale(m_flight.openScale);
    alpha = 0;
    play("simpleOpen", NONE, Armature::OWN, INSTANT_OPEN_TIME);
    co_await completed;
}

Script BookCover::shut() {
    play("coverClose", NONE, Armature::OWN, SHUT_TIME);
    co_await completed;
}

// At scale 1 the target height is the stage's centre, because boardY() lies half a cover below it.
Script BookCover::flyBack() {
    co_await tween(defaultJuggler(), this, m_flight.backTime)
        .moveTo(placeOnShelf(Constants::CenterX(), 1))
        .scaleTo(1)
        .rotateTo(ShelfCover::TILT)
        .ease(Ease::OUT);
}
