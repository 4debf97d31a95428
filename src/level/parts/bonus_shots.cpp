/*
 * Turns a winner's remaining moves into shots at random gems. The constructor only has the HUD
 * prepare the countdown; shoot then picks the targets and starts the effect, whose events lower
 * the counter, change the gems and finally call finish.
 */
#include "level/parts/bonus_shots.h"

#include "board/effects/fx_hyper_match.h"
#include "board/gem.h"
#include "board/gem_manager.h"
#include "engine/random.h"
#include "events/chapter_state.h"
#include "events/gem_manager.h"
#include "events/score_bar.h"
#include "hud/hud.h"
#include "hud/top/move_counter.h"
#include "models/config/qvr_config.h"
#include "services/game.h"
#include "services/level.h"

namespace {

constexpr double SHOT_INTERVAL = 0.2;
constexpr double SHAKE_DELAY = 0.6;
// The shots leave from the counter's number, left of its centre.
constexpr Point MUZZLE{-75, 0};

} // namespace

BonusShots::BonusShots(GemManager& board, Hud& hud) : m_board(board), m_hud(hud), m_counter(*hud.moveCounter()) {
    // The HUD calls back later, and whileAlive keeps that call from reaching an object that has
    // been destroyed.
    m_hud.setUpForRemainingMoveCountDown(whileAlive(*this, [this] { shoot(); }));
}

void BonusShots::shoot() {
    appBroadcast(events::ChapterState::PUSH_OVER, m_hud.makeCounterBurst());
    appBroadcast(events::GemManager::DISABLE_TABLE);
    m_hud.touchable = false;
    m_board.container()->touchable = false;

    const std::vector<Gem*> targets = m_board.pickRandomGems(m_counter.moves());
    const int count = static_cast<int>(targets.size());
    // The board may yield fewer gems than asked for. With 12 moves and 9 gems the counter drops to
    // 9, so that it reaches 0 with the last shot.
    m_counter.setMoves(count);
    if (targets.empty()) {
        finish();
        return;
    }

    m_board.setTableBusy(true);
    // The shaking lasts as long as the shots: 5 of them at 0.2 make 1.
    after(Level::juggler(), SHAKE_DELAY, [this, count] { m_board.startShakeTable(SHOT_INTERVAL * count); });

    m_bonusMoveEffect = keep(make<FxHyperMatch>());
    m_hud.addChildAt(m_bonusMoveEffect, 0);
    addAppListener(events::FxHyperMatch::HYPER_EFFECT_SHOOT, &BonusShots::onShotLanded);
    addAppListener(events::FxHyperMatch::HYPER_EFFECT_PROGRESS, &BonusShots::onGemReached);
    addAppListener(events::FxHyperMatch::HYPER_EFFECT_COMPLETE, &BonusShots::finish);
    m_bonusMoveEffect->animate(m_counter.position() + MUZZLE, targets, SHOT_INTERVAL);
}

void BonusShots::onShotLanded() {
    // Shots are 0.2 apart but the tween takes 0.5, so the previous one is ended before the number
    // shrinks again.
    m_shootTween.destroy();
    m_counter.setScale(0.75);
    m_shootTween = tween(Level::juggler(), &m_counter, 0.5).scaleTo(1);
    m_counter.setMoves(m_counter.moves() - 1);
}

void BonusShots::onGemReached(Gem* gem, bool becomesSpecial) {
    if (becomesSpecial) {
        gem->directPowerup(randomReal() > 0.5 ? Special::LINE_CRASHER : Special::BOMB);
        return;
    }
    // If no score bar answers, the points count once.
    const int multiplier = appBroadcast(events::ScoreBar::GET_MULTIPLIER).valueOr(1);
    gem->raiseMatchType(Gem::MATCH_BOMB);
    gem->score += Game::config().scoring.getScore("bombXlinecrash") * multiplier;
    gem->setPlayMatchParticles(true);
    gem->playPowerupSound(Special::BOMB);
    // A shot pays twice: here, and with the explosion.
    gem->checkScore();
    gem->explode();
}

// Also reached straight from shoot when there is no target, before the table was set busy.
void BonusShots::finish() {
    m_board.setTableBusy(false);
    destroy();
    m_board.callLastHurrah();
}
