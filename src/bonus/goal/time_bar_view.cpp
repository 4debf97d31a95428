/*
 * Draws the countdown: a clipped fill in a frame, with a glow and the number at its moving end.
 * While the bar first fills, setRatio sets the width directly. playFlash then switches it to
 * ticking, where the width eases once for each whole second. The number is set apart from the bar,
 * through setTime.
 */
#include "bonus/goal/time_bar_view.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/image.h"
#include "engine/particles/particle_emitter.h"
#include "engine/text/text_field.h"
#include "services/game.h"
#include "services/level.h"
#include "ui/text/styles.h"
#include "ui/widgets/scale9_image.h"

#include <algorithm>
#include <cmath>

namespace {

// The backer is drawn upright and laid on its side.
constexpr Rect BACKER_GRID{9, 1, 35, 1};
// Width and height before the quarter turn: on the stage the backer is 865 wide and 80 high.
constexpr Point BACKER_SIZE{80, 865};
constexpr double BACKER_Y = -13;
constexpr double FILL_Y = -9;
constexpr double CAP_Y = -6;
constexpr double CAP_OVERLAP = 4;
constexpr double NUMBER_Y = -7;
constexpr double GLOW_Y = -5;

constexpr double TICK_TIME = 0.5;
constexpr double SHIMMER_DELAY = 2;

} // namespace

BonusTimeBarContainer::BonusTimeBarContainer(int duration) : m_duration(duration) {
    const Texture fill = Level::assets().getTexture("bonusRedBar");
    m_fillSize = {fill.width(), fill.height()};
    // The corner that puts the middle of the fill at x 0. The fill and the flash share it, so they
    // cover each other exactly.
    const Point fillCorner = Point{0, FILL_Y} - m_fillSize * 0.5;

    m_fill = add<Sprite>();
    m_fill->add<Image>(fill);
    m_fill->setPosition(fillCorner);
    addFrame();

    m_glow = add<ParticleEmitter>(Level::assets().getParticleConfig("fx_timerGlow"),
                                  Game::assets().getTexture("glowdot"), Level::juggler());
    m_glow->emitterY += GLOW_Y;
    m_number = add<TextField>(150, 150, "", Styles::lightDarkGrey)->centeredAt(0, NUMBER_Y);

    m_flash = add<Sprite>();
    m_flash->setPosition(fillCorner);
    m_flash->visible = false;
    m_flashQuad = m_flash->add<Quad>(m_fillSize.x, m_fillSize.y);
    // The picture is chosen by the duration, such as bonusTimeFlash_30 for 30 seconds, so each
    // duration in use needs its own.
    m_flashImage = m_flash->add<Image>(Level::assets().getTexture("bonusTimeFlash_" + std::to_string(duration)));
    m_flashImage->centerPivot();
    m_flashImage->setPosition(m_fillSize.x, m_fillSize.y / 2);

    // Comes last, because setClipWidth touches the quad, the glow and the number.
    setRatio(0);
}

void BonusTimeBarContainer::addFrame() {
    auto* backer =
        make<Scale9Image>(Level::assets().getTexture("bonusMeter_backer"), BACKER_GRID, BACKER_SIZE.x, BACKER_SIZE.y);
    backer->centerPivot();
    backer->y = BACKER_Y;
    backer->rotation = -PI / 2;
    addChildAt(backer, 0);

    auto* left = add<Image>(Game::assets().getTexture("bonusTimerLeftEnd"));
    // The pivot lies CAP_OVERLAP inside the cap's inner edge, so each cap hides the last 4 units
    // of the fill.
    left->setPivot(left->width() - CAP_OVERLAP, left->height() / 2);
    left->setPosition(-m_fillSize.x / 2, CAP_Y);
    auto* right = add<Image>(Game::assets().getTexture("bonusTimerRightEnd"));
    right->setPivot(CAP_OVERLAP, right->height() / 2);
    right->setPosition(m_fillSize.x / 2, CAP_Y);
}

void BonusTimeBarContainer::setRatio(double ratio) {
    // Kept exact even when the bar does not move, since TimeBar compares against it and ends the
    // game when it reaches 0.
    m_ratio = std::clamp(ratio, 0.0, 1.0);
    // Rounded up, so the bar is empty only at 0: with 30 seconds, 0.683 is 20.5, shown as 21, or
    // 70% of the width.
    const int seconds = static_cast<int>(std::ceil(m_duration * m_ratio));
    if (std::exchange(m_shownSeconds, seconds) == seconds)
        return;
    const double width = m_fillSize.x * seconds / m_duration;
    if (!m_flashed) {
        setClipWidth(width);
        return;
    }

    // At zero the fill vanishes at once instead of easing out.
    m_fill->visible = seconds > 0;
    m_glow->start(TICK_TIME);
    // The old tick must go first, or two tweens would pull at the same width.
    m_tick.destroy();
    m_tick = tween(Level::juggler(), this, TICK_TIME)
                 .animate([this] { return m_fill->clipRect->width; }, [this](double to) { setClipWidth(to); }, width)
                 .ease(Ease::OUT);
}

void BonusTimeBarContainer::setClipWidth(double width) {
    m_fill->clipRect = Rect{0, 0, width, m_fillSize.y};
    m_flashQuad->scaleX = m_fillSize.x > 0 ? width / m_fillSize.x : 0;
    // The clip is measured from the fill's left edge, but these two from the bar's middle: 560 of
    // an 800 wide fill puts them at 160.
    m_glow->emitterX = m_number->x = width - m_fillSize.x / 2;
}

int BonusTimeBarContainer::time() const {
    const std::string& shown = m_number->text();
    return shown.empty() ? 0 : std::stoi(shown);
}

// Padded to two digits, so 7 reads 07. A negative time clears the text, which time() reads back as
// 0.
void BonusTimeBarContainer::setTime(int seconds) {
    m_number->setText(seconds < 0 ? "" : (seconds < 10 ? "0" : "") + std::to_string(seconds));
}

void BonusTimeBarContainer::playFlash() {
    m_flashed = true;
    flash().run(*this);
}

Script BonusTimeBarContainer::flash() {
    m_flash->visible = true;
    co_await tween(Level::juggler(), m_flash, 0.3).fadeTo(0);
    // From here on only the plain quad is left in the flash, for the shimmer.
    m_flashImage->visible = false;
    // Raises the number above the flash, which was added after it.
    addChild(m_number);

    co_await Pause{defaultJuggler(), SHIMMER_DELAY};
    m_flash->blendMode = BlendMode::ADD;
    m_flash->alpha = 0.1;
    // Not awaited, as it never ends. It swings between 0.1 and 0 for as long as the bar lives.
    tween(Level::juggler(), m_flash, 0.25).fadeTo(0).repeat(Tween::ENDLESS).reverse();
}
