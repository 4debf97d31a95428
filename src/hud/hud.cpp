/*
 * Builds the level's top strip and bottom bar, slides them in and out, and turns HUD events into
 * calls on their parts. On awake both bars are built and parked off screen, and only then are the
 * listeners added, since these reach straight into the score bar, the buttons and the bottom bar.
 * Whether a move counter exists decides much of the rest: the hint near the end of a level and the
 * counter's flight over the board both return at once without one.
 */
#include "hud/hud.h"

#include "engine/assets/asset_manager.h"
#include "engine/display/movie_clip.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/game.h"
#include "events/hud.h"
#include "events/objective_manager.h"
#include "hud/bottom/bottom_hud_bar.h"
#include "hud/highlight.h"
#include "hud/objective/summary_objective.h"
#include "hud/top/hour_glass.h"
#include "hud/top/move_counter.h"
#include "hud/top/powerup_button.h"
#include "hud/top/score_bar.h"
#include "models/level/objective_item.h"
#include "models/powerups.h"
#include "services/board_geometry.h"
#include "services/level.h"
#include "ui/effects/fx_burst.h"
#include "ui/widgets/player_displays.h"

namespace {

struct TopLayout {
    Point score;
    Point scoreHighlight;
    Point buttonA;
    Point buttonB;
    Point counter;
};

// clang-format off
constexpr PerDevice<TopLayout> LAYOUT{
    //         score      highlight   button A   button B   counter
    .phone =  {{324, 15}, {320, -15}, {203, 30}, {436, 30}, {85, 15}},
    .tablet = {{516, 15}, {512, -15}, {765, 27}, {815, 42}, {140, 22}},
};
// clang-format on

constexpr double SLIDE_TIME = 0.5;
// Until the bonus game is over, the main objective's panel stays out.
constexpr double BONUS_GAME_RETRY = 10;
constexpr double COUNTER_FLIGHT_TIME = 0.5;
constexpr double COUNT_DOWN_DELAY = 1;

constexpr double BANNER_Y = -4;
constexpr double BANNER_FPS = 24;
constexpr double BANNER_SPIN_TIME = 1;
constexpr int BANNER_MOVES_FRAME = 0;
constexpr int BANNER_TIME_FRAME = 4;

constexpr int HINT_BRICKS_LEFT = 3;
constexpr int HINT_MOVES_LEFT = 5;
constexpr int HINT_RUNS = 2;

} // namespace

void Hud::awake() {
    SpriteComponent::awake();
    touchable = true;

    buildTopStrip();
    // The parked places are remembered because hideHud slides back to them. The strip waits its
    // own height above the screen; the bottom bar waits its own height below its shown place,
    // which is GameHeight.
    m_topStrip->y = m_hiddenTopY = -m_topStrip->height();
    m_bottomBar = add<BottomHudBar>();
    m_bottomBar->y = m_hiddenBottomY = Constants::GameHeight() + m_bottomBar->barHeight();
    listen();
}

void Hud::buildTopStrip() {
    m_topStrip = add<Sprite>();
    m_topStrip->add<Image>(Level::assets().getTexture("top_hud"))->touchable = false;
    m_scoreBar = m_topStrip->add<ScoreBar>();
    m_scoreBar->setPosition(LAYOUT->score);

    m_buttonA = m_topStrip->add<PowerupButton>(Powerups::POWERUP_IG_A, "powerup_thunderbolt_hud", LAYOUT->buttonA);
    m_buttonB = m_topStrip->add<PowerupButton>(Powerups::POWERUP_IG_B, "powerup_fablefury_hud", LAYOUT->buttonB);

    DisplayObject* counter = nullptr;
    // Only the branch without a time limit sets m_moveCounter, which is how later methods tell the
    // two kinds of level apart.
    if (m_time > 0)
        counter = make<HourGlass>(m_time);
    else
        counter = m_moveCounter = make<MoveCounter>(m_moves);
    counter->setPosition(LAYOUT->counter);
    m_topStrip->addChild(counter);

    if (!Constants::isPhone()) {
        m_gameTypeBanner = m_topStrip->add<MovieClip>(Level::assets().getTextures("ui_game_type_"), BANNER_FPS);
        m_gameTypeBanner->y = BANNER_Y;
        Level::juggler().add(m_gameTypeBanner);
    }

    auto* coins = m_topStrip->add<DisplayCoins>(false);
    coins->x = Constants::GameWidth() - DisplayCoins::WIDTH;
    coins->touchable = false;
}

void Hud::listen() {
    using namespace events::Hud;
    addAppListener(SHOW_HUD, &Hud::showHud);
    addAppListener(HIDE_HUD, &Hud::hideHud);
    addAppListener(SHOOT_METER, [this](double atX, double atY) { m_bottomBar->shootObjectiveMeter({atX, atY}); });
    addAppListener(PULSE_SCORE, [this](std::optional<bool> on) {
        on.value_or(true) ? m_scoreBar->pulse() : m_scoreBar->stopPulse();
    });
    addAppListener(USE_POWERUP_A, [this] { m_buttonA->press(); });
    addAppListener(USE_POWERUP_B, [this] { m_buttonB->press(); });
    addAppListener(events::Game::UPDATE, &Hud::hintAtLastBricks);

    m_topStrip->add<Highlight>("ScoreHighlight", LAYOUT->scoreHighlight)->answer(HIGHLIGHT_SCORE, UNHIGHLIGHT_SCORE);
    m_buttonA->highlight().answer(HIGHLIGHT_POWERUPA, UNHIGHLIGHT_POWERUPA);
    // Opens the way for the next brick hint. One button is enough to watch, as the hint plays both
    // with the same number of runs.
    m_buttonA->highlight().ranOut.connect(this, [this] { m_brickHintAllowed = true; });
    m_buttonB->highlight().answer(HIGHLIGHT_POWERUPB, UNHIGHLIGHT_POWERUPB);
    addAppListener(HIGHLIGHT_POWERUPS, [this](std::optional<int> count) {
        // A missing count becomes 1, not the 0 that play would assume. Both give a single run, but
        // only a counted one emits ranOut when it finishes.
        m_buttonA->highlight().play(count.value_or(1));
        m_buttonB->highlight().play(count.value_or(1));
    });
    addAppListener(UNHIGHLIGHT_POWERUPS, [this] {
        m_buttonA->highlight().stop();
        m_buttonB->highlight().stop();
    });
}

void Hud::showHud() {
    // A second call while shown does nothing, so neither the slide nor the banner's timer is
    // started twice.
    if (std::exchange(m_hudVisible, true))
        return;
    slideTo(0, Constants::GameHeight());
    if (m_gameTypeBanner)
        delayCall(&Hud::stopGameTypeBanner, BANNER_SPIN_TIME);
}

void Hud::hideHud() {
    if (std::exchange(m_hudVisible, false))
        slideTo(m_hiddenTopY, m_hiddenBottomY);
}

void Hud::slideTo(double topY, double bottomY) {
    // Dropping the slide under way lets a quick show and hide turn round from where the bars are,
    // with no two tweens pulling at the same y. One tween carries both bars, which keeps them in
    // step.
    m_slide.destroy();
    m_slide =
        tween(Level::juggler(), m_topStrip, SLIDE_TIME).yTo(topY).animate(m_bottomBar->y, bottomY).ease(Ease::OUT);
}

void Hud::stopGameTypeBanner() {
    // Paused first, so that the banner stays on the frame picked here: 4 for a time limit, 0 for
    // moves.
    m_gameTypeBanner->pause();
    m_gameTypeBanner->setCurrentFrame(m_time > 0 ? BANNER_TIME_FRAME : BANNER_MOVES_FRAME);
}

void Hud::setMainObjectiveBarReference(SummaryObjective& bar) {
    m_bottomBar->setMainObjectiveBar(bar);
    bar.toggleProgressField(true);
}

// When only a few bricks and moves are left, a power-up is the way out.
void Hud::hintAtLastBricks() {
    // Runs on every game update, so it must be cheap to refuse. The flag keeps a hint from
    // restarting while it plays, and the remembered move count keeps it from repeating before
    // another move is made.
    if (!m_moveCounter || !m_brickHintAllowed)
        return;
    const int moves = m_moveCounter->moves();
    if (moves > HINT_MOVES_LEFT || moves == m_movesAtBrickHint)
        return;

    // With 40 bricks to clear and 37 done, 3 are left and the hint plays; with 36 done it does
    // not. No answer, or a main objective of another type, means no hint.
    const ObjectiveItem* objective = appBroadcast(events::ObjectiveManager::GET_MAIN_OBJECTIVE).orNull();
    if (!objective || objective->type != events::ObjectiveManager::ALL_BRICKS.name ||
        objective->value - objective->valueDone > HINT_BRICKS_LEFT)
        return;
    m_movesAtBrickHint = moves;
    m_brickHintAllowed = false;
    m_buttonA->highlight().play(HINT_RUNS);
    m_buttonB->highlight().play(HINT_RUNS);
}

void Hud::showMainObjectivePanel() {
    killDelayCall(&Hud::showMainObjectivePanel);
    m_bottomBar->showMainObjectivePanel();
}

void Hud::hideMainObjectivePanel() {
    // Drops a retry still waiting, so that repeated calls never leave more than one pending.
    killDelayCall(&Hud::hideMainObjectivePanel);
    // If nothing answers, the limit is taken as not near its end and the panel may still go.
    const auto left = appBroadcast(events::BaseCounter::GET_REMAING_TIME_OR_MOVES);
    if (left.answered() && left.value() <= 1)
        return;
    if (appBroadcast(events::ChapterState::GET_SCRUMBLE_ACTIVE).valueOr(false)) {
        // Calls this same method again, so the remaining time or moves are also checked afresh at
        // each retry.
        delayCall(&Hud::hideMainObjectivePanel, BONUS_GAME_RETRY);
        return;
    }
    m_bottomBar->hideMainObjectivePanel();
}

void Hud::setUpForRemainingMoveCountDown(Callback onReady) {
    if (!m_moveCounter)
        return;
    // The counter goes above the rest of the strip and the HUD above its siblings, so that the
    // flight is drawn over the board. On a timed level the method has already returned and onReady
    // is never called, so a caller must not wait for it there.
    m_topStrip->addChild(m_moveCounter);
    parent()->addChild(this);

    const Point aboveBoard{Constants::CenterX(), BoardGeometry::cellCenter(0, BoardGeometry::TABLE_SIZE + 1).y};
    growCounter(MoveCounter::DRAWN_SIZE).moveTo(aboveBoard).onComplete([this] { addChild(makeCounterBurst()); });
    // Counted from the start of the flight, not its end: with a flight of 0.5 seconds, onReady
    // comes about half a second after the counter lands.
    after(defaultJuggler(), COUNT_DOWN_DELAY, std::move(onReady));
}

void Hud::remainingMovesCountDownComplete() {
    if (!m_moveCounter)
        return;
    growCounter(MoveCounter::originalSize).moveTo(m_moveCounter->originalPosition());
}

// The counter's flight over the board and back, its text growing or shrinking to the size given.
Tween& Hud::growCounter(double fontSize) {
    // Needs a move counter. The starting size is read once, when the tween is made: going from 20
    // to 40, the text is at 30 halfway through. The tween is returned so that callers can add the
    // movement to it.
    return tween(Level::juggler(), m_moveCounter, COUNTER_FLIGHT_TIME)
        .ease(Ease::IN)
        .onProgress([this, from = m_moveCounter->fontSize(), fontSize](double progress) {
            m_moveCounter->setFontSize(from + (fontSize - from) * progress);
        });
}

// Needs a move counter. The burst takes the counter's position at the time of the call, so it is
// made after the flight and not before.
DisplayObject* Hud::makeCounterBurst() {
    return make<FxBurst>(m_moveCounter->position(), "particle_fx_starPopWideMoves", "particle_star_white", 0.3);
}
