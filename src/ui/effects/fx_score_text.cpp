/*
 * Moves a number upwards in three tweens, each started by the end of the one before: pop, rise and
 * fade. The last destroys it. Each takes its target from the y reached so far, so the distances
 * add up. The size chosen decides the box, the font and the middle leg.
 */
#include "ui/effects/fx_score_text.h"

#include "engine/text/text_field.h"
#include "services/level.h"

namespace {

// One stretch of the way up.
struct Leg {
    double seconds;
    double height;
};

struct Variant {
    Point box;
    double fontSize;
    Leg rise;
};

// With the pop and the fade, a small number climbs 15 + 15 + 100 = 130 in 0.8 seconds, and a big
// one 15 + 60 + 100 = 175 in 1.1.
constexpr Variant SMALL{{200, 40}, 25, {0.3, 15}};
constexpr Variant BIG{{200, 80}, 60, {0.6, 60}};
constexpr Leg POP{0.2, 15};
constexpr Leg FADE{0.3, 100};
constexpr double POP_STRETCH = 1.5;
constexpr GlowFilter OUTLINE{.color = 0x5F6600, .blurX = 5, .blurY = 5, .strength = 28};

} // namespace

FxScoreText::FxScoreText(int value, Point at, bool isBigSize, Color color)
    : m_value(value), m_isBigSize(isBigSize), m_color(color) {
    setPosition(truncated(at));
}

void FxScoreText::awake() {
    SpriteComponent::awake();
    const Variant& variant = m_isBigSize ? BIG : SMALL;
    m_text = add<TextField>(variant.box.x, variant.box.y, std::to_string(m_value),
                            TextFieldStyle{.size = variant.fontSize, .color = m_color, .nativeFilters = {OUTLINE}});
    m_text->centeredAt(0, 0);

    setScale(0);
    tween(Level::juggler(), this, POP.seconds).scaleTo(POP_STRETCH, 1).yTo(y - POP.height).onComplete([this] {
        rise();
    });
}

void FxScoreText::rise() {
    const Leg& leg = (m_isBigSize ? BIG : SMALL).rise;
    // The pop ends at 1.5 times the normal width, and the rise begins at the true width.
    scaleX = 1;
    tween(Level::juggler(), this, leg.seconds).yTo(y - leg.height).onComplete([this] { fade(); });
}

void FxScoreText::fade() {
    tween(Level::juggler(), this, FADE.seconds).yTo(y - FADE.height).fadeTo(0).onComplete([this] { destroy(); });
}
