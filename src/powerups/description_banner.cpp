/*
 * Shows a banner with a curved caption that springs in, flashes white and then slowly shrinks. The
 * constructor lays out all parts unseen, awake() starts the entrance script, and leave() stops it
 * and sends the banner off. The white copies and the glow lie over the coloured parts and make the
 * flash by fading away.
 */
#include "powerups/description_banner.h"

#include "engine/animation/script.h"
#include "engine/text/utf8.h"
#include "ui/stage/scenery.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

namespace {

constexpr double BANNER_Y = -23;
constexpr double SCALE = 1.3;
constexpr double CAPTION_Y = -105;

} // namespace

DescriptionBanner::DescriptionBanner() {
    const auto picture = [this](std::string_view name, double scale) {
        Image* image = addChild(scenery::image(*this, name));
        image->setScale(scale);
        image->y = BANNER_Y - 4;
        return image;
    };
    m_banner = picture("bonusBanner", 1);
    m_whiteBanner = picture("whiteBanner", 2.18);
    m_glow = picture("gradientCircleScaled", 5.5);

    const std::string words = upperPhrase("selectAGem");
    const TextFieldStyle& base = Styles::yellowDarkBanner;
    // Longer phrases get smaller letters: a length of 12 takes 2 + 6 = 8 off the style's size.
    const int smaller = 2 + utf8::length(words) / 2;
    const double size = base.size - smaller;
    const auto caption = [this, &words, size](const TextFieldStyle& style) {
        auto* text = add<CurvedText>(words, style.withSize(size), 1400, -9, 8);
        // The width is known only once the text is made; half of it to the left centres the
        // caption on the banner.
        text->setPosition(-text->width() / 2, CAPTION_Y);
        return text;
    };
    m_caption = caption(base);
    m_whiteCaption = caption(base.whiteCopy());

    // The parts are hidden one by one, not the banner as a whole, since enter() shows the picture
    // before the rest.
    for (DisplayObject* part : children())
        part->alpha = 0;
    setScale(SCALE);
}

void DescriptionBanner::awake() {
    SpriteComponent::awake();
    m_entrance = enter().run(*this);
}

Script DescriptionBanner::enter() {
    Juggler& clock = Level::juggler();
    m_banner->y = 30;
    m_banner->scaleX = 0.1;
    // Goes to -28, one beyond its resting place at -27, and the next tween settles it there.
    co_await tween(clock, m_banner, 0.3).fadeTo(1).yTo(BANNER_Y - 5);
    co_await tween(clock, m_banner, 0.15).scaleTo(0.84, 1.03).yTo(BANNER_Y - 4);

    m_banner->scaleX = 1.09;
    m_banner->scaleY = 1.04;
    // Everything appears in the same step, under the white copies, so that the caption is
    // uncovered as they fade.
    for (DisplayObject* part : children())
        part->alpha = 1;
    co_await tween(clock, m_banner, 0.1).scaleTo(1).animate(m_glow->alpha, 0).animate(m_whiteBanner->alpha, 0);
    co_await tween(clock, m_whiteCaption, 0.25).fadeTo(0).ease(Ease::OUT);
    // Not awaited: the script ends here while the shrinking from 1.3 to 1.1 runs on in the level's
    // juggler.
    tween(clock, this, 10).scaleTo(SCALE - 0.2);
}

void DescriptionBanner::killAllTweens() {
    // Both steps are needed. Destroying the script keeps it from starting further tweens, and the
    // slow shrinking, which outlives the script, would otherwise work against the scaling in
    // leave().
    m_entrance.destroy();
    Level::juggler().removeTweens(this);
}

// The caller picks the clock, which need not be the level's, and can add to the returned tween.
Tween& DescriptionBanner::leave(Juggler& clock) {
    killAllTweens();
    return tween(clock, this, 0.4).fadeTo(0).scaleTo(4).ease(Ease::OUT);
}
