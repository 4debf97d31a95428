#include "ui/effects/fx_better_luck.h"

#include "services/constants.h"
#include "services/level.h"
#include "ui/effects/letter_bevel.h"
#include "ui/text/phrase.h"

#include <algorithm>
#include <cmath>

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

// On a phone the phrase wraps, and a short last line that starts at the left looks dropped.
void centreLines(const std::vector<BaseTextField*>& letters) {
    struct Line {
        size_t begin;
        size_t end;
        double width; // to the end of its last letter that is not a blank
    };
    std::vector<Line> lines;
    for (size_t i = 0; i < letters.size(); ++i) {
        if (lines.empty() || letters[i]->y != letters[lines.back().begin]->y)
            lines.push_back({i, i, 0});
        Line& line = lines.back();
        line.end = i + 1;
        if (letters[i]->text() != " ")
            line.width = letters[i]->x + letters[i]->spacingWidth;
    }
    if (lines.empty())
        return;
    const double widest = std::ranges::max(lines, {}, &Line::width).width;
    for (const Line& line : lines)
        for (size_t i = line.begin; i < line.end; ++i)
            letters[i]->x += std::trunc((widest - line.width) / 2);
}

} // namespace

FxBetterLuck::FxBetterLuck()
    : TextFieldEffect(Constants::GameWidth(), upperPhrase("betterLuckNextTime"), letterStyle()) {
    centreLines(m_characters);
    centerPivotOnWholePixels();
    setPosition(Constants::center());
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
    move(this, TIME).yTo(Constants::CenterY() - BOUNCE).repeat(BEATS).reverse();
    double lean = ROTATION;
    for (BaseTextField* letter : m_characters) {
        lean = -lean;
        move(letter, TIME).rotateTo(lean);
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
