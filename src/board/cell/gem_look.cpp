/*
 * Builds most of a gem's display parts once, hidden, and afterwards shows, stacks and scales them
 * to fit the gem's kind and special. A redraw goes through show(), which drops running effects,
 * sets the picture, lifts the chains and then lays the special's overlay. The hint pulse and the
 * swell share one tween handle and one glow image, so each clears both before it starts. Clips and
 * tweens run on the level's juggler. The overlay table and the clip list run in the same order,
 * and an index found in one is used in the other.
 */
#include "board/cell/gem_look.h"

#include "board/gem.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/movie_clip.h"
#include "engine/random.h"
#include "events/chapter_state.h"
#include "events/score_bar.h"
#include "models/books.h"
#include "services/constants.h"
#include "services/level.h"

#include <algorithm>
#include <span>

namespace {

// The animation that marks a special gem.
struct Overlay {
    Special special;
    const char* frames;
    Point offset;
    double fps = Constants::FPS;
    bool behindPicture = false;
    // The picture makes room for it.
    bool shrinksPicture = false;
    // Placed by its top centre instead of its centre.
    bool hangs = false;
};

constexpr Point BOMB_OFFSET{0, -10};
// Order matters: createAssets takes the first row as the hyper star, createPowerups takes the
// rest, and setPowerup uses a row's index to pick its clip.
constexpr Overlay OVERLAYS[] = {
    {Special::HYPER_STAR, "gem_hyperstar_idle_", {0, -Gem::PIVOT_Y_OFFSET}, MovieClip::DEFAULT_FPS},
    // A bomb hides its picture, and goes to the back so that its chains and its glow show over it.
    {.special = Special::BOMB, .frames = "fx_gem_bomb", .offset = BOMB_OFFSET, .behindPicture = true},
    {Special::TIME, "fx_gem_time", {0, -15}},
    {.special = Special::LINE_CRASHER, .frames = "linecrasher_", .shrinksPicture = true},
    {.special = Special::CROSS_FIRE, .frames = "crossfire_", .behindPicture = true, .shrinksPicture = true},
    {.special = Special::MULTIPLIER, .frames = "fx_gem_multiplier0", .offset = {-5, -35}, .hangs = true},
};

constexpr int BOOK_GEM_RISE = 15;
constexpr double SHRUNK_SCALE = 0.8;
constexpr int SHRUNK_DROP = 3;
constexpr int DIGIT_RISE = 25;
constexpr int HIGHEST_DIGIT = 7;

// Seconds for the width and for the height. As they differ, the gem wobbles while it pops in.
constexpr Point POP_IN_TIME{1.0, 1.2};
constexpr double PULSE_TIME = 0.5;
constexpr double PULSE_SCALE = 1.1;
constexpr double PULSE_GLOW = 0.25;
constexpr double SWELL_TIME = 0.5;
constexpr double SWELL_SCALE = 1.5;
constexpr Point SWELL_SHIVER{10, 3};
constexpr double SHRINK_BACK_TIME = 0.3;

// For the kinds listed here setAsset hides the picture and looks up no texture, and addGlow adds
// no glow.
bool hasPicture(GemKind kind) {
    return kind != GemIds::HOLE && kind != GemIds::BLOCK && kind != GemIds::HYPERSTAR && kind != GemIds::POWERUP_BOMB;
}

bool isBookGem(int kind) {
    return std::ranges::count(books::all(), kind, &books::Book::gem) > 0;
}

// The chapter is asked at each call, so a pen gem takes the item of the chapter that runs when it
// is drawn.
int penGemItem() {
    return books::findChapter(appBroadcast(events::ChapterState::GET_CHAPTER_ID).valueOr("")).bonusItem();
}

// The picture of a pen gem in the running chapter.
std::string getImageFile() {
    return GemIds::textureName(penGemItem());
}

// The kind whose texture is shown, which can differ from the gem's own type. A rock keeps its own
// picture while the replacement is negative; 0 already counts as a replacement.
int drawnKind(GemKind kind) {
    if (kind == GemIds::PENSWORD)
        return penGemItem();
    if (kind == GemIds::ROCK && *Gem::ROCK_REPLACEMENT >= 0)
        return *Gem::ROCK_REPLACEMENT;
    return kind;
}

// The slot of a special's overlay in the table, or none.
const Overlay* getPowerupId(Special special) {
    const Overlay* overlay = std::ranges::find(OVERLAYS, special, &Overlay::special);
    // A special without a row yields null, and setPowerup then leaves all overlays hidden.
    return overlay == std::end(OVERLAYS) ? nullptr : overlay;
}

} // namespace

GemLook::GemLook(Gem& gem) : m_gem(gem), m_image(gem.add<Image>(Texture{})) {
    createHint();
    createAssets();
    createPowerups();
}

void GemLook::createHint() {
    m_hintMovie = makeClip("fx_hint_", Constants::FPS);
    m_hintMovie->touchable = false;
    // Moved to the bottom, since the picture was added before it and the ring would otherwise
    // cover it.
    m_gem.setChildIndex(m_hintMovie, 0);
}

void GemLook::createAssets() {
    const Overlay& hyperStar = OVERLAYS[0];
    m_hyperstarMovie = m_powerupsVector.emplace_back(makeClip(hyperStar.frames, hyperStar.fps));
    m_hyperstarMovie->setPosition(hyperStar.offset);
}

void GemLook::createPowerups() {
    // The first row already has its clip from createAssets. Skipping it keeps clip number i in
    // step with row number i.
    for (const Overlay& overlay : std::span(OVERLAYS).subspan(1)) {
        MovieClip* clip = m_powerupsVector.emplace_back(makeClip(overlay.frames, overlay.fps));
        clip->setPosition(overlay.offset);
        // makeClip has centred the pivot; at 0 the clip's top edge sits at the offset and the rest
        // hangs below.
        if (overlay.hangs)
            clip->pivotY = 0;
    }
    m_bombExploding = m_gem.add<Image>(Level::assets().getTexture("bomb_exploding"));
    m_bombExploding->centerPivot();
    m_bombExploding->setPosition(BOMB_OFFSET);
    m_bombExploding->blendMode = BlendMode::ADD;
    m_bombExploding->visible = false;
    // Digit 1 lands at index 0, hence the minus one in setPowerup.
    for (int digit = 1; digit <= HIGHEST_DIGIT; ++digit) {
        Image* image = m_digits.emplace_back(
            m_gem.add<Image>(Level::assets().getTexture("fx_gem_multiplier_overlay_000" + std::to_string(digit))));
        // A quarter of the size, cut to whole pixels: an image 41 wide and 30 high goes to x = -10
        // and y = -7 - 25 = -32.
        image->setPosition(-static_cast<int>(image->width() / 4), -static_cast<int>(image->height() / 4) - DIGIT_RISE);
        image->visible = false;
    }
}

MovieClip* GemLook::makeClip(const char* frames, double fps) {
    auto* clip = m_gem.add<MovieClip>(Level::assets().getTextures(frames), fps);
    clip->centerPivot();
    clip->visible = false;
    return clip;
}

void GemLook::play(MovieClip& clip, bool on) {
    clip.visible = on;
    if (on) {
        Level::juggler().add(&clip);
    } else {
        // Off the juggler the clip stands still; back at frame 0, it starts from the beginning the
        // next time it is shown.
        Level::juggler().remove(&clip);
        clip.setCurrentFrame(0);
    }
}

void GemLook::show() {
    killSpecialEffectTween();
    killGlowImage();
    // A pulse or swell that was cut short leaves the gem at whatever scale it had reached.
    m_gem.setScale(1);
    m_bombExploding->visible = false;
    // Has to come before setPowerup, which shrinks and lowers the picture for some specials. The
    // other way round, setAsset would set it back to full size.
    setAsset();
    // Chains stay over the picture, even when it is drawn afresh; a special's overlay goes over both.
    if (m_lockedImage)
        m_gem.addChild(m_lockedImage);
    setPowerup();
}

void GemLook::setAsset() {
    m_image->visible = hasPicture(m_gem.type());
    if (!m_image->visible)
        return;
    const int kind = drawnKind(m_gem.type());
    m_image->setTexture(Level::assets().getTexture(GemIds::textureName(kind)));
    // The new texture may differ in size from the old one, so the image is refitted before its
    // pivot is worked out from that size.
    m_image->readjustSize();
    m_image->centerPivot();
    // A larger pivot draws the picture higher. A book gem 80 high gets 40 + 15 = 55 and so sits 15
    // above centre.
    m_image->pivotY += isBookGem(kind) ? BOOK_GEM_RISE : Gem::PIVOT_Y_OFFSET;
    m_image->setPosition(0, 0);
    m_image->setScale(1);
}

void GemLook::hideAllPowerups() {
    for (MovieClip* clip : m_powerupsVector)
        play(*clip, false);
    for (Image* digit : m_digits)
        digit->visible = false;
    m_overlay = nullptr;
}

void GemLook::setPowerup() {
    hideAllPowerups();
    const Overlay* overlay = getPowerupId(m_gem.powerup());
    if (!overlay)
        return;

    // The row's distance from the start of the table is the clip's index: the time special is the
    // third row, so it gives 2.
    m_overlay = m_powerupsVector[overlay - std::begin(OVERLAYS)];
    play(*m_overlay, true);
    // Goes to the front first. A clip meant for the back then moves down from above the picture to
    // the picture's own index.
    m_gem.setChildIndex(m_overlay, m_gem.numChildren());
    if (overlay->behindPicture)
        m_gem.setChildIndex(m_overlay, m_gem.getChildIndex(m_image));
    if (overlay->shrinksPicture) {
        m_image->setScale(SHRUNK_SCALE);
        m_image->y = SHRUNK_DROP;
    }
    if (overlay->special == Special::MULTIPLIER) {
        // Read when the gem is drawn, so a later change shows at the next redraw. No answer counts
        // as 1, and a multiplier of 9 shows the digit 7.
        const int digit = std::clamp(appBroadcast(events::ScoreBar::GET_MULTIPLIER).valueOr(1), 1, HIGHEST_DIGIT);
        m_digits[digit - 1]->visible = true;
        m_gem.addChild(m_digits[digit - 1]);
    }
}

void GemLook::showChains(bool on) {
    // The chains are made the first time a gem is locked and then reused. Hiding them on a gem
    // that never had them does nothing.
    if (on && !m_lockedImage) {
        m_lockedImage = m_gem.add<Image>(Level::assets().getTexture("chains"));
        m_lockedImage->centerPivot();
    }
    if (m_lockedImage)
        m_lockedImage->visible = on;
}

Texture GemLook::texture() const {
    // With the picture hidden, its image may still hold the texture of an earlier kind, so the
    // overlay's first frame is used if there is an overlay.
    return m_image->visible || !m_overlay ? m_image->texture() : m_overlay->frameTexture(0);
}

void GemLook::popIn() {
    m_gem.setScale(0);
    tween(Level::juggler(), &m_gem, POP_IN_TIME.x).ease(Ease::OUT_ELASTIC).animate(m_gem.scaleX, 1);
    tween(Level::juggler(), &m_gem, POP_IN_TIME.y).ease(Ease::OUT_ELASTIC).animate(m_gem.scaleY, 1);
}

void GemLook::playHint() {
    killSpecialEffectTween();
    killGlowImage();
    play(*m_hintMovie, true);
    m_gem.setChildIndex(m_hintMovie, 0);
    addGlow(m_image->texture(), {0, 0});
    // Runs to and fro until stopped. Scale 1.1 and glow strength 0.25 are reached together at the
    // far end of each swing.
    m_specialEffectTween = tween(Level::juggler(), &m_gem, PULSE_TIME)
                               .scaleTo(PULSE_SCALE)
                               .ease(Ease::OUT)
                               .repeat(Tween::ENDLESS)
                               .reverse()
                               .onProgress([this](double progress) {
                                   // Gems without a picture pulse without a glow, so the handle
                                   // may be empty.
                                   if (m_glowImage)
                                       m_glowImage->alpha = PULSE_GLOW * progress;
                               });
}

void GemLook::stopHint() {
    killSpecialEffectTween();
    killGlowImage();
    play(*m_hintMovie, false);
    m_gem.setScale(1);
}

void GemLook::swell() {
    killSpecialEffectTween();
    killGlowImage();
    // A rock's glow is its own, also where crates stand in for rocks.
    const GemKind kind = m_gem.type();
    const std::string flash = (kind == GemIds::PENSWORD ? getImageFile() : GemIds::textureName(kind)) + "_flash";
    // Without a flash texture the gem still swells and shivers, just with no glow.
    if (Level::assets().hasTexture(flash))
        addGlow(Level::assets().getTexture(flash), m_image->position());
    m_specialEffectTween =
        tween(Level::juggler(), &m_gem, SWELL_TIME)
            .scaleTo(SWELL_SCALE)
            .ease(Ease::IN)
            .onProgress([this, rest = m_image->position()](double progress) { onEffectTweenUpdate(progress, rest); })
            .onComplete([this] { onEffectTweenComplete(); });
}

// A shiver that calms as the gem grows, with the glow following the picture.
void GemLook::onEffectTweenUpdate(double progress, Point rest) {
    const Point shiver{randomReal() * SWELL_SHIVER.x, randomReal() * SWELL_SHIVER.y};
    // With random factors of 0.5 the shift starts at (5, 1.5), is (2.5, 0.75) at half progress and
    // is nothing at the end, so the picture finishes exactly at rest.
    m_image->setPosition(rest + shiver * (1 - progress));
    if (m_glowImage) {
        m_glowImage->setPosition(m_image->position());
        m_glowImage->alpha = progress;
    }
}

// The gem stays swollen, glowing at full strength, until the board hides, shrinks or explodes it.
void GemLook::onEffectTweenComplete() {
    killSpecialEffectTween();
}

void GemLook::shrinkBack() {
    tween(Level::juggler(), &m_gem, SHRINK_BACK_TIME).scaleTo(1);
}

void GemLook::heatUp() {
    m_bombExploding->visible = true;
    m_bombExploding->alpha = 0;
    // Added again to bring it in front of whatever was stacked since it was made.
    m_gem.addChild(m_bombExploding);
    tween(Level::juggler(), m_bombExploding, Gem::BOMB_DELAY).fadeTo(1).onComplete([this] {
        m_bombExploding->visible = false;
    });
}

// Lays a clear, additive picture at full size on the gem's own anchor, if it has a picture; a special's shrunk
// picture thus glows a little beyond its edge.
void GemLook::addGlow(const Texture& texture, Point at) {
    if (!m_image->visible)
        return;
    // The handle keeps track of one glow, which is why callers drop the old one first.
    m_glowImage = m_gem.add<Image>(texture);
    // Takes over the picture's pivot with its rise included, so that a glow of the same size
    // covers the picture exactly.
    m_glowImage->setPivot(m_image->pivotX, m_image->pivotY);
    m_glowImage->setPosition(at);
    m_glowImage->blendMode = BlendMode::ADD;
    m_glowImage->alpha = 0;
}

// The hint ring is left as it is: only stopHint takes it away.
void GemLook::killSpecialEffectTween() {
    m_specialEffectTween.destroy();
}

void GemLook::killGlowImage() {
    m_glowImage.destroy();
}
