/*
 * Celebrates a finished book by placing lights, rays and captions around it in the book's own
 * container. play() lays them out and starts swell(), which goes on to settle() and, after a
 * pause, to animationComplete(). There the pieces are taken out again, the caller is told and the
 * effect destroys itself. The scale of the book drives the size of the cover's flash and of the
 * captions throughout.
 */
#include "ui/effects/fx_book_complete.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/text/text_field.h"
#include "services/game.h"
#include "ui/text/phrase.h"

#include <cmath>

namespace {

constexpr double BACK_LIGHT_SCALE = 7.21;
constexpr double SCREEN_GLARE_SCALE = 21.498;
constexpr double SWOLLEN_SCALE = 1.16;
// From the start of the swelling to the callback it takes 0.65 + 1.5 + 1 + 0.5 = 3.65 seconds.
constexpr double SWELL_TIME = 0.65;
constexpr double HOLD_TIME = 1.5;
constexpr double SETTLE_TIME = 1;
constexpr double CLOSING_PAUSE = 0.5;

constexpr double UPPER_CAPTION_HEIGHT = 130;
constexpr double UPPER_CAPTION_GAP = 50;
// Hangs from the bottom of the book.
constexpr double LOWER_CAPTION_HEIGHT = 250;

TextFieldStyle upperCaptionStyle() {
    return {.size = 73,
            .letterSpacing = 4,
            .nativeFilters = {
                BevelFilter{.distance = 1, .angle = 90, .shadowAlpha = 0.4, .blurX = 2, .blurY = 2, .strength = 0.93},
                DropShadowFilter{.distance = 2, .angle = 90, .alpha = 0.5, .strength = 1.42}}};
}

TextFieldStyle lowerCaptionStyle() {
    const std::vector<GradientStop> sheen{{0xF4D927, 0, 0},   {0x7D7B2F, 0, 0},   {0x77890E, 0, 76},
                                          {0x807C0D, 1, 133}, {0x989F00, 1, 145}, {0xDCE800, 1, 255}};
    return {.size = 80,
            .letterSpacing = 2,
            .color = 0xDCE800,
            .nativeFilters = {
                GradientGlowFilter{
                    .distance = 64, .angle = 90, .stops = sheen, .blurX = 104, .blurY = 104, .strength = 3.08},
                BevelFilter{.distance = 3, .angle = 90, .shadowAlpha = 0.17, .blurX = 5, .blurY = 5, .strength = 4.34},
                DropShadowFilter{.distance = 2, .angle = 90, .blurX = 9, .blurY = 9, .strength = 10}}};
}

} // namespace

// The pivot lies `gap` above the top of the ray, so each ray begins that far from the centre and
// turns about it. With a count of 8, ray 2 stands at a quarter turn. A count of 0 makes no rays.
FxStarBurst::FxStarBurst(const Texture& ray, Point at, int count, double gap) {
    setPosition(at);
    for (int i = 0; i < count; ++i) {
        auto* image = m_rays.emplace_back(add<Image>(ray));
        image->setPivot(ray.width() / 2, -gap);
        image->rotation = 2 * PI * i / count;
    }
}

// Rays lengthen in two equal halves and fade only in the second. With a duration of 2 and an end
// scale of 3, the length reaches 1.5 after one second and 3 after two.
void FxStarBurst::play(const RayStretch& stretch) {
    const double half = stretch.totalDuration / 2;
    for (DisplayObject* ray : m_rays) {
        ray->alpha = stretch.startAlpha;
        ray->scaleY = stretch.startScale;
        tween(defaultJuggler(), ray, half).scaleTo(1, stretch.endScale / 2);
        tween(defaultJuggler(), ray, half).scaleTo(1, stretch.endScale).fadeTo(stretch.endAlpha).delay(half);
    }
}

namespace {

// Made here but put on display by play(). It takes no touches, so it does not block what lies
// under it.
DisplayObject* light(Object& owner, std::string_view texture, double scale) {
    auto* image = owner.keep(owner.make<Image>(Game::assetsMenu().getTexture(texture)));
    image->centerPivot();
    image->setScale(scale);
    image->touchable = false;
    return image;
}

// The pivot is centred across the screen's width, while pivotY picks the edge that stays put under
// scaling: the bottom for the upper caption, the top for the lower one, so the edge facing the
// book holds its place.
DisplayObject* caption(Object& owner, std::string_view key, double height, TextFieldStyle style, double pivotY) {
    auto* field = owner.keep(owner.make<TextField>(Constants::GameWidth(), height, upperPhrase(key), std::move(style)));
    field->setPivot(Constants::CenterX(), pivotY);
    field->touchable = false;
    return field;
}

} // namespace

// The book must exist, and should already hang in its container, since its parent and position are
// read here and not again in play().
FxBookComplete::FxBookComplete(DisplayObject* book)
    : m_book(book), m_bookContainer(book->parent()), flashBook(light(*this, "book_completion_bookFlash", 1)),
      lighing(light(*this, "book_completion_lighting", BACK_LIGHT_SCALE)),
      flashScreen(light(*this, "book_completion_lighting", SCREEN_GLARE_SCALE)),
      starBurst(keep(make<FxStarBurst>(Game::assetsMenu().getTexture("book_completion_godRay"), book->position()))),
      congratsText(caption(*this, "congratulations", UPPER_CAPTION_HEIGHT, upperCaptionStyle(), UPPER_CAPTION_HEIGHT)),
      storyCompleteText(caption(*this, "storyComplete", LOWER_CAPTION_HEIGHT, lowerCaptionStyle(), 0)) {
    flashBook->blendMode = BlendMode::ADD;
    starBurst->touchable = false;
}

void FxBookComplete::play(std::function<void(int)> onComplete, int unlockId) {
    // If the book or its container is missing, nothing is shown and onComplete is not called.
    if (!m_book || !m_bookContainer)
        return;
    m_onComplete = std::move(onComplete);
    m_unlockId = unlockId;
    DisplayObjectContainer& container = *m_bookContainer;

    // The glare is as large as the cover, so its own middle is the cover's.
    flashBook->setPosition(flashBook->pivotX, flashBook->pivotY);
    container.addChild(flashBook);
    // Cut to whole pixels: a width of 301 gives 150.
    const Point bookMiddle(std::trunc(m_book->width() / 2), std::trunc(m_book->height() / 2));
    lighing->setPosition(bookMiddle);
    container.addChildAt(lighing, 0);
    flashScreen->setPosition(bookMiddle);
    container.addChild(flashScreen);
    // Put in at 0 after the back light, so the rays lie behind that light and both lie behind the
    // book. The flashes and captions go in front.
    container.addChildAt(starBurst, 0);

    // A book at y 400 with pivotY 250 puts the bottom of the upper caption at 100 and the top of
    // the lower one at 650.
    congratsText->setPosition(m_book->x, m_book->y - m_book->pivotY - UPPER_CAPTION_GAP);
    storyCompleteText->setPosition(m_book->x, m_book->y + m_book->pivotY);
    container.addChild(congratsText);
    container.addChild(storyCompleteText);
    swell();
}

void FxBookComplete::swell() {
    bookScale = tween(defaultJuggler(), m_book, SWELL_TIME)
                    .scaleTo(SWOLLEN_SCALE)
                    .ease(Ease::OUT)
                    .onStart([this] { starBurst->play(); })
                    .onProgress([this](double progress) {
                        // Both flashes start at full strength and are gone when the book is at its
                        // largest.
                        flashBook->alpha = flashScreen->alpha = 1 - progress;
                        // The flash is a sibling of the book, not its child, so it has to be given
                        // the book's scale to keep covering it.
                        flashBook->setScale(m_book->scaleX);
                        keepCaptionsInProportion();
                    })
                    .onComplete([this] { settle(); });
}

void FxBookComplete::settle() {
    // The delay holds the swollen book with its captions before everything shrinks and fades
    // together.
    scale = tween(defaultJuggler(), m_book, SETTLE_TIME)
                .scaleTo(1)
                .ease(Ease::OUT)
                .delay(HOLD_TIME)
                .onProgress([this](double progress) {
                    lighing->alpha = congratsText->alpha = storyCompleteText->alpha = 1 - progress;
                    keepCaptionsInProportion();
                })
                .onComplete([this] { delayCall(&FxBookComplete::animationComplete, CLOSING_PAUSE); });
}

void FxBookComplete::keepCaptionsInProportion() {
    // The captions scale inversely to the book: at 1.16 they are at about 0.86, and they are back
    // at 1 when the book is.
    for (DisplayObject* caption : {congratsText, storyCompleteText})
        caption->setScale(1 / m_book->scaleX);
}

void FxBookComplete::animationComplete() {
    bookScale.destroy();
    scale.destroy();
    // These hang in the book's container, not in this object, so they have to be taken out of it
    // here.
    for (DisplayObject* piece : {flashBook, flashScreen, lighing, congratsText, storyCompleteText})
        piece->removeFromParent();
    starBurst->destroy();
    // Cleared before the callback, so a play() called from inside it returns at once.
    m_book = nullptr;
    m_bookContainer = nullptr;
    if (m_onComplete)
        m_onComplete(m_unlockId);
    // Comes after the callback, which is itself a member of this object, as is the id passed to
    // it.
    destroy();
}
