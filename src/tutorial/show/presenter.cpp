/*
 * Moves and animates the presenter. Slides are tweens of x between a place on the screen and one a
 * full screen width outside it, while gestures play on the skeleton. Blinks and smiles run beside
 * these as inner animations, each call scheduling the next.
 */
#include "tutorial/show/presenter.h"

#include "engine/assets/asset_manager.h"
#include "engine/random.h"
#include "services/game.h"

namespace {

constexpr const char* FIRST_IDLE = "idle01_00";
constexpr const char* SECOND_IDLE = "idle02_00";

struct Gesture {
    std::string_view height;
    const char* movement;
    const char* pose;
};
constexpr Gesture GESTURES[] = {
    {"LOW", "pointLow_00", "pointLowIdle_00"},
    {"MID", "pointMid_00", "pointMidIdle_00"},
    {"HIGH", "pointHigh_00", "pointHighIdle_00"},
};

constexpr double SLIDE_TIME = 0.8;
constexpr double BLINK_GAP = 2;
constexpr double FIRST_SMILE = 3;
constexpr double LONGEST_SMILE_GAP = 6;

// Serves both as the horizontal scale, which mirrors her on the right, and as the sign of the way
// off the screen.
double facing(Presenter::Side side) {
    return side == Presenter::LEFT ? 1 : -1;
}

double onScreenX(Presenter::Side side) {
    const int margin = Constants::CenterX() / 4;
    return side == Presenter::LEFT ? margin : Constants::GameWidth() - margin;
}

// On a screen 1024 wide with its centre at 512, the left place is 128 and its outside -896, the
// right place 896 and its outside 1920.
double offScreenX(Presenter::Side side) {
    return onScreenX(side) - facing(side) * Constants::GameWidth();
}

} // namespace

Presenter::Presenter(const std::string& characterId)
    : OsselComponent(Game::assets().getSkeleton(characterId + "_skeleton"), Game::assets(), characterId, SECOND_IDLE) {
    y = Constants::GameHeight();
    visible = false;
    // Starts both chains once; they then renew themselves, whether she is visible or not.
    delayCall(&Presenter::blink, BLINK_GAP);
    delayCall(&Presenter::smile, FIRST_SMILE, true);
}

Script Presenter::slideIn(Side side) {
    x = offScreenX(side);
    scaleX = facing(side);
    visible = true;
    co_await tween(defaultJuggler(), this, SLIDE_TIME).xTo(onScreenX(side)).ease(Ease::OUT);
}

Script Presenter::slideOut(Side side) {
    // Without this a hidden presenter would be set on her place and be seen to leave.
    if (!visible)
        co_return;
    x = onScreenX(side);
    scaleX = facing(side);
    co_await tween(defaultJuggler(), this, SLIDE_TIME).xTo(offScreenX(side)).ease(Ease::OUT);
    visible = false;
}

// The height is taken by value because the loop still compares it after the wait, when a caller's
// string might be gone.
Script Presenter::point(std::string height) {
    for (const Gesture& gesture : GESTURES) {
        if (gesture.height != height)
            continue;
        play(gesture.movement);
        // The pose must wait for the movement to end, or it would replace it at once.
        co_await completed;
        play(gesture.pose, LOOP);
    }
}

void Presenter::idle(bool second) {
    play(second ? SECOND_IDLE : FIRST_IDLE, LOOP);
}

// Playing would bring her back into view.
void Presenter::relax() {
    if (visible)
        play(SECOND_IDLE);
}

void Presenter::blink() {
    playInnerAnimation("eyes closed", "blink");
    // The next blink comes after 2 to 4 seconds.
    delayCall(&Presenter::blink, BLINK_GAP + randomReal(0, BLINK_GAP));
}

// The flag is turned over at each call, so the two smiles alternate, beginning with smile2 after 3
// seconds.
void Presenter::smile(bool second) {
    playInnerAnimation("smile", second ? "smile2" : "smile1");
    delayCall(&Presenter::smile, randomReal(0, LONGEST_SMILE_GAP), !second);
}
