/*
 * Builds a title from separate letters and plays its whole life from the constructor. The letters'
 * finished places are noted first, then each letter is moved to a jumbled start and given its own
 * tweens back home. One more tween on the title itself waits for these, shrinks it and destroys
 * it. The phases are joined only by their delays, so a changed duration has to be carried into the
 * sums of both places.
 */
#include "board/effects/fx_shuffle_text.h"

#include "engine/random.h"
#include "services/board_geometry.h"
#include "services/level.h"
#include "ui/effects/letter_bevel.h"
#include "ui/text/phrase.h"

namespace {

// Wide enough never to wrap.
constexpr int AREA_WIDTH = 1000;
constexpr int LETTER_GAP = 10;
constexpr double DROP = 100;
constexpr double SHAKE = 10;

constexpr double DROP_TIME = 0.5;
constexpr double SLIDE_TIME = 0.25;
constexpr double SHAKE_TIME = 0.25;
constexpr double HOLD_TIME = 0.75;
constexpr double SHRINK_TIME = 0.25;

TextFieldStyle letterStyle() {
    return {.size = 72,
            .color = 0xCAC50F,
            .nativeFilters = {letterBevel(),
                              DropShadowFilter{.distance = 3, .angle = 75, .blurX = 12, .blurY = 12, .strength = 2}}};
}

} // namespace

FxShuffleText::FxShuffleText() : TextFieldEffect(AREA_WIDTH, upperPhrase("shuffle"), letterStyle(), LETTER_GAP) {
    centerPivotOnWholePixels();
    setPosition(BoardGeometry::center());

    // The x values must be read before animateLetter() moves the letters, as they are the only
    // record of the finished word.
    for (size_t index = 0; index < m_characters.size(); ++index) {
        m_shuffled.push_back(index);
        m_endPoint.push_back(m_characters[index]->x);
    }
    randomShuffle(m_shuffled);
    // The jumbled word is laid out from x 0 by each letter's own width, as widths differ. The sign
    // of y flips each time, so letters come from 100 and -100 in turn.
    Point from(0, DROP);
    for (const size_t index : m_shuffled) {
        animateLetter(index, from);
        from = {from.x + m_characters[index]->spacingWidth + m_leading + 1, -from.y};
    }

    // The wait is 0.5 + 0.25 + 0.25 + 0.75 = 1.75 s, so the title is gone after 2 s.
    tween(Level::juggler(), this, SHRINK_TIME)
        .scaleTo(0)
        .fadeTo(0)
        .delay(DROP_TIME + SLIDE_TIME + SHAKE_TIME + HOLD_TIME)
        .onComplete([this] { destroy(); });
}

void FxShuffleText::animateLetter(size_t index, Point from) {
    BaseTextField* letter = m_characters[index];
    const Point home(m_endPoint[index], letter->y);
    letter->setPosition(from);
    letter->alpha = 0;

    Juggler& clock = Level::juggler();
    tween(clock, letter, DROP_TIME).yTo(home.y).fadeTo(1).ease(Ease::IN);
    tween(clock, letter, SLIDE_TIME).xTo(home.x).ease(Ease::OUT).delay(DROP_TIME);
    // The shake dies away as progress grows: up to 10 pixels on each axis at the start, 5 at half
    // way and 0 at the end, which leaves the letter exactly at home.
    tween(clock, letter, SHAKE_TIME).delay(DROP_TIME + SLIDE_TIME).onProgress([letter, home](double progress) {
        letter->setPosition(home + Point{randomReal(-SHAKE, SHAKE), randomReal(-SHAKE, SHAKE)} * (1 - progress));
    });
}
