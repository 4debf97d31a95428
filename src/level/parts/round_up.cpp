/*
 * Takes a level from its last move to the finished game. A reached limit or a completed main
 * objective leads to waitUntilDue, which polls until the outcome is decided and then emits due;
 * run carries on from there. It leads through a celebration, the last hurrah or bonus shots to
 * triggerGameFinish, which declares the end. m_phase guards every step, and the comparisons rely
 * on the order in which the phases are declared. The waits run on the level's juggler, so a pause
 * holds them.
 */
#include "level/parts/round_up.h"

#include "board/gem_manager.h"
#include "board/objective_manager.h"
#include "core/animation/tween_stack.h"
#include "events/border.h"
#include "events/chapter_state.h"
#include "events/counters.h"
#include "events/gem_manager.h"
#include "events/objective_bar.h"
#include "hud/bottom/bottom_hud_bar.h"
#include "hud/hud.h"
#include "hud/objective/summary_objective.h"
#include "hud/top/move_counter.h"
#include "level/parts/bonus_shots.h"
#include "level/parts/level_masks.h"
#include "services/game.h"
#include "services/level.h"
#include "services/sound/qvr_sound_manager.h"
#include "ui/effects/fx_moves_out.h"

using namespace events::ChapterState;

namespace {

constexpr double BANNER_TIME = 1;
constexpr double EARLY_DELAY = 0.5;
constexpr double POLL_INTERVAL = 0.1;
constexpr double MASK_DELAY = 0.3;
constexpr double FINISH_DELAY = 0.5;
constexpr double SHOTS_RETRY = 0.5;

// The bar is celebrated this far below the middle of the stage.
constexpr double CELEBRATION_DROP = 50;

bool walkerIsStopped() {
    // Nobody waits for a walker that is not there, nor for several: a herd's animals each answer.
    const Answer<bool> stopped = appBroadcast(events::BorderCharacter::IS_STOPPED);
    return !stopped.answered() || static_cast<bool>(stopped);
}

} // namespace

RoundUp::RoundUp(GemManager& board, const ObjectiveManager& objectives, Hud& hud, LevelMasks& masks)
    : m_board(board), m_objectives(objectives), m_hud(hud), m_masks(masks) {
    addAppListener(ROUND_UP, &RoundUp::onRoundUp);
    // True already while a chapter plays its closing scene, or a resume would hand the board back for that long.
    addAppListener(ROUND_COMPLETE, [this] { return m_phase >= Phase::DUE; });
    addAppListener(TRIGGER_GAME_FINISH, &RoundUp::triggerGameFinish);
    addAppListener(SET_GAME_FINISHED, [this] { m_phase = Phase::FINISHED; });
    addAppListener(IS_GAME_FINISHED, [this] { return m_phase == Phase::FINISHED; });
}

void RoundUp::watch(SummaryObjective* mainObjectiveBar) {
    m_mainObjectiveBar = mainObjectiveBar;
    // A level against the clock is not connected, so completing its objective does not cut play
    // short. The bar is null on a level without a main objective.
    if (m_mainObjectiveBar && Level::isMoveBased())
        m_mainObjectiveBar->completed.connect(this, [this] { onMainObjectiveComplete(); });
}

void RoundUp::playStarted() {
    // LIMIT_REACHED and OBJECTIVE_REACHED are left as they are, so a round-up that is still
    // waiting to become due goes on.
    if (m_phase >= Phase::DUE)
        m_phase = Phase::PLAYING;
}

void RoundUp::checkLimit() {
    // If no counter answers, one is assumed to be left, so the absence of a counter does not end
    // play.
    if (m_phase >= Phase::RUNNING || appBroadcast(events::BaseCounter::GET_REMAING_TIME_OR_MOVES).valueOr(1) > 0)
        return;
    appBroadcast(events::GemManager::DISABLE_TABLE);
    onRoundUp();
}

void RoundUp::onRoundUp() {
    // The first limit shows the banner. Later reports, or one that comes after the objective was
    // reached, change nothing.
    if (m_phase != Phase::PLAYING)
        return;
    m_phase = Phase::LIMIT_REACHED;
    appBroadcast(PUSH_OVER, make<FxMovesOut>(Level::isMoveBased() ? "outOfMovesOnRealTime" : "timesUp"));
    replaceDelayCall(Level::juggler(), &RoundUp::waitUntilDue, BANNER_TIME);
}

void RoundUp::onMainObjectiveComplete() {
    // LIMIT_REACHED ranks lower, so the last move can still win while it plays out. The wait then
    // starts anew with the short delay in place of the banner's.
    if (m_phase >= Phase::OBJECTIVE_REACHED)
        return;
    m_phase = Phase::OBJECTIVE_REACHED;
    appBroadcast(events::GemManager::DISABLE_TABLE);
    replaceDelayCall(Level::juggler(), &RoundUp::waitUntilDue, EARLY_DELAY);
}

void RoundUp::waitUntilDue() {
    // Until the level is won, whatever is still moving may yet win it.
    const bool decided =
        m_phase == Phase::OBJECTIVE_REACHED ||
        (m_board.isSettled() && appBroadcast(events::ObjectiveBar::BAR_FILL_COMPLETE) && walkerIsStopped());
    // A running scrumble holds back even a level already won. The check is repeated every 0.1
    // seconds until both conditions allow the end.
    if (!decided || appBroadcast(GET_SCRUMBLE_ACTIVE)) {
        replaceDelayCall(Level::juggler(), &RoundUp::waitUntilDue, POLL_INTERVAL);
        return;
    }
    m_phase = Phase::DUE;
    appBroadcast(events::GemManager::DISABLE_TABLE);
    due.emit();
}

void RoundUp::run() {
    // The phase moves on before anything else happens, so a second call has no effect.
    if (m_phase >= Phase::RUNNING)
        return;
    m_phase = Phase::RUNNING;
    m_masks.hideFullScreenMask();
    m_board.unselectGem();

    const bool won = m_objectives.checkMainObjectiveComplete();
    // With moves as the limit, a win celebrates even at 0 moves left, while a loss at 0 goes on to
    // the finish check after half a second. Against the clock, a win gets the last hurrah without
    // the celebration, and a loss goes to the finish check at once.
    if (Level::isMoveBased() && (won || movesLeft() > 0)) {
        celebrate();
        return;
    }

    Juggler& clock = Level::juggler();
    after(clock, MASK_DELAY, [this] { m_masks.showChapterMask(); });
    if (won)
        after(clock, FINISH_DELAY, [this] { m_board.playLastHurrah(); });
    else if (Level::isMoveBased())
        replaceDelayCall(clock, &RoundUp::triggerGameFinish, FINISH_DELAY);
    else
        triggerGameFinish();
}

void RoundUp::celebrate() {
    m_masks.showFullScreenMask(nullptr, 0);
    Game::soundManager().playMusic(QVRSoundManager::MUSIC_FINAL_MOVES);
    Game::soundManager().playSfx(QVRSoundManager::SFX_MAIN_OBJECTIVE_COMPLETE);

    // It may still be sliding into its place.
    Level::juggler().removeTweens(m_mainObjectiveBar);
    // Brought to the front of its holder so that its siblings do not cover it while it is
    // enlarged. Among five children it moves to index 4.
    if (DisplayObjectContainer* holder = m_mainObjectiveBar->parent())
        holder->setChildIndex(m_mainObjectiveBar, holder->numChildren() - 1);
    const Point home = m_hud.bottomHudBar().mainObjectivePlace();
    const Point homeScale = BottomHudBar::mainObjectiveScale();

    auto* steps = make<TweenStack>(Level::juggler());
    steps->append(m_mainObjectiveBar, 0.3).yTo(CELEBRATION_DROP - Constants::CenterY()).scaleTo(1).ease(Ease::OUT);
    steps->append(m_mainObjectiveBar, 1.4).scaleTo(0.9).ease(Ease::OUT);
    steps->append(m_mainObjectiveBar, 0.3).moveTo(home).scaleTo(homeScale.x, homeScale.y).ease(Ease::OUT);
    steps->onComplete = [this] { beginRemainMoveCountDown(); };
    steps->animate();
}

void RoundUp::beginRemainMoveCountDown() {
    m_masks.hideFullScreenMask();
    m_masks.showChapterMask();
    m_board.playLastHurrah();
}

// Can be called again and again as the board comes to rest. Each call first drops its own pending
// retry, so an event and a poll do not both go through. Before run, after the finish, or while
// m_shots is set, it does nothing more.
void RoundUp::triggerGameFinish() {
    killDelayCallCustomJuggler(Level::juggler(), &RoundUp::triggerGameFinish);
    if (m_phase != Phase::RUNNING || m_shots)
        return;
    if (!m_board.allGemsReady()) {
        delayCallCustomJuggler(Level::juggler(), &RoundUp::triggerGameFinish, POLL_INTERVAL);
        return;
    }
    appBroadcast(events::GemManager::DISABLE_TABLE);

    // Moves left decide in a level limited by moves, the main objective in one against the clock.
    // So with 0 moves left, powerups still on the table are not fired.
    const bool firesSpecials = Level::isMoveBased() ? movesLeft() > 0 : m_objectives.checkMainObjectiveComplete();
    if (firesSpecials && m_board.tableContainsPowerups()) {
        m_board.playLastHurrah();
    } else if (movesLeft() > 0) {
        // Reached once no powerups remain to fire. Levels without a move counter report 0 moves
        // and skip the shots.
        playBonusMoveEffect();
    } else {
        m_masks.hideFullScreenMask();
        m_hud.remainingMovesCountDownComplete();
        // The listener set up in the constructor answers this by moving the phase to FINISHED, so
        // this class and others learn of the end by the same event.
        appBroadcast(SET_GAME_FINISHED);
    }
}

void RoundUp::playBonusMoveEffect() {
    // The shots wait for a table at rest. m_shots is still empty meanwhile, so triggerGameFinish
    // may come here again; replacing the delayed call keeps a single retry pending.
    if (m_board.isTableMoving()) {
        replaceDelayCall(Level::juggler(), &RoundUp::playBonusMoveEffect, SHOTS_RETRY);
        return;
    }
    m_masks.hideFullScreenMask();
    if (!m_shots)
        m_shots = make<BonusShots>(m_board, m_hud);
}

int RoundUp::movesLeft() const {
    const MoveCounter* counter = m_hud.moveCounter();
    return counter ? counter->moves() : 0;
}
