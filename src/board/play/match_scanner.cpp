#include "board/play/match_scanner.h"

#include "board/effects/fx_combo.h"
#include "board/gem.h"
#include "board/play/blasts.h"
#include "board/play/board.h"
#include "board/play/board_filler.h"
#include "board/play/destroy_list.h"
#include "engine/random.h"
#include "events/gem_manager.h"
#include "events/objective_manager.h"
#include "models/level/level_definitions.h"
#include "services/game.h"
#include "services/sound/qvr_sound_manager.h"

#include <algorithm>

namespace {

namespace objectives = events::ObjectiveManager;

constexpr int LONGEST_CHAIN = 8;
constexpr int HYPER_STAR_INDEX = 2;

// The chain lengths that earn a banner, in the order of the banners.
constexpr std::pair<int, objectives::Kind> COMBOS[] = {
    {3, objectives::COMBO1}, {5, objectives::COMBO2}, {7, objectives::COMBO3}};
// From the shortest run up. Longer ones have no objective of their own.
constexpr objectives::Kind RUN_OBJECTIVES[] = {objectives::MATCHES3, objectives::MATCHES4, objectives::MATCHES5};

Gem::MatchType matchTypeOf(const Run& run) {
    return static_cast<Gem::MatchType>(run.length - Run::SHORTEST);
}

bool becomesHyperStar(const Run& run, int index) {
    return run.length >= Run::FOR_HYPER_STAR && index == HYPER_STAR_INDEX;
}

} // namespace

bool MatchScanner::findMatches() {
    const std::vector<Run> runs = findRuns(m_board.layout());
    if (runs.empty())
        return false;

    for (const Run& run : runs)
        explodeMatch(run);
    for (Gem* gem : std::exchange(m_hyperStarArray, {})) {
        gem->directPowerup(Special::HYPER_STAR);
        hitBrickUnder(*gem);
    }
    m_board.destroyList->handleExplodingGems();
    m_board.destroyList->endProtection();
    m_board.filler->scheduleRefill(Board::DELAY_TO_UPDATE);
    Game::soundManager().playSfx(QVRSoundManager::matchSound(++m_matchLevel));
    return true;
}

// A move made while the board moves steps the chain back by one. The depth may go below 0, where a run of four makes
// no line crasher.
void MatchScanner::playerMoved(bool boardWasMoving) {
    m_matchLevel = boardWasMoving ? m_matchLevel - 1 : 0;
    // Kept at 0 or more: a negative count would take points off the next run's cascade bonus.
    m_matches = boardWasMoving ? std::max(m_matches - 1, 0) : 0;
}

void MatchScanner::explodeMatch(const Run& run) {
    appBroadcast(events::GemManager::SUCCESSFUL_MATCH);
    const Firing firing{.run = run, .multiplier = scoreMultiplier(), .cascade = scoreFor("cascade") * m_matches};

    // A sweep does its own shooting.
    if (!holdsSpecial(run, [](Special one) { return one == Special::LINE_CRASHER || one == Special::CROSS_FIRE; }))
        m_board.blasts->gutterShot(run.middle(), run.axis);
    if (run.length >= Run::FOR_HYPER_STAR) {
        m_hyperStarArray.push_back(m_board.table[run.cell(HYPER_STAR_INDEX)]);
        m_board.destroyList->protect(*m_hyperStarArray.back());
    }

    if (holdsSpecial(run, [](Special one) { return one != Special::NONE; }))
        explodeSpecialRun(run, firing);
    else
        explodePlainRun(run, firing);
    countRun(run);
    playSpecialGemSound(m_board.at(run.start).checkType());
}

bool MatchScanner::holdsSpecial(const Run& run, bool (*wanted)(Special)) const {
    for (int i = 0; i < run.length; ++i)
        if (wanted(m_board.at(run.cell(i)).powerup()))
            return true;
    return false;
}

// Each special of the run carries the run's score, and its plain gems none.
void MatchScanner::explodeSpecialRun(const Run& run, const Firing& firing) {
    Firing direct = firing;
    direct.endsBlast = true;
    for (int i = 0; i < run.length; ++i) {
        Gem& gem = m_board.at(run.cell(i));
        gem.raiseMatchType(matchTypeOf(run));
        if (!becomesHyperStar(run, i))
            m_board.destroyList->addGemsToDestroy(gem);
        m_board.blasts->fire(gem, direct);
        m_board.destroyList->explodeAdjacentRocks(gem.cell());
    }
}

void MatchScanner::explodePlainRun(const Run& run, const Firing& firing) {
    m_board.at(run.middle()).score += firing.runScore();
    const bool earnsLineCrasher = run.length == Run::FOR_LINE_CRASHER;
    // Drawn for every run of four, though only a cascade's run uses it.
    const int luckyIndex = earnsLineCrasher ? randomIndex(run.length) : -1;

    for (int i = 0; i < run.length; ++i) {
        Gem& gem = m_board.at(run.cell(i));
        m_board.destroyList->explodeAdjacentRocks(gem.cell());
        gem.raiseMatchType(matchTypeOf(run));
        if (becomesHyperStar(run, i))
            continue;
        const bool lucky =
            m_matchLevel > 0 ? i == luckyIndex : m_matchLevel == 0 && (&gem == m_gemSwap1 || &gem == m_gemSwap2);
        if (earnsLineCrasher && lucky)
            m_board.destroyList->makeLineCrasher(gem);
        listOrCross(gem);
    }
}

// A gem that is listed already stands where two runs cross.
void MatchScanner::listOrCross(Gem& gem) {
    if (m_board.destroyList->addGemsToDestroy(gem))
        return;
    gem.directPowerup(Special::CROSS_FIRE);
    hitBrickUnder(gem);
    m_board.destroyList->protect(gem);
}

void MatchScanner::countRun(const Run& run) {
    m_matches = std::min(m_matches + 1, LONGEST_CHAIN);
    for (int combo = 0; combo < std::ssize(COMBOS); ++combo) {
        if (COMBOS[combo].first == m_matches) {
            pushOver(make<FxCombo>(combo));
            appBroadcast(COMBOS[combo].second);
        }
    }
    appBroadcast(objectives::MATCHES);
    if (const int size = run.length - Run::SHORTEST; size < std::ssize(RUN_OBJECTIVES))
        appBroadcast(RUN_OBJECTIVES[size]);
}

void MatchScanner::playSpecialGemSound(GemKind kind) const {
    if (!m_board.m_chapterLevel.hideBar && kind != GemIds::DICE && !GemIds::isColour(kind))
        Game::soundManager().playSfx(QVRSoundManager::SFX_SPECIAL_GEM);
}
