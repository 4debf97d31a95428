/*
 * Runs the bonus game from its intro to its exit as a chain of scripts. intro holds the board,
 * shows the banner, the boss and the goal, counts in, and then startPlay opens the board. Either
 * GOAL_COMPLETE or TIME_UP leads to winScene or loseScene, and both begin with endPlay and finish
 * with leave. m_ready is true just between startPlay and endPlay, and matches and time warnings
 * outside that span are dropped.
 */
#include "bonus/bonus.h"

#include "bonus/banners.h"
#include "bonus/bonus_character.h"
#include "bonus/bonus_rules.h"
#include "bonus/goal/bonus_splash_screen.h"
#include "engine/assets/asset_manager.h"
#include "events/bonus.h"
#include "events/chapter_state.h"
#include "events/game.h"
#include "events/gem_manager.h"
#include "events/meter_cues.h"
#include "events/objective_manager.h"
#include "events/score_bar.h"
#include "events/time_bar.h"
#include "events/tutorial_manager.h"
#include "services/content/asset_folders.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/effects/fx_better_luck.h"
#include "ui/effects/fx_moves_out.h"
#include "ui/effects/screen_flashes.h"
#include "ui/stage/curtains.h"
#include "ui/stage/go_animation.h"
#include "ui/text/phrase.h"
#include "ui/text/styles.h"

#include <cmath>
#include <span>

namespace {

constexpr double INTRO_MASK_ALPHA = 0.46;
constexpr double BOARD_RETRY = 0.2;
constexpr int WARNING_PULSES = 6;

constexpr Point BOSS_ON_PEDESTAL{190, 100};
constexpr double SWAY_REACH = 15;
// The update count is divided by this, so a full sway takes 2π × 15, about 94 updates.
constexpr double SWAY_FRAMES_PER_RADIAN = 15;
// How far the pedestal's foot hangs below the stage.
constexpr PerDevice<double> PEDESTAL_SINK{.phone = 40, .tablet = 25};

// From the middle of the stage.
constexpr Point SUCCESS_AT{0, -50};
constexpr Point POINTS_AT{0, 75};

// Those of Oz and Wonderland, which come first.
constexpr auto VICTORY_CUES = std::span(events::METER_CUES).first<12>();

// The steps go on during a pause, unless one waits for something that moves with the level.
Pause wait(double seconds) {
    return {defaultJuggler(), seconds};
}

} // namespace

// The pedestal and the boss are both built with m_bossGroup, so that member must be declared ahead
// of them. The short form of the config's class path picks the boss's maker from the registry.
Bonus::Bonus(std::string chapterId, const BonusConfig& config)
    : m_chapterId(std::move(chapterId)),
      m_pedestal(m_bossGroup->add<Image>(Level::assets().getTexture("characterBonus_book"))),
      m_boss((*BonusCharacter::registry().find(shortClassName(config.characterConfig.classPath)))(
          *m_bossGroup, config.characterConfig)) {
    m_pedestal->setScale(BonusCharacter::deviceScale());
    // The pivot is the pedestal's lower right corner: swayBoss thus sets the height of its foot,
    // and slideBossIn mirrors the group about its right edge.
    m_bossGroup->setPivot(m_pedestal->width(), m_pedestal->height());
    m_bossGroup->addChild(m_boss)->setPosition(BonusCharacter::scaled(BOSS_ON_PEDESTAL));

    // The title is copied into the listener, which outlasts the config reference.
    addAppListener(events::Bonus::GET_BONUS_TITLE, [title = config.title] { return phrase(title); });
    addAppListener(events::Bonus::CHECK_READY, [this] { return m_ready; });
    addAppListener(events::Bonus::BONUS_MATCH, &Bonus::onMatch);
    addAppListener(events::Bonus::PLAY_TIME_WARNING, &Bonus::warn);
    // Wakes countIn when it is waiting for the lesson to end.
    addAppListener(events::TutorialManager::CLEAR_TUTORIAL_STATE, [this] { m_tutorialEnded.emit(); });
}

void Bonus::awake() {
    SpriteComponent::awake();
    // A chapter without bonus music leaves the current track alone.
    if (const char* music = bonus_rules::music(m_chapterId))
        Game::soundManager().playMusic(music);
    Game::soundManager().playSfx(QVRSoundManager::SFX_BONUS_INTRO);
    addAppListener(events::Game::UPDATE, &Bonus::swayBoss);
}

void Bonus::onDestroy() {
    // endPlay hides this mask in the normal course; this covers a bonus that is removed during
    // play.
    appBroadcast(events::ChapterState::HIDE_CHAPTER_MASK, this);
}

void Bonus::showIntro() {
    intro().run(*this);
}

Script Bonus::intro() {
    holdBoard();
    appBroadcast(events::ChapterState::SHOW_FULL_SCREEN_MASK, this, 0, INTRO_MASK_ALPHA);
    if (!Constants::isPhone()) {
        m_curtains = add<Curtains>(Curtains::BLUE);
        m_curtains->show();
    }
    // A player who is being taught the bonus game plays it without a countdown. Asked of the lesson itself, not of the
    // chapter and the save: a lesson that was refused or has gone would leave the game waiting for its end for ever.
    const bool tutorialCase = static_cast<bool>(appBroadcast(events::TutorialManager::IS_BOSS_TUTORIAL));
    co_await wait(1.2);
    co_await untilBoardIsStill();

    auto* banner = add<BonusIntroAnimation>();
    banner->setPosition(Constants::center());
    banner->play();
    // Just longer than the banner's own 2.75 s.
    co_await wait(2.8);

    // Not awaited: the boss slides in while the goal screen plays its intro.
    slideBossIn();
    m_goalScreen = add<BonusSplashScreen>();
    co_await m_goalScreen->playIntro();
    co_await wait(1.2);
    co_await m_goalScreen->showBonusUI();

    co_await countIn(tutorialCase);
    startPlay(!tutorialCase);
}

void Bonus::slideBossIn() {
    const double width = m_pedestal->width();
    m_boss->scaleX = 0.5;
    m_boss->scaleY = 0;
    // Mirrored about the pivot, the pedestal reaches from x to x + width, so x = -width puts it
    // just off the left edge, leaving the lean aside.
    m_bossGroup->scaleX = -1;
    m_bossGroup->skewX = -0.75;
    m_bossGroup->x = -width;
    // Sets the height at once, so the group does not appear at a stale y before the next update.
    swayBoss();
    addChild(m_bossGroup);

    // The whole group as it sets off, mirrored and leaning, with the boss still flat and whatever stands beside him.
    const double restingX =
        Constants::isPhone() ? Constants::CenterX() + 50 - std::floor(m_bossGroup->width() / 2) : -20;
    tween(Level::juggler(), m_bossGroup, 1).xTo(restingX).animate(m_bossGroup->skewX, 0).ease(Ease::OUT);
    // The boss unfolds from 0.6 s to 1.2 s, so he is still bouncing when the group comes to rest
    // at 1 s.
    tween(Level::juggler(), m_boss, 0.6).delay(0.6).scaleTo(1).ease(Ease::OUT_BOUNCE);
}

void Bonus::swayBoss() {
    // Worked out afresh from the update count, so no error builds up. It writes y alone and can
    // run alongside the slide, which moves x.
    const double sway = SWAY_REACH * std::sin(Game::updateCount() / SWAY_FRAMES_PER_RADIAN);
    m_bossGroup->y = Constants::GameHeight() + *PEDESTAL_SINK + sway;
}

Script Bonus::countIn(bool tutorialCase) {
    appBroadcast(events::ChapterState::HIDE_FULL_SCREEN_MASK);
    appBroadcast(events::ChapterState::SHOW_CHAPTER_MASK, this, 0, INTRO_MASK_ALPHA);
    // Asked again, because the lesson may have ended during the intro, and its signal would then
    // not come any more. Such a player sees the GO animation, but startPlay still runs without a
    // clock, since tutorialCase keeps its first answer.
    if (tutorialCase && appBroadcast(events::TutorialManager::IS_BOSS_TUTORIAL)) {
        co_await m_tutorialEnded;
        // Not under a pause menu.
        co_await Pause{Level::juggler(), 0};
        co_return;
    }
    auto* go = add<GoAnimation>();
    Game::soundManager().playSfx(QVRSoundManager::SFX_GO2);
    co_await go->completed;
    go->destroy();
}

void Bonus::startPlay(bool timed) {
    // Both listeners exist only during play. endPlay removes the two together, so time running out
    // during the win scene cannot start the lose scene as well.
    addAppListener(events::BonusSplashScreen::GOAL_COMPLETE, [this] { winScene().run(*this); });
    addAppListener(events::TimeBar::TIME_UP, [this] { loseScene().run(*this); });
    if (timed)
        appBroadcast(events::TimeBar::TIMEBAR_START);
    // Set before the board is enabled, because onMatch ignores matches until then.
    m_ready = true;
    // Undoes holdBoard, which lets the bonus itself take touches.
    touchable = false;
    appBroadcast(events::GemManager::ENABLE_TABLE);
}

void Bonus::onMatch() {
    // Gems may still fall and match after the end of play; those matches neither hit the boss nor
    // fill a socket.
    if (!m_ready)
        return;
    appBroadcast(events::BonusCharacter::SET_STATE, BonusCharacter::HIT);
    m_goalScreen->fillSocket();
}

void Bonus::warn() {
    if (!m_ready)
        return;
    m_warningPulse = make<FxPulseMask>(WARNING_PULSES);
    // Index 1 lies just above the lowest child, so the pulse stays beneath the rest.
    addChildAt(m_warningPulse, 1);
}

void Bonus::endPlay() {
    m_ready = false;
    removeAppListener(events::BonusSplashScreen::GOAL_COMPLETE);
    removeAppListener(events::TimeBar::TIME_UP);
    holdBoard();
    appBroadcast(events::ChapterState::HIDE_CHAPTER_MASK, this);
    appBroadcast(events::ChapterState::SHOW_FULL_SCREEN_MASK, this, 0);
    Game::soundManager().playMusic(QVRSoundManager::MUSIC_SCRUMBLE_TENSION);
}

Script Bonus::winScene() {
    endPlay();
    // The boss's end comes in behind the banner, two seconds before it shows.
    Level::assets().loadHeldBack(asset_folders::held_back::BONUS_WIN);
    m_warningPulse.destroy();
    auto* success = add<BonusSuccessAnimation>();
    success->setPosition(Constants::center() + SUCCESS_AT);
    success->play();
    // Runs beside this scene. Its 0.3 + 1 + 0.2 + 3 s and the 2 + 2.5 s here both come to 4.5 s,
    // so without a pause the points and the caption leave together.
    tally().run(*this);
    co_await wait(2);

    holdBoard();
    // leave reads this to decide whether to send the victory cues, so it must be set before then.
    win = true;
    Game::soundManager().playMusic(QVRSoundManager::MUSIC_SCRUMBLE_WIN);
    appBroadcast(events::ObjectiveManager::WIN_BONUS_GAME);
    appBroadcast(events::BonusCharacter::SET_STATE, BonusCharacter::WIN);
    // This gives the actual score; the number that tally counts up is only for show.
    appBroadcast(events::ScoreBar::ADD_SCORE, bonus_rules::reward());
    co_await wait(2.5);

    success->end();
    co_await leave();
}

void Bonus::setPointCount(int points) {
    // The count is stored even when no text is there to show it.
    m_pointCount = points;
    if (m_points)
        m_points->setText(std::to_string(points));
}

Script Bonus::tally() {
    Juggler& clock = Level::juggler();
    auto* points = m_points = add<TextField>(1000, 100, "", Styles::lightDarkGrey)->centeredAt(0, 0);
    points->setPosition(Constants::center() + POINTS_AT);
    co_await wait(0.3);
    holdBoard();
    co_await tween(clock, points, 1).onProgress([this](double share) {
        // The cast drops the fraction: with a reward of 1000, a share of 0.4567 shows 456.
        setPointCount(static_cast<int>(share * bonus_rules::reward()));
    });
    holdBoard();
    // Shows the exact reward, whatever share the tween reported last.
    setPointCount(bonus_rules::reward());
    points->setScale(1.6);
    co_await tween(clock, points, 0.2).scaleTo(1).ease(Ease::OUT);
    co_await wait(3);
    holdBoard();
    // Not awaited: the script ends here while the points slide off the bottom.
    tween(clock, points, 0.3).yTo(Constants::GameHeight() + 100).ease(Ease::OUT);
}

Script Bonus::loseScene() {
    endPlay();
    // As the win's, behind the time-up and the consolation.
    Level::assets().loadHeldBack(asset_folders::held_back::BONUS_LOSE);
    add<FxMovesOut>("timesUp");
    co_await wait(1);

    holdBoard();
    const Handle<FxBetterLuck> consolation = add<FxBetterLuck>();
    consolation->play();
    co_await wait(1);

    holdBoard();
    Game::soundManager().playMusic(QVRSoundManager::MUSIC_SCRUMBLE_LOSE);
    appBroadcast(events::BonusCharacter::SET_STATE, BonusCharacter::LOSE);
    co_await wait(2.5);

    consolation->end();
    co_await leave();
}

Script Bonus::leave() {
    // Gems set falling by the last match have to settle before the level takes over again.
    co_await untilBoardIsStill();
    touchable = false;
    appBroadcast(events::ChapterState::HIDE_FULL_SCREEN_MASK);
    appBroadcast(events::ChapterState::PLAY_LEVEL_MUSIC);
    appBroadcast(events::GemManager::RESET_HINT_TIME);
    if (win)
        for (const events::MeterCue& cue : VICTORY_CUES)
            cue.send();
    // Curtains are made only off the phone, so on a phone the handle is empty.
    if (m_curtains)
        m_curtains->hide();

    // The delay of 0.4 s outlasts the 0.3 s exits of the success caption and the points, so the
    // fade starts once they are gone.
    co_await tween(Level::juggler(), this, 0.2).delay(0.4).fadeTo(0);
    appBroadcast(events::ChapterState::DEACTIVATE_SCRUMBLE);
}

// Repeated at each step of a scene, because the end of a pause or of a blast enables the board again.
void Bonus::holdBoard() {
    // Two barriers: the bonus takes touches itself, and the board is told to ignore them.
    touchable = true;
    appBroadcast(events::GemManager::DISABLE_TABLE);
}

// Returns at once if nothing moves; otherwise it asks again every 0.2 s.
Script Bonus::untilBoardIsStill() {
    while (appBroadcast(events::GemManager::IS_TABLE_MOVING))
        co_await wait(BOARD_RETRY);
}
