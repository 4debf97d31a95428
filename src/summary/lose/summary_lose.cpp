/*
 * Plays the lose scene from the bad news to the choice of what to do next. One script announces
 * what ran out, shows and opens the matching counter, and then hands over to loseLife, which
 * clears the stage and adds the lost life scene. From there on signals and button presses drive
 * it: retry opens the level's popup and the ribbon returns to the chapter. The objective bar is
 * borrowed, and it must have been handed over before the title starts to shake, since the same
 * tween moves both.
 */
#include "summary/lose/summary_lose.h"

#include "book/popup/chapter_popups.h"
#include "engine/random.h"
#include "engine/text/text_field.h"
#include "events/chapter_state.h"
#include "events/game.h"
#include "hud/objective/summary_objective.h"
#include "models/level/level_definitions.h"
#include "services/game.h"
#include "services/level.h"
#include "services/save/save_manager.h"
#include "services/sound/qvr_sound_manager.h"
#include "summary/lose/spent_counters.h"
#include "summary/lost_life.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"
#include "ui/widgets/ribbon_button.h"

#include <cmath>

namespace {

// From the middle of the stage, where the title's line has its middle.
constexpr Point TITLE_AT{0, -113};
constexpr Point BAR_AT{0, 10};
constexpr double COUNTER_Y = -20;
constexpr double TOP_POINT = -280;
// From its bottom edge.
constexpr double BAR_RISE = 45;
constexpr double RIBBON_RISE = 85;
// The lives text rests near the top, drawn over the heart, which shows whole again under the new count.
constexpr LostLifeScene::Entrance LIVES_TEXT{.titleY = 30,
                                             .titleFall = 0,
                                             .heartStaysBroken = false,
                                             .titleByTopEdge = true,
                                             .livesY = 5,
                                             .onLevelClock = true,
                                             .followsLives = false,
                                             .titleOverHeart = true};
// Of the main objective's bar as it arrives, above the bottom of the stage.
constexpr double BAR_ARRIVAL_RISE = 15;

constexpr PerDevice<double> BAR_SCALE{.phone = 0.8, .tablet = 1};
constexpr double SHAKE_REACH = 10;
// The button grows with its label but never shrinks below this: 11 letters need 385 and get 400,
// while 12 get 420.
constexpr int RETRY_WIDTH = 400;
constexpr int RETRY_LETTER_WIDTH = 35;

Point jitter(double reach) {
    return {randomReal(-reach, reach), randomReal(-reach, reach)};
}

} // namespace

SummaryLose::SummaryLose() : m_level(RunningLevel::ask()) {}

void SummaryLose::setMainObjectiveBarReference(SummaryObjective& mainObjectiveBar) {
    // The scene sits at the middle of the stage, so CenterY() is the bottom edge in its
    // coordinates. A bar 121 high is placed 60 + 15 = 75 above it.
    m_bar = addChild(&mainObjectiveBar);
    // At the scale that the bottom bar gave it, until it settles.
    m_bar->setPosition(0, Constants::CenterY() - (std::floor(m_bar->height() / 2) + BAR_ARRIVAL_RISE));
    delayCall(&SummaryLose::playMusic, 1);
}

void SummaryLose::awake() {
    SpriteComponent::awake();
    touchable = true;
    setPosition(Constants::center());
    play().run(*this);
}

void SummaryLose::playMusic() {
    Game::soundManager().playMusic(QVRSoundManager::MUSIC_EXTRA_LIFE);
}

Script SummaryLose::play() {
    Juggler& clock = Level::juggler();
    const std::string missed = upperPhrase(Level::isMoveBased() ? "outOfMoves" : "outOfTime");
    const TextFieldStyle& style = Styles::blueGreenLose;
    auto* title = add<TextField>(Constants::GameWidth(), style.size, missed, style)->autoSized(AutoSize::VERTICAL);
    // The pivot is half a line down, not half the field, so a phrase that wraps grows downwards
    // and its first line stays in place.
    title->setPivot(Constants::GameWidth() / 2, style.size / 2);
    title->setPosition(TITLE_AT);
    co_await announce(title);

    ILoseScreenAnimationObject* counter = addCounter();
    // The waits go on during a pause, and what they start then waits for the level's clock.
    co_await Pause{defaultJuggler(), 1.4};
    // The 1.4 s are counted from the start of the entrance, which takes 0.45 s for the moves and
    // 0.75 s for the hourglass, so unpaused it has finished by now.
    counter->open();
    co_await Pause{defaultJuggler(), 0.8};
    tween(clock, title, 0.5).xTo(Constants::GameWidth());
    // The hourglass needs 0.9 s to open and is given 0.8 s, so its last wobble runs on into this
    // fade.
    co_await tween(clock, counter, 0.4).fadeTo(0);
    loseLife(counter);
}

Script SummaryLose::announce(DisplayObject* title) {
    Juggler& clock = Level::juggler();
    title->setScale(0.2);
    title->alpha = 0;
    co_await tween(clock, title, 0.2).scaleTo(1).fadeTo(1);
    // The reach shrinks from 10 to 0, with 5 at half progress, so both end exactly on their places
    // without a correcting step.
    co_await tween(clock, title, 0.5).onProgress([this, title](double progress) {
        title->setPosition(TITLE_AT + jitter(SHAKE_REACH * (1 - progress)));
        m_bar->setPosition(BAR_AT + jitter(SHAKE_REACH * (1 - progress)));
    });
    // Title and bar share the same delay and duration, so awaiting the bar alone is enough.
    tween(clock, title, 0.4).delay(0.3).yTo(TOP_POINT).ease(Ease::OUT);
    co_await tween(clock, m_bar, 0.4)
        .delay(0.3)
        .yTo(Constants::CenterY() - BAR_RISE)
        .scaleTo(*BAR_SCALE)
        .ease(Ease::OUT);
}

ILoseScreenAnimationObject* SummaryLose::addCounter() {
    ILoseScreenAnimationObject* counter = nullptr;
    if (Level::isMoveBased())
        counter = make<MovesAnimations>();
    else
        counter = make<HourGlassAnimation>();
    // The hourglass keeps this height, while the move counter sets its own POSITION as its
    // entrance begins.
    counter->y = COUNTER_Y;
    addChild(counter)->start();
    return counter;
}

void SummaryLose::loseLife(ILoseScreenAnimationObject* counter) {
    Juggler& clock = Level::juggler();
    // Presses are ignored while things fall and the lives are counted, until the lost life scene
    // signals that it has rearranged itself.
    touchable = false;
    const double fall = Constants::GameHeight();
    // A fall of the full stage height takes the bar out of view from wherever it stands. It ends
    // at 0.75 s, as does the counter's, which starts later but is shorter. The bar is only
    // detached, whereas the counter was made here and is destroyed.
    tween(clock, m_bar, 0.7).delay(0.05).yTo(m_bar->y + fall).ease(Ease::IN).onComplete([this] {
        // The level's to keep.
        m_bar->removeFromParent();
        m_bar = nullptr;
    });
    tween(clock, counter, 0.6).delay(0.15).yTo(counter->y + fall).ease(Ease::IN).onComplete([counter] {
        counter->destroy();
    });

    const std::string label = phrase("retry");
    m_lostLife = add<LostLifeScene>(
        LIVES_TEXT, LostLifeScene::Offer{.label = label,
                                         .width = std::max(RETRY_WIDTH, RETRY_LETTER_WIDTH * utf8::length(label)),
                                         .fontSize = 52,
                                         .onPress = [this] { retry(); }});
    m_lostLife->rearranged.connect(this, [this] { touchable = true; });
    m_lostLife->offered.connect(this, [this] { addRibbon(); });
}

void SummaryLose::addRibbon() {
    auto* ribbon = make<RibbonButton>(upperPhrase("mainMenu"), [this] { returnToChapter(m_level.chapter); });
    ribbon->y = Constants::CenterY() - RIBBON_RISE;
    ribbon->scaleY = 0;
    // Index 0 puts the ribbon behind everything else in the scene.
    addChildAt(ribbon, 0);
    tween(Level::juggler(), ribbon, 1).scaleTo(1).ease(Ease::OUT_ELASTIC);
}

void SummaryLose::retry() {
    // Without a life the popup stays shut and this scene remains, so the button can be pressed
    // again once there is one.
    if (Game::saveManager().life() <= 0) {
        m_lostLife->showNextChange();
        appBroadcast(events::Game::OUT_OF_LIFE);
        return;
    }

    // Closing a popup only moves it out, so an earlier one is removed before a new one is made.
    m_levelStart.destroy();
    m_levelStart = add<ChapterPopups>(m_level.chapter.id(), m_level.number, false);
    // Cancels this scene's own offset, so that the popup works in stage coordinates: with a centre
    // of 500, 300 it sits at -500, -300, the stage's corner. The centre passed to transitionIn is
    // then the real one.
    m_levelStart->setPosition(Point{} - Constants::center());
    m_levelStart->onCloseCallback = [this] { m_levelStart->transitionOut(); };
    m_levelStart->transitionIn(Constants::center());
}
