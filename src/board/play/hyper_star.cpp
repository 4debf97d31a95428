#include "board/play/hyper_star.h"

#include "board/effects/fx_hyper_match.h"
#include "board/play/blasts.h"
#include "board/play/board.h"
#include "board/play/destroy_list.h"
#include "board/play/end_of_play.h"
#include "engine/random.h"
#include "events/counters.h"
#include "events/fx_hyper_match.h"
#include "events/objective_manager.h"
#include "events/time_bar.h"
#include "services/level.h"

#include <algorithm>

namespace {

constexpr int BOMBS_GIVEN = 5;
constexpr int BOMB_REDRAWS = 31;
constexpr double POLL_TIME = 0.1;

// Where a shot lands: a special shrinks back, any other gem is hidden until it explodes with the rest.
void handleExplodingSingleGem(Gem& gem) {
    gem.showHyperHit();
}

} // namespace

void HyperStar::processHyperStar(Gem& one, Gem& other) {
    m_running = true;
    m_board.disableTable();
    take(one);
    take(other);

    const bool oneIsStar = one.powerup() == Special::HYPER_STAR;
    const Gem& partner = oneIsStar ? other : one;
    m_origin = (oneIsStar ? one : other).position();
    m_sequencesLeft = partner.powerup() == Special::HYPER_STAR ? 2 : 1;
    stopClock(partner.powerup());
    // The partner's kind is the one runs compare, so a die takes every die, of one pip or three.
    switch (partner.powerup()) {
    case Special::NONE:
        return killAllGemByCheckType(partner.checkType());
    case Special::HYPER_STAR:
        return killEverything();
    case Special::BOMB:
        return givePowerupRandomGems();
    default:
        return givePowerupToAllGemTypes(partner.checkType(), partner.powerup());
    }
}

// Taking a kind stops the hourglass even in the bonus game, where the bonus game's own clock stops as well.
void HyperStar::stopClock(Special partner) {
    if (partner != Special::NONE && partner != Special::HYPER_STAR)
        return m_board.stopClock();
    appBroadcast(events::HourGlass::STOP_CLOCK);
    if (inBonusGame())
        appBroadcast(events::TimeBar::TIMEBAR_STOP);
}

// A special fires the moment it is taken.
void HyperStar::take(Gem& gem) {
    if (gem.explodeStart() || std::ranges::count(m_gemsToDestroyHyper, &gem) > 0 || m_board.destroyList->isListed(gem))
        return;
    m_gemsToDestroyHyper.push_back(&gem);
    m_board.blasts->fire(gem);
}

void HyperStar::strike(Gem& gem) {
    gem.score += scoreFor("hyper");
    m_board.destroyList->explodeAdjacentRocks(gem.cell());
}

void HyperStar::killAllGemByCheckType(GemKind kind) {
    std::vector<Gem*> targets;
    for (Gem* gem : m_board.table) {
        if (gem->checkType() != kind || m_board.destroyList->isListed(*gem) || gem->explodeStart())
            continue;
        take(*gem);
        gem->markNotReady();
        strike(*gem);
        targets.push_back(gem);
    }
    playHyperGemMatch(targets, handleExplodingSingleGem);
}

// Other stars are shot at too, but stay.
void HyperStar::killEverything() {
    for (const std::vector<Cell>& snake : {upperSnake(), lowerSnake()}) {
        std::vector<Gem*> targets;
        for (Cell cell : snake) {
            Gem& gem = m_board.at(cell);
            // A gem that has gone leaves nothing to shoot at.
            if (GemIds::isObstacle(gem.type()) || gem.hasExploded())
                continue;
            strike(gem);
            if (gem.type() != GemIds::HYPERSTAR)
                take(gem);
            targets.push_back(&gem);
        }
        playHyperGemMatch(targets, handleExplodingSingleGem);
    }
}

void HyperStar::givePowerupToAllGemTypes(GemKind kind, Special special) {
    std::vector<Gem*> targets;
    // A gem that has gone leaves nothing to shoot at.
    for (Gem* gem : m_board.table)
        if (gem->checkType() == kind && !gem->hasExploded())
            targets.push_back(gem);

    const auto fireAll = [this, targets] {
        for (auto gem = targets.rbegin(); gem != targets.rend(); ++gem) {
            m_board.blasts->fire(**gem);
            m_board.destroyList->addGemsToDestroy(**gem);
        }
        m_board.destroyList->handleExplodingGems();
    };
    playHyperGemMatch(
        targets, [special](Gem& gem) { gem.directPowerup(special); }, fireAll);
}

// The new bombs stay on the board for the player.
void HyperStar::givePowerupRandomGems() {
    playHyperGemMatch(pickBombTargets(), [](Gem& gem) { gem.directPowerup(Special::BOMB); });
}

// Drawn cell by cell, so a gem may be picked twice. The redraws of all picks share one budget; when it runs out the
// last gem drawn is taken if it can hold a bomb at all, and the budget starts again.
std::vector<Gem*> HyperStar::pickBombTargets() const {
    const auto draw = [this] { return &m_board.at({randomInt(0, LAST_INDEX), randomInt(0, LAST_INDEX)}); };
    // Neither an obstacle nor a gem that this blast takes anyway keeps a bomb.
    const auto canHold = [this](const Gem& gem) {
        return !GemIds::isObstacle(gem.type()) && !m_board.destroyList->isListed(gem);
    };
    const auto wanted = [&](const Gem& gem) {
        return canHold(gem) && gem.powerup() == Special::NONE && gem.type() != GemIds::POWERUP_BOMB &&
               !gem.explodeStart();
    };
    std::vector<Gem*> picks;
    int redrawsLeft = BOMB_REDRAWS;
    for (int pick = 0; pick < BOMBS_GIVEN; ++pick) {
        Gem* gem = draw();
        while (!wanted(*gem) && redrawsLeft > 0) {
            --redrawsLeft;
            gem = draw();
        }
        if (redrawsLeft == 0)
            redrawsLeft = BOMB_REDRAWS;
        if (canHold(*gem))
            picks.push_back(gem);
    }
    return picks;
}

void HyperStar::playHyperGemMatch(const std::vector<Gem*>& targets, const std::function<void(Gem&)>& onHit,
                                  Callback onComplete) {
    addAppListener(events::FxHyperMatch::HYPER_EFFECT_PROGRESS, [onHit](Gem* gem) { onHit(*gem); });
    auto* shots = make<FxHyperMatch>();
    // Of two volleys, the first goes when it is done and the last when the blast ends.
    m_hypeEffect = shots;
    shots->onComplete = whileAlive(*this, [this, shots, onComplete] {
        if (onComplete)
            onComplete();
        if (shots != m_hypeEffect.get())
            shots->destroy();
        hyperMatchComplete();
    });
    pushOver(shots);
    shots->animate(m_origin, targets);
}

void HyperStar::hyperMatchComplete() {
    if (--m_sequencesLeft > 0)
        return;
    removeAppListener(events::FxHyperMatch::HYPER_EFFECT_PROGRESS);
    appBroadcast(events::ObjectiveManager::HYPERSTAR);
    m_hypeEffect.destroy();
    replaceDelayCall(Level::juggler(), &HyperStar::enableTableAfterHyperStar, POLL_TIME);
}

void HyperStar::enableTableAfterHyperStar() {
    handleExplodingGemsHyper();
    m_board.destroyList->handleExplodingGems();
    if (!m_board.allExplodeGemProcessed())
        return replaceDelayCall(Level::juggler(), &HyperStar::enableTableAfterHyperStar, POLL_TIME);

    m_running = false;
    m_board.m_tableBusy = false;
    m_board.handBack();
    m_board.end->hyperStarEnded();
}

void HyperStar::handleExplodingGemsHyper() {
    for (Gem* gem : std::exchange(m_gemsToDestroyHyper, {}))
        m_board.destroyList->explodeGem(*gem);
}
