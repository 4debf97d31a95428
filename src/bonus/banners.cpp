/*
 * Plays the captions that open and close the bonus game, as scripts that wait for one tween after
 * another on the level's juggler. The flashes come from white copies laid over the coloured text
 * and then faded out. The intro runs through by itself, with flash as the middle part of unfurl.
 * The success caption stays after its script is done, until end() is called.
 */
#include "bonus/banners.h"

#include "engine/assets/asset_manager.h"
#include "services/game.h"
#include "ui/stage/scenery.h"
#include "ui/text/curved_text.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/pictures.h"

namespace {

constexpr double ARC_RADIUS = 1400;
constexpr double BANNER_Y = -28;
constexpr double TITLE_TOP = -105;
constexpr double ACTIVATED_Y = 30;
constexpr double WHITE_BANNER_SCALE = 2.18;
// It lies over the banner, a pixel to the right.
constexpr Point WHITE_BANNER_SHIFT{1, 0};
constexpr double INTRO_GLOW_SCALE = 5.5;
constexpr double SUCCESS_GLOW_SCALE = 4;

// The arc spans twice the given angle: 9 runs from -9 to 9, so the text is centred on its top.
CurvedText* addArch(Sprite& parent, const std::string& text, const TextFieldStyle& style, double degrees) {
    auto* arch = parent.add<CurvedText>(text, style, ARC_RADIUS, -degrees, degrees);
    arch->centerPivot();
    return arch;
}

DisplayObject* addTitle(Sprite& parent, const TextFieldStyle& style) {
    const std::string text = upperPhrase("bonusGame");
    // A longer phrase gets smaller type: 10 characters take 2 + 5 = 7 off the size, 9 characters
    // take 6.
    const int shrinkage = 2 + static_cast<int>(utf8::length(text)) / 2;
    CurvedText* title = addArch(parent, text, style.withSize(style.size - shrinkage), 9);
    // Overrides the vertical half of centerPivot, so TITLE_TOP places the top edge whatever the
    // type size; across, the title stays centred.
    title->pivotY = 0;
    title->y = TITLE_TOP;
    return title;
}

DisplayObject* addActivated(Sprite& parent, const TextFieldStyle& style) {
    return parent.add<TextField>(600, 200, upperPhrase("activated"), style)->centeredAt(0, ACTIVATED_Y);
}

} // namespace

void BonusIntroAnimation::play() {
    unfurl().run(*this);
}

Script BonusIntroAnimation::unfurl() {
    Juggler& clock = Level::juggler();
    Image* banner = addPicture(*this, "bonusBanner", {}, Level::assets());
    banner->y = ACTIVATED_Y;
    banner->scaleX = 0.1;
    banner->alpha = 0;
    // The banner fades in and rises from 30 to -28 while still a tenth of its width; the next
    // tween spreads it out.
    co_await tween(clock, banner, 0.3).fadeTo(1).yTo(BANNER_Y);
    co_await tween(clock, banner, 0.15).scaleTo(0.84, 1.03).yTo(BANNER_Y + 1);
    // The awaited steps make up the 2.75 s: 0.3 + 0.15 before this, 0.1 + 0.25 inside flash, then
    // 1.8 + 0.15.
    co_await flash(banner);
    // flash leaves the whole ribbon at 0.99, so the hold is a slow drift to 0.98 and not a
    // standstill.
    co_await tween(clock, this, 1.8).scaleTo(0.98);
    co_await tween(clock, this, 0.15).scaleTo(0.5).fadeTo(0);
}

Script BonusIntroAnimation::flash(DisplayObject* banner) {
    Juggler& clock = Level::juggler();
    Image* glow = addPicture(*this, "gradientCircleScaled", {}, Level::assets());
    glow->setScale(INTRO_GLOW_SCALE);
    // The glow is added after the banner and has to be moved behind it.
    setChildIndex(glow, 0);
    // Later children cover earlier ones: the coloured title, its white copy, then the white banner
    // over both. The white banner fades first and uncovers the white title, which fades in the
    // second tween.
    addTitle(*this, Styles::darkLightYellow);
    DisplayObject* whiteTitle = addTitle(*this, Styles::darkLightYellow.whiteCopy());
    Image* whiteBanner = addPicture(*this, "whiteBanner", {}, Level::assets());
    whiteBanner->setScale(WHITE_BANNER_SCALE);
    whiteBanner->setPosition(banner->position() + WHITE_BANNER_SHIFT);
    banner->scaleX = 1.09;
    banner->scaleY = 1.04;
    co_await tween(clock, banner, 0.1).scaleTo(1).animate(glow->alpha, 0).animate(whiteBanner->alpha, 0);

    // The caption takes the style's font, size, colour and filters, not its spacing.
    const TextFieldStyle activated = Styles::bigYellowOrange.withSpacing(0, 0);
    addActivated(*this, activated);
    DisplayObject* whiteActivated = addActivated(*this, activated.whiteCopy());
    co_await tween(clock, this, 0.25)
        .scaleTo(0.99)
        .animate(whiteTitle->alpha, 0)
        .animate(whiteActivated->alpha, 0)
        .ease(Ease::OUT);
}

void BonusSuccessAnimation::play() {
    // Kept so that end() can stop the script midway.
    m_popping = pop().run(*this);
}

Script BonusSuccessAnimation::pop() {
    Juggler& clock = Level::juggler();
    Image* glow = addPicture(*this, "round_complete0002", {}, Game::assets());
    glow->setScale(SUCCESS_GLOW_SCALE);
    glow->alpha = 0;
    m_glow = glow;
    // One parent for both arches, so that they scale as one and the white copy stays exactly over
    // the coloured text.
    auto* caption = add<Sprite>();
    addArch(*caption, upperPhrase("success"), Styles::bigYellowOrange, 10);
    DisplayObject* white = addArch(*caption, upperPhrase("success"), Styles::bigYellowOrange.whiteCopy(), 10);
    white->alpha = 0;
    co_await tween(clock, caption, 0.1).scaleTo(1.62).animate(white->alpha, 1).ease(Ease::OUT);

    // The glow appears all at once when the caption is at its largest, then fades while the
    // caption settles.
    glow->alpha = 1;
    co_await tween(clock, caption, 0.25).scaleTo(1).animate(white->alpha, 0).animate(glow->alpha, 0).ease(Ease::OUT);

    auto* points = add<TextField>(400, 100, upperPhrase("bonusPoints"), Styles::whiteBlack)->centeredAt(0, 75);
    points->alpha = 0;
    co_await tween(clock, points, 0.15).yTo(55).fadeTo(1).ease(Ease::OUT);
}

void BonusSuccessAnimation::end() {
    // The script goes first; otherwise a script not yet finished could still add the points
    // caption during the exit.
    m_popping.destroy();
    if (m_glow)
        m_glow->visible = false;
    // The move is relative, one full stage height up from wherever the caption stands. Afterwards
    // it is hidden, not destroyed.
    tween(Level::juggler(), this, 0.3).yTo(y - Constants::GameHeight()).ease(Ease::IN).onComplete([this] {
        visible = false;
    });
}
