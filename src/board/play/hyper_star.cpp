#include "board/play/hyper_star.h"

#include "board/effects/fx_hyper_match.h"
#include "board/play/blasts.h"
#include "board/play/board.h"
#include "board/play/destroy_list.h"
#include "board/play/end_of_play.h"
#include "events/fx_hyper_match.h"
#include "events/objective_manager.h"
#include "services/level.h"

#include <algorithm>

namespace {

constexpr int BOMBS_GIVEN = 5;
constexpr double POLL_TIME = 0.1;

} // namespace

void HyperStar::fire(Gem& one, Gem& other) {
    m_running = true;
    m_board.disableTable();
    m_board.stopClock();
    take(one);
    take(other);

    const bool oneIsStar = one.powerup() == Special::HYPER_STAR;
    const Gem& partner = oneIsStar ? other : one;
    m_origin = (oneIsStar ? one : other).position();
    m_sequencesLeft = partner.powerup() == Special::HYPER_STAR ? 2 : 1;
    switch (partner.powerup()) {
    case Special::NONE:
        return killAllOfKind(partner.checkType());
    case Special::HYPER_STAR:
        return killEverything();
    case Special::BOMB:
        return giveBombs();
    default:
        return givePowerupToKind(partner.checkType(), partner.powerup());
    }
}

// A special fires the moment it is taken.
void HyperStar::take(Gem& gem) {
    if (gem.explodeStart() || std::ranges::count(m_taken, &gem) > 0 || m_board.destroyList->isListed(gem))
        return;
    m_taken.push_back(&gem);
    m_board.blasts->fire(gem);
}

void HyperStar::strike(Gem& gem) {
    gem.score += scoreFor("hyper");
    m_board.destroyList->addAdjacentRocks(gem.cell());
}

void HyperStar::killAllOfKind(GemKind kind) {
    std::vector<Gem*> targets;
    for (Gem* gem : m_board.table) {
        if (gem->checkType() != kind || m_board.destroyList->isListed(*gem) || gem->explodeStart())
            continue;
        take(*gem);
        gem->markNotReady();
        strike(*gem);
        targets.push_back(gem);
    }
    shoot(targets, &Gem::showHyperHit);
}

// Other stars are shot at too, but stay.
void HyperStar::killEverything() {
    for (const std::vector<Cell>& snake : {upperSnake(), lowerSnake()}) {
        std::vector<Gem*> targets;
        for (Cell cell : snake) {
            Gem& gem = m_board.at(cell);
            if (GemIds::isObstacle(gem.type()) || gem.hasExploded())
                continue;
            strike(gem);
            if (gem.type() != GemIds::HYPERSTAR)
                take(gem);
            targets.push_back(&gem);
        }
        shoot(targets, &Gem::showHyperHit);
    }
}

void HyperStar::givePowerupToKind(GemKind kind, Special special) {
    std::vector<Gem*> targets;
    for (Gem* gem : m_board.table)
        if (gem->checkType() == kind && !gem->explodeStart())
            targets.push_back(gem);

    const auto fireAll = [this, targets] {
        for (auto gem = targets.rbegin(); gem != targets.rend(); ++gem) {
            m_board.blasts->fire(**gem);
            m_board.destroyList->add(**gem);
        }
        m_board.destroyList->handleExplodingGems();
    };
    shoot(
        targets, [special](Gem& gem) { gem.directPowerup(special); }, fireAll);
}

// The new bombs stay on the board for the player.
void HyperStar::giveBombs() {
    shoot(m_board.pickPlainGems(BOMBS_GIVEN), [](Gem& gem) { gem.directPowerup(Special::BOMB); });
}

void HyperStar::shoot(const std::vector<Gem*>& targets, const std::function<void(Gem&)>& onHit, Callback onComplete) {
    addAppListener(events::FxHyperMatch::HYPER_EFFECT_PROGRESS, [onHit](Gem* gem) { onHit(*gem); });
    auto* shots = make<FxHyperMatch>();
    shots->onComplete = whileAlive(*this, [this, shots, onComplete] {
        if (onComplete)
            onComplete();
        shots->destroy();
        sequenceComplete();
    });
    pushOver(shots);
    shots->animate(m_origin, targets);
}

void HyperStar::sequenceComplete() {
    if (--m_sequencesLeft > 0)
        return;
    removeAppListener(events::FxHyperMatch::HYPER_EFFECT_PROGRESS);
    appBroadcast(events::ObjectiveManager::HYPERSTAR);
    replaceDelayCall(Level::juggler(), &HyperStar::enableTableAfterHyperStar, POLL_TIME);
}

void HyperStar::enableTableAfterHyperStar() {
    for (Gem* gem : std::exchange(m_taken, {}))
        m_board.destroyList->explodeGem(*gem);
    m_board.destroyList->handleExplodingGems();
    if (!m_board.allExplodeGemProcessed())
        return replaceDelayCall(Level::juggler(), &HyperStar::enableTableAfterHyperStar, POLL_TIME);

    m_running = false;
    m_board.tableBusy = false;
    m_board.handBack();
    m_board.end->hyperStarEnded();
}
