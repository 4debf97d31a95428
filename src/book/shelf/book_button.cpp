#include "book/shelf/book_button.h"

#include "book/book_art.h"
#include "engine/assets/asset_manager.h"
#include "engine/display/movie_clip.h"
#include "engine/particles/particle_emitter.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/text/text_field.h"
#include "events/game.h"
#include "events/interface_events.h"
#include "models/config/qvr_config.h"
#include "services/game.h"
#include "ui/effects/fx_book_complete.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Point MIDDLE = ShelfCover::SIZE * 0.5;
constexpr double LARGEST_OFFSET = 5;
constexpr double SWIPE_DISTANCE = 10;

// On tablets the friends bar rises close beneath the shelf, so there the message is smaller, to stand on the board
// between the cover's foot and the board's front edge.
constexpr PerDevice<Point> MESSAGE_SIZE{.phone = {350, 70}, .tablet = {350, 42}};
constexpr PerDevice<double> MESSAGE_Y{.phone = ShelfCover::SIZE.y + 104, .tablet = ShelfCover::SIZE.y + 24};
// Kept clear of the stage's edges by a cover that stands half off it.
constexpr double MESSAGE_MARGIN = 8;
constexpr double MESSAGE_DELAY = 1;
constexpr double MESSAGE_FADE_TIME = 0.5;

constexpr double BOB = 10;
constexpr double BOB_FRAMES = 15;

constexpr double SHAKE_RANGE = 5;
constexpr double RATTLE_TIME = 1;
constexpr double RATTLE_STARS_TIME = 0.8;
constexpr double PADLOCK_TIME = 1;
constexpr double BURST_TIME = 0.4;
constexpr double PAUSE_BEFORE_OPENING = 0.8;
constexpr double PAUSE_BEFORE_CELEBRATION = 0.8;

// Where a text of that half breadth, meant to be centred on `middle`, stands on a stage that wide.
double pulledInside(double middle, double half, double width, double margin) {
    const double reach = half + margin;
    // Beyond an edge by more than its own breadth, it goes with its cover; nearer, it is drawn in, and it slides
    // out as the cover leaves, so that it never jumps.
    const auto pull = [reach](double overrun) {
        return std::clamp(std::min(overrun, 2 * reach - overrun), 0.0, reach);
    };
    return middle - pull(middle + reach - width) + pull(reach - middle);
}

} // namespace

ShelfCover::ShelfCover(std::string productId, std::string_view picture) : m_productId(std::move(productId)) {
    setPivot(MIDDLE.x, SIZE.y);
    m_picture = book_art::addCentered(*this, picture, MIDDLE);
    m_picture->rotation = TILT;
}

Rect ShelfCover::boundsUnder(const Matrix& matrix) const {
    return matrix.apply(Rect(0, 0, SIZE.x, SIZE.y));
}

BookButton::BookButton(const ProductItem& product, bool locked)
    : ShelfCover(product.id, product.image), m_package(product.assetPackage), m_locked(locked),
      m_offsetY(randomReal(0, LARGEST_OFFSET)) {
    if (locked)
        addLock();
    touched.connect(this, [this](const Touch& touch) { onTouch(touch); });
    addAppListener(events::Game::UPDATE, [this] {
        ++m_upateCount;
        m_picture->x = MIDDLE.x + (m_shaking ? randomReal(-SHAKE_RANGE, SHAKE_RANGE) : 0);
        keepMessageOnStage();
    });
}

void BookButton::awake() {
    ShelfCover::awake();
    touchable = true;
}

void BookButton::addLock() {
    m_padlock = add<MovieClip>(Game::assetsMenu().getTextures("unlockbook"));
    m_padlock->centerPivot();
    m_padlock->setPosition(MIDDLE);
    m_padlock->rotation = TILT;

    m_lockMessage =
        add<TextField>(MESSAGE_SIZE->x, MESSAGE_SIZE->y, phrase("unlockByCompletingPerviousBook"), Styles::lockedBook)
            ->centeredAt(MIDDLE.x, *MESSAGE_Y);
    m_lockMessage->alpha = 0;
    tween(defaultJuggler(), m_lockMessage, MESSAGE_FADE_TIME).fadeTo(1).delay(MESSAGE_DELAY);
}

// Said under a cover that stands half off the screen, it would be cut by the edge.
void BookButton::keepMessageOnStage() {
    if (!m_lockMessage || !onStage())
        return;
    const Point foot = localToGlobal({MIDDLE.x, *MESSAGE_Y});
    const double half = localToGlobal({MIDDLE.x + m_lockMessage->textBounds().width / 2, *MESSAGE_Y}).x - foot.x;
    const double middle = pulledInside(foot.x, half, Constants::GameWidth(), MESSAGE_MARGIN);
    m_lockMessage->x = globalToLocal({middle, foot.y}).x;
}

void BookButton::setUpateCount(int count) {
    ShelfCover::setUpateCount(count);
    m_picture->y = MIDDLE.y + BOB * std::sin(count / BOB_FRAMES) + m_offsetY;
}

void BookButton::onTouch(const Touch& touch) {
    if (touch.began())
        m_tapAllowed = true;
    else if (touch.moved() && std::abs(touch.position.x - touch.start.x) > SWIPE_DISTANCE)
        m_tapAllowed = false;
    else if (touch.ended() && m_tapAllowed && !m_locked)
        open();
}

void BookButton::open() {
    appBroadcast(events::InterfaceEvents::OPEN_BOOK, productId(), m_package, x + parent()->x, scaleX);
}

void BookButton::addStars(std::string_view particleFile, double seconds) {
    ParticleEmitter* stars = book_art::addEmitter(*this, particleFile, "particle_star_white");
    stars->setPosition(MIDDLE);
    stars->burst(seconds);
}

Script BookButton::playParticles() {
    m_lockMessage.destroy();
    m_shaking = true;
    addStars("particle_fx_unlock_a", RATTLE_STARS_TIME);
    co_await Pause{defaultJuggler(), RATTLE_TIME};

    co_await tween(defaultJuggler(), m_padlock, PADLOCK_TIME).frameTo(m_padlock->lastFrame());
    m_locked = false;
    m_padlock.destroy();
    appBroadcast(events::InterfaceEvents::WHITE_SCREEN);
    addStars("particle_fx_unlock_b", BURST_TIME);
    co_await Pause{defaultJuggler(), BURST_TIME};

    m_shaking = false;
    co_await Pause{defaultJuggler(), PAUSE_BEFORE_OPENING};
    open();
}

Script BookButton::playComplete(std::function<void(int)> onComplete, int unlockId) {
    auto* celebration = make<FxBookComplete>(m_picture);
    co_await Pause{defaultJuggler(), PAUSE_BEFORE_CELEBRATION};
    // Its light and its captions reach over the neighbours.
    parent()->addChild(this);
    celebration->play(std::move(onComplete), unlockId);
    co_await gone(celebration);
}
