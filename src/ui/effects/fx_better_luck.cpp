/*
 * Moves a line of text as a whole while its letters rock one by one. play() flies it in from below
 * and wobble() follows on completion; end() flies it out upwards. The tweens run on the level's
 * clock and share one owner, so replacing that owner stops them all together.
 */
#include "ui/effects/fx_better_luck.h"

#include "services/constants.h"
#include "services/level.h"
#include "ui/effects/letter_bevel.h"
#include "ui/text/phrase.h"

namespace {

constexpr double ROTATION = 25 * PI / 180;
constexpr double BOUNCE = 10;
// One beat of the wobble, which has six.
constexpr double TIME = 0.125;
constexpr int BEATS = 6;
constexpr double FLIGHT = 100;
constexpr double FLIGHT_TIME = 0.25;
constexpr double END_SCALE = 2;

TextFieldStyle letterStyle() {
    return {.size = 62,
            .color = 0xB4AF0E,
            .nativeFilters = {letterBevel(), GlowFilter{.color = BLACK, .blurX = 5, .blurY = 5, .strength = 10}}};
}

} // namespace

FxBetterLuck::FxBetterLuck()
    : TextFieldEffect(Constants::GameWidth(), upperPhrase("betterLuckNextTime"), letterStyle()) {
    centerPivotOnWholePixels();
    setPosition(Constants::center());
    // Moving the pivot to the middle would shift the letter, so the pivot is added to its
    // position: x 40 with pivot 12 becomes 52. It then turns about its own middle.
    for (BaseTextField* letter : m_characters) {
        letter->centerPivotOnWholePixels();
        letter->setPosition(letter->x + letter->pivotX, letter->y + letter->pivotY);
    }
}

void FxBetterLuck::play() {
    restartMotion();
    setScale(0);
    alpha = 0;
    y = Constants::CenterY() + FLIGHT;
    move(this, FLIGHT_TIME).yTo(Constants::CenterY()).scaleTo(1).fadeTo(1).onComplete([this] { wobble(); });
}

void FxBetterLuck::wobble() {
    // Six beats are an even number, so the line ends at the height where it began.
    move(this, TIME).yTo(Constants::CenterY() - BOUNCE).repeat(BEATS).reverse();
    double lean = ROTATION;
    for (BaseTextField* letter : m_characters) {
        lean = -lean;
        move(letter, TIME).rotateTo(lean);
        // One beat leans the letter, two swings of two beats go over and back, and the last beat
        // sets it upright: 0.75 seconds in all. Neighbours lean opposite ways.
        move(letter, 2 * TIME).rotateTo(-lean).repeat(2).reverse().delay(TIME);
        move(letter, TIME).rotateTo(0).delay((BEATS - 1) * TIME);
    }
}

void FxBetterLuck::end() {
    restartMotion();
    move(this, FLIGHT_TIME).yTo(Constants::CenterY() - FLIGHT).scaleTo(END_SCALE).fadeTo(0).onComplete([this] {
        destroy();
    });
}

void FxBetterLuck::restartMotion() {
    m_motion.destroy();
    m_motion = make<Object>();
}

Tween& FxBetterLuck::move(Object* target, double seconds) {
    return Level::juggler().tween(m_motion, target, seconds);
}
